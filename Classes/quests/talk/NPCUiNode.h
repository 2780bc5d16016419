// The base of the talk window's three pages, and the scrolling text that two of them show.
#pragma once

#include "input/Touch.h"
#include "ui/layout/UiNode.h"

class MarkupLabel;

namespace engine {
class ScrollView;
}

class NPCUiNode : public UiNode {
public:
    /// Remembers where the layout put the page.
    virtual void initNode();
    /// A hidden page is also moved off the screen, where nothing on it can be touched.
    virtual void hide();
    virtual void show();
    /// A tap on the window while this page is shown.
    virtual void onTouch(const engine::Touch&) {}

private:
    float designedY_ = 0;
};

/// What the NPC says. A member of its page.
class NpcSpeech {
public:
    /// Fills a placeholder.
    void showIn(Node* area);
    /// Shows the text from its top.
    void setText(const std::string& text);

private:
    engine::ScrollView* view_ = nullptr;
    MarkupLabel* label_ = nullptr;
};
