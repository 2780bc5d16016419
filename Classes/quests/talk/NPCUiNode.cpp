/*
 * Moves a page between its designed place and one a screen height above it, and lays out scrolling
 * text from a placeholder. NpcSpeech ignores setText() until showIn() has made its view.
 */
#include "quests/talk/NPCUiNode.h"

#include "controls/ScrollView.h"
#include "ui/WindowKit.h"

namespace {

constexpr int kTagSpeech = 3;
constexpr Color kSpeechColor{154, 141, 120};

} // namespace

void NPCUiNode::initNode() {
    designedY_ = position().y;
}

void NPCUiNode::hide() {
    setPositionY(designedY_ + engine::screenSize().height);
    setVisible(false);
}

void NPCUiNode::show() {
    setPositionY(designedY_);
    setVisible(true);
}

void NpcSpeech::showIn(Node* area) {
    const auto view = createScrollViewWithContent(area, kScrollVertical);
    if (!view)
        return;
    const auto label = MarkupLabel::create();
    label->setFontSize(kFontSmall);
    label->setColor(kSpeechColor);
    label->setAnchor(engine::kAnchorTopLeft);
    label->setDimensions(view->viewSize());
    view->container()->addChild(label, 0, kTagSpeech);
    area->addChild(view);
    view_ = view;
    label_ = label;
}

void NpcSpeech::setText(const std::string& text) {
    if (!view_)
        return;
    label_->setString(text);
    // The content is never lower than the view: in a view 200 high, text of 80 gives 200 and text
    // of 350 gives 350. The label hangs from that height, so short text also starts at the top.
    const float height = std::max(view_->viewSize().height, label_->contentSize().height);
    view_->container()->setContentSize({view_->viewSize().width, height});
    label_->setPosition({0, height});
    view_->scrollToTop();
}
