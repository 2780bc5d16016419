/*
 * Guards the deletion of a role with a typed word. onNodeLoaded() builds the field and prompt into
 * the loaded panel, update() compares the text with the word every frame and switches the OK
 * button, and onControlBtn() passes the deletion to SelectRole. set_roleName() has to come after
 * loading, since it needs the prompt.
 */
#include "app/roles/YanZhenMessageBox.h"

#include "app/roles/SelectRole.h"
#include "foundation/text/StringMgr.h"
#include "ui/WindowKit.h"
#include "ui/text/MarkupTextField.h"

namespace {

// The two zeros do not clash: the panel is looked up in the dialog, the input area in the panel.
constexpr int kTagPanel = 0;
constexpr int kTagInputArea = 0;
constexpr int kTagOkButton = 1;
constexpr int kTagPrompt = 2;

constexpr Size kPromptSize{350, 64};
constexpr Vec2 kPromptPosition{220, 210};
constexpr int kTextConfirmDeletion = 2177;

} // namespace

Selectors YanZhenMessageBox::selectors() {
    return {{"onControlBtn", &YanZhenMessageBox::onControlBtn}};
}

void YanZhenMessageBox::onNodeLoaded() {
    centerOnScreen();
    makeModal(kTouchWindow, kTouchWindowButton);
    Node* panel = child(kTagPanel);
    if (!panel)
        return;

    field_ = createInputWithContent(childOf(panel, kTagInputArea), kFontSmall, /*useNodeSize=*/false);
    if (field_)
        panel->addChild(field_);
    okButton_ = childOf<Button>(panel, kTagOkButton);
    setBtnEnabled(okButton_, false);

    prompt_ = RichLabel::create({}, kPromptSize);
    prompt_->setAnchor(engine::kAnchorCenter);
    prompt_->setPosition(kPromptPosition);
    panel->addChild(prompt_, 0, kTagPrompt);
    scheduleUpdate();
}

void YanZhenMessageBox::set_roleName(const std::string& name) {
    // Escaped, so that markup characters in a name appear as plain text.
    if (prompt_)
        prompt_->setString(replaceStr(uiText(kTextConfirmDeletion), kPlaceholder, escapeMarkup(name)));
}

void YanZhenMessageBox::update(float) {
    const bool confirmed = field_ && toLowerAscii(field_->getString()) == kConfirmationWord;
    if (okButton_ && okButton_->isEnabled() != confirmed)
        okButton_->setEnabled(confirmed);
}

bool YanZhenMessageBox::ccTouchBegan(const Touch& touch) {
    focusIfTouched(field_, touch);
    return true;
}

void YanZhenMessageBox::onControlBtn(Node* sender) {
    if (sender == okButton_)
        SelectRole::getInstance()->onRemoveHeroBtnPeessd();
    // Comes last, as it may release the dialog. Buttons other than OK do just this.
    removeFromParent();
}
