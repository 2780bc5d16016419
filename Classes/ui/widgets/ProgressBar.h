// A horizontal bar in the place of a layout's sprite, with an optional "30/120" label. A member of its window.
#pragma once

#include "foundation/EngineNames.h"

#include <string_view>

class MarkupLabel;

namespace engine {
class ProgressTimer;
}

class ProgressBar {
public:
    /// Hides the sprite. A bar that is not `forward` grows from the right and shows what is missing.
    void initWithSprite(Sprite* sprite, bool forward, bool withLabel);
    /// The same for a forward bar, which it also adds to the sprite's parent.
    void replaceSprite(Sprite* sprite, bool withLabel);

    void addToParent(Node* parent);
    void removeFromParent();

    /// A maximum of 0 or less gives an empty bar.
    void setProgress(int64_t current, int64_t maximum, std::string_view prefix = {}, std::string_view suffix = {});

    void setFontSize(int size);
    void setFontColor(uint8_t red, uint8_t green, uint8_t blue);
    void setColor(Color color);
    void setVisible(bool visible);
    void setScaleX(float scale);

    engine::ProgressTimer* bar() const;
    MarkupLabel* label() const;

private:
    Ref<engine::ProgressTimer> bar_;
    Ref<MarkupLabel> label_;
    bool forward_ = true;
};
