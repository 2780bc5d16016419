/*
 * Runs the chat window on screen: the input row, the list, the panels over it, the preview of the
 * next feature and the experience bar. The flag expanded_ decides most of what is seen, and
 * changeShowState is where it flips and the parts are brought into line. Received lines come in
 * through appendMsg and go to the list, the collapsed row and, for some channels, a speech bubble
 * or Quanqiutong. Typed lines leave through onSendBtnPressed to ChatMgr, with the channel that
 * setSendChannel stored.
 */
#include "social/chat/ChatUiLayer.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/text/StringMgr.h"
#include "quests/log/QuestLogHooks.h"
#include "quests/log/TaskTraceUi.h"
#include "render/SpriteFrameCache.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatMsgNode.h"
#include "social/chat/ChatPanels.h"
#include "social/chat/ChatTexts.h"
#include "social/chat/Quanqiutong.h"
#include "social/friends/SocialMgr.h"
#include "ui/WindowKit.h"
#include "world/World.h"
#include "world/display/HudHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

#include <algorithm>

namespace {

// The first six count up from 0 and the rest from 200. They have to match the tags in the layout,
// so a new entry in the middle would shift those after it.
enum Tag {
    kTagInputArea,
    kTagMessages,
    kTagFilterPanel,
    kTagFacePicker,
    kTagRoleOptions,
    kTagExperience,
    kTagPreview = 200,
    kTagFaceButton,
    kTagSendButton,
};
constexpr int kTagPreviewLabel = 0;
constexpr int kZFacePicker = 1;
constexpr int kZRoleOptions = 2;

constexpr int kTextWhisperHint = 27;
constexpr int kTextInputHint = 299;
// The two literals are joined at compile time, so the macro has to be a string literal.
constexpr std::string_view kDebugCommand = "~gm " QIVO_DEBUG_WORD;

constexpr Size kCollapsedInputSize{260, 45};
constexpr Size kExpandedInputSize{200, 45};
constexpr float kInputRise = 4;
constexpr float kHiddenY = -70;
constexpr int kSlideOutMode = 1;
constexpr int kSlideInMode = 2;
constexpr int kExperienceSegments = 10;

/// A feature is announced from the level at which the one before it opened.
struct ComingFeature {
    int opensAt;
    const char* frame;
};
constexpr int kFirstPreviewLevel = 10;
constexpr int kLevelWithoutPreview = 60;
// Must stay sorted by level, since featureAfter searches it by halves.
constexpr ComingFeature kComingFeatures[] = {
    {15, "mainui_btn_fuben"},
    {16, "mainui_btn_tianti"},
    {18, "mainui_btn_mingyunzhilun"},
    {19, "mainui_btn_xingjizhimen"},
};

const ComingFeature* featureAfter(int level) {
    // Finds the first entry above the level, not at it: level 15 gives the feature of 16, and
    // level 19 gives none. Below 10 nothing is announced, though the search finds an entry.
    const auto* next = std::ranges::upper_bound(kComingFeatures, level, {}, &ComingFeature::opensAt);
    return level >= kFirstPreviewLevel && next != std::end(kComingFeatures) ? next : nullptr;
}

int previewLevel() {
    // Without a player the level is one past the whole table, which hides the preview.
    return localPlayer() ? localPlayer()->getLevel() : kLevelWithoutPreview;
}

} // namespace

Selectors ChatUiLayer::selectors() {
    // The inner lambda copies the channel, because the outer one's parameter is gone by the time
    // the button is pressed.
    const auto speakOn = [this](ESendChatChannel channel) { return [this, channel] { setSendChannel(channel); }; };
    return {
        {"onSendBtnPressed", &ChatUiLayer::onSendBtnPressed},
        {"onChatBtnPressed", &ChatUiLayer::changeShowState},
        {"onFaceBtnPressed", &ChatUiLayer::onFaceBtnPressed},
        {"onSetBtnPressed", [this] { filterPanel_->show(); }},
        {"onQuanqiutongBtnPressed", speakOn(ESendChatChannel::Loudspeaker)},
        {"onShijieBtnPressed", speakOn(ESendChatChannel::World)},
        {"onGonghuiBtnPressed", speakOn(ESendChatChannel::Guild)},
        {"onDuiwuBtnPressed", speakOn(ESendChatChannel::Team)},
        {"onFujinBtnPressed", speakOn(ESendChatChannel::Map)},
        {"onZuduiBtnPressed", [this] { roleOptions_->zudui(); }},
        {"onSiliaoBtnPressed", [this] { roleOptions_->siliao(); }},
        {"onChakanBtnPressed", [this] { roleOptions_->chakan(); }},
        {"onJiaoyouBtnPressed", [this] { roleOptions_->jiaoyou(); }},
    };
}

void ChatUiLayer::onNodeLoaded() {
    inputArea_ = child(kTagInputArea);
    messages_ = child<ChatMsgNode>(kTagMessages);
    filterPanel_ = child<ChatChannelNode>(kTagFilterPanel);
    facePicker_ = child<ChatFaceNode>(kTagFacePicker);
    roleOptions_ = child<ChatOpBtnGroup>(kTagRoleOptions);
    // Everything below uses these parts without checking them. ChatUi::openUi turns such a layer
    // away.
    if (!isComplete())
        return;

    setPositionX(position().x + UiMgr::getOffsetX());
    setAllChildernButtonPriority(this, kTouchWindow);
    // Has to come before setSendChannel, which writes the hint into the field made here.
    createInput();
    facePicker_->setZOrder(kZFacePicker);
    roleOptions_->setZOrder(kZRoleOptions);
    enableTouch(kTouchWindow);
    setSendChannel(ESendChatChannel::Map);
    arrangeInputRow();
}

void ChatUiLayer::createInput() {
    inputArea_->setPositionY(inputArea_->position().y + kInputRise);
    const auto addToArea = [this](Node* label) {
        label->setAnchor(engine::kAnchorMiddleLeft);
        label->setPosition({0, inputArea_->contentSize().height / 2});
        inputArea_->addChild(label);
    };

    const auto field = createInputWithContent(inputArea_, kFontNormal, false);
    field->setBoxSize({});
    field->setColor(engine::kWhite);
    // The field gets the address of a delegate held by this layer, so the delegate must stay in
    // place while the field is in use. Its width is the area's as laid out, before arrangeInputRow
    // changes it.
    field->setDelegate(&inputDelegate_.emplace(inputArea_->contentSize().width));
    addToArea(field);
    input_ = field;

    // Takes the same place as the field; showInputOrLastLine shows one of the two at a time.
    const auto label = RichLabel::create();
    label->setVisible(false);
    addToArea(label);
    lastLineLabel_ = label;
}

void ChatUiLayer::onExit() {
    // Expanding switched the world's gestures off. Leaving in that state without this would keep
    // them off after the window is gone.
    if (expanded_)
        UiMgr::getInstance()->setWorldGestureEnabled(true);
    UiLayer::onExit();
}

bool ChatUiLayer::ccTouchBegan(const Touch& touch) {
    if (isTouchOnNodeContent(inputArea_, touch)) {
        input_->attachWithIME();
        setExpanded(true);
        return true;
    }
    if (messages_->ccTouchBegan(touch))
        return true;

    // Closing takes two steps: with the keyboard up, a touch outside only puts it away and the
    // list stays; the next one collapses the list.
    if (inputDelegate_->isAttached())
        input_->detachWithIME();
    else
        setExpanded(false);
    return false;
}

void ChatUiLayer::slide(bool show) {
    // Ends a slide still under way, so that two moves do not pull at the layer together.
    stopAllActions();
    if (!show)
        setExpanded(false);
    runAction(createMoveTo(position(), {position().x, show ? 0 : kHiddenY}, show ? kSlideInMode : kSlideOutMode));
    // Comes after the collapse above, which shows the preview again. Level 60 lies past every
    // feature and hides it.
    set_OpenFunction(show ? previewLevel() : kLevelWithoutPreview);
}

void ChatUiLayer::setExpanded(bool expanded) {
    if (expanded != expanded_)
        changeShowState();
}

void ChatUiLayer::changeShowState() {
    // Flipped first, because the row, the preview and the buttons below all read it.
    expanded_ = !expanded_;
    // The keyboard stays: only a touch outside the window closes it.
    if (expanded_)
        messages_->show();
    else
        messages_->hide();
    showInputOrLastLine();
    set_OpenFunction(previewLevel());
    arrangeInputRow();
    UiMgr::getInstance()->setWorldGestureEnabled(!expanded_);
}

void ChatUiLayer::showInputOrLastLine() {
    // The last line is seen only while collapsed and once there is one; otherwise the field with
    // its hint takes the place.
    const bool showsLine = !expanded_ && !lastLineLabel_->markup().empty();
    lastLineLabel_->setVisible(showsLine);
    input_->setVisible(!showsLine);
}

void ChatUiLayer::arrangeInputRow() {
    for (const int tag : {kTagFaceButton, kTagSendButton}) {
        auto* button = child<Button>(tag);
        setBtnEnabled(button, expanded_);
        setNodeVisible(button, expanded_);
    }
    // The area gives up 60 of its 260 units of width while the two buttons are shown.
    inputArea_->setContentSize(expanded_ ? kExpandedInputSize : kCollapsedInputSize);
}

void ChatUiLayer::hideChatUi() {
    if (TaskTraceUi* tracker = questLogHooks().tracker())
        tracker->showUi(true);
    hudHooks().miniMap.showUi(true);
    // Windows that are not found are passed over. The chat itself is left as it is.
    for (const eWroldChildTag tag : {kUiShortCut, kUiJoystick}) {
        if (UiInterface* window = UiMgr::getInstance()->findController(tag))
            window->showUi(true);
    }
}

void ChatUiLayer::appendMsg(const s_receive_chat_info& line) {
    messages_->appendMsg(line);
    // Kept even if the filter hides it, so that a later change of filter can bring it up. Until
    // then the row goes on showing the earlier text.
    lastLine_ = line;
    refreshLastLine();

    // The bubble and the announcement do not ask the filter. A speaker who is not among the known
    // roles gets no bubble.
    if (line.channel == ESendChatChannel::Map) {
        if (Role* speaker = RoleManager::getInstance()->findRole(line.senderId))
            speaker->say(ChatMgr::getInstance()->getHtmlString(line, false, true));
    } else if (line.channel == ESendChatChannel::Loudspeaker) {
        Quanqiutong::getInstance()->push(line);
    }
}

void ChatUiLayer::deleteMsg(const s_receive_chat_info& line) {
    messages_->deleteMsg(line);
}

void ChatUiLayer::filterChanged() {
    // The boxes are set again because the states can also change without a tick, as in
    // ChatUi::resetFilterStates.
    filterPanel_->showStates();
    messages_->filterChanged();
    refreshLastLine();
}

void ChatUiLayer::refreshLastLine() {
    const ChatMgr* chat = ChatMgr::getInstance();
    if (!chat->isChatMsgVisible(lastLine_))
        return;
    lastLineLabel_->setMarkup(chat->getHtmlString(lastLine_, false, false));
    showInputOrLastLine();
}

void ChatUiLayer::setSendChannel(ESendChatChannel channel) {
    sendChannel_ = channel;
    messages_->setSendChannel(channel);
    if (channel != ESendChatChannel::Private)
        return input_->setPlaceHolder(uiText(kTextInputHint));

    std::string name;
    // Looked up when the channel is chosen, so privateTarget_ must be set before this call, as
    // sendMessageTo does.
    NameMgr2::getInstance()->queryName(privateTarget_, name);
    input_->setPlaceHolder(replaceStr(uiText(kTextWhisperHint), "***", name));
}

void ChatUiLayer::sendMessageTo(RoleId roleId) {
    privateTarget_ = roleId;
    setSendChannel(ESendChatChannel::Private);
    setExpanded(true);
}

void ChatUiLayer::appendFace(const std::string& faceName) {
    // Goes in through the delegate like typed text, at the field's side of the code. The brackets
    // mark the name as a face, so "ab" is entered as "[ab]".
    inputDelegate_->onTextFieldInsertText(input_, '[' + faceName + ']');
}

void ChatUiLayer::showOptionBtn(RoleId roleId, const std::string& name) {
    roleOptions_->setData(roleId, name);
    roleOptions_->showBtn();
}

void ChatUiLayer::onSendBtnPressed() {
    // A copy, since the same text is needed again at the end to empty the field.
    const std::string text = input_->getString();
    if (text.empty())
        return showTipText(kTextEmptyLine);
    if (text == kDebugCommand)
        AutoActionMgr::getInstance()->debugLines = true;

    const bool isPrivate = sendChannel_ == ESendChatChannel::Private;
    // Only a private line carries a target; the one from an earlier whisper must not go along on
    // other channels.
    ChatMgr::getInstance()->Send_Chat(text, sendChannel_, isPrivate ? privateTarget_ : kNoId);
    if (isPrivate)
        SocialMgr::getInstance()->add_LatelyPerson(privateTarget_);
    inputDelegate_->onTextFieldDeleteBackward(input_, text);
}

void ChatUiLayer::onFaceBtnPressed() {
    setExpanded(true);
    facePicker_->show();
}

void ChatUiLayer::set_OpenFunction(int level) {
    auto* preview = child<Sprite>(kTagPreview);
    // While the list is open there is no preview, whatever the level.
    const ComingFeature* feature = expanded_ ? nullptr : featureAfter(level);
    SpriteFrame* frame = feature ? engine::SpriteFrameCache::instance().find(feature->frame) : nullptr;
    // A frame that is not in the cache hides the preview too, rather than leaving an old picture
    // under a new level.
    setNodeVisible(preview, frame != nullptr);
    if (!preview || !frame)
        return;
    preview->setFrame(frame);
    // At level 12 the next feature opens at 15, so the label starts with 15.
    setLabelString(childOf(preview, kTagPreviewLabel), std::to_string(feature->opensAt) + kTextOpensAtLevel);
}

void ChatUiLayer::setPlayerExp(float segments) {
    for (int index = 0; index < kExperienceSegments; ++index) {
        Node* segment = child(kTagExperience, index);
        if (!segment)
            return;
        // How much of this segment is reached, which may exceed 1. With 3.5 segments, 0 to 2 are
        // full, segment 3 is drawn at half width and the rest are hidden.
        const float filled = segments - static_cast<float>(index);
        segment->setVisible(filled > 0);
        segment->setScaleX(filled > 0 ? std::min(filled, 1.0F) : 1);
    }
}
