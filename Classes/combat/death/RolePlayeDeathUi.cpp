/*
 * Builds a modal dialog with a text and two buttons. create() loads the layer, puts it into the
 * dialog node and then lets Xinit() wire the buttons, fill in the text and cover the screen.
 * Callers reach the two signals through getUiLayer() and connect to them after create() has
 * returned.
 */
#include "combat/death/RolePlayeDeathUi.h"

#include "text/RichLabel.h"
#include "ui/WindowKit.h"

namespace {

constexpr int kTagLayer = 0;
constexpr int kTagFrame = 0;
constexpr int kTagTextArea = 0;
constexpr int kTagCancel = 101;
constexpr int kTagOk = 102;

constexpr int kTouchDeathDialog = -4;
constexpr int kTouchDeathButton = -5;

} // namespace

void RolePlayeDeathUiLayer::Xinit(const std::string& text) {
    // Must come first, since the text area and both buttons are looked up inside the frame.
    frame_ = child(kTagFrame);
    centerOnScreen();
    setString(text);
    connectButton(kTagCancel, cancelSignal);
    connectButton(kTagOk, okSignal);
    makeModal(kTouchDeathDialog, kTouchDeathButton);
    coverResidentUi();
}

void RolePlayeDeathUiLayer::connectButton(int tag, c_signal<void>& signal) {
    Button* button = childOf<Button>(frame_, tag);
    if (!button)
        return;
    // The signal is a member of this layer, so it is emitted before the dialog is removed: the
    // removal may destroy the layer, and nothing may touch it after that.
    button->setOnClick([this, &signal] {
        signal.emit();
        if (Node* dialog = parent())
            dialog->removeFromParent();
    });
}

void RolePlayeDeathUiLayer::setString(const std::string& text) {
    Node* area = childOf(frame_, kTagTextArea);
    if (!area)
        return;
    // A later text replaces the earlier label instead of being drawn over it.
    area->removeAllChildren();
    const auto label =
        engine::RichLabel::create(quib::createHtmlLabelString(text, "14", "#ffffff"), area->contentSize());
    label->setDefaultFont("default");
    label->setAnchor(engine::kAnchorCenter);
    label->setPosition(area->contentSize().center());
    area->addChild(label);
}

Ref<RolePlayeDeathUi> RolePlayeDeathUi::create(const std::string& text) {
    const Ref<RolePlayeDeathUiLayer> layer = loadLayout<RolePlayeDeathUiLayer>("roleplayedeathui");
    if (!layer)
        return nullptr;
    const Ref<RolePlayeDeathUi> dialog = make<RolePlayeDeathUi>();
    dialog->addChild(layer, 0, kTagLayer);
    layer->Xinit(text);
    return dialog;
}

RolePlayeDeathUiLayer* RolePlayeDeathUi::getUiLayer() const {
    return childByTag<RolePlayeDeathUiLayer>(kTagLayer);
}

void RolePlayeDeathUi::setString(const std::string& text) {
    if (RolePlayeDeathUiLayer* layer = getUiLayer())
        layer->setString(text);
}
