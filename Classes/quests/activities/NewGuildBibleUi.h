// The handbook for new players: twenty entries under four headings on the left, and the picture page of the chosen
// topic on the right. It holds no game data; every entry and page is a picture of its sheet.
#pragma once

#include "ui/windows/Window.h"

class NewGuildBibleUiLayer;

class NewGuildBibleUi : public Window<kUiNewGuildBible, NewGuildBibleUiLayer> {
public:
    static constexpr int kEntries = 20;

    Ref<Node> openUi() override;
    /// Shows an entry's page; a heading keeps the page that is shown.
    void updateData(int entry);
    /// Fills the list of the open window, once.
    void updateDisplay();

    /// -1 when none is chosen or the window is closed.
    static int selectedEntry();
    /// The picture of an entry's row; null while the window is closed.
    static Sprite* rowSprite(int entry);
    /// The page; null while the window is closed.
    static Sprite* pageSprite();
};
