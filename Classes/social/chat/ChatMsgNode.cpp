/*
 * Shows chat lines as rows of a scrolling list and marks the button of the channel being spoken
 * on. Until onNodeLoaded has put the list into its area there is no view, and appendMsg ignores
 * lines. Each change to the rows ends in updateDisplay; appending also scrolls.
 */
#include "social/chat/ChatMsgNode.h"

#include "controls/ScrollView.h"
#include "foundation/base/Lists.h"
#include "ui/WindowKit.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int kTagListArea = 0;

struct ChannelButton {
    ESendChatChannel channel;
    int tag;
    const char* selectedFrame;
    const char* frame;
};

// Tags start at 1 because 0 is the list's area. Private has no entry, so choosing it leaves every
// button in its plain frame.
constexpr ChannelButton kChannelButtons[] = {
    {ESendChatChannel::Loudspeaker, 1, "chatui_laba_btn_h", "chatui_laba_btn_n"},
    {ESendChatChannel::World, 2, "chatui_shijie_btn_h", "chatui_shijie_btn_n"},
    {ESendChatChannel::Guild, 3, "chatui_gonghui_btn_h", "chatui_gonghui_btn_n"},
    {ESendChatChannel::Team, 4, "chatui_duiwu_btn_h", "chatui_duiwu_btn_n"},
    {ESendChatChannel::Map, 5, "chatui_fujin_btn_h", "chatui_fujin_btn_n"},
};

} // namespace

void ChatMsgNode::onNodeLoaded() {
    view_ = list_.showIn(child(kTagListArea));
}

bool ChatMsgNode::ccTouchBegan(const Touch& touch) {
    return isTouchOnNodeContent(childByTag(kTagListArea), touch);
}

void ChatMsgNode::appendMsg(const s_receive_chat_info& line) {
    if (!view_)
        return;
    list_.emplaceItem(list_.viewSize.width - ListItem::kDefaultMargin, true)->setData(line);
    list_.updateDisplay();
    // Asked for after updateDisplay, so that the end takes in the new row.
    view_->setContentOffset(view_->maxContainerOffset());
}

void ChatMsgNode::deleteMsg(const s_receive_chat_info& line) {
    for (int index = 0; index < list_.size(); ++index) {
        if (isChatInfoEqual(list_.getItem(index)->line(), line)) {
            list_.removeItem(index);
            // One call removes one row: later equal lines stay, and the indexes behind the removed
            // row are no longer those the loop was counting.
            break;
        }
    }
    list_.updateDisplay();
}

void ChatMsgNode::deleteFrontMsg() {
    if (!list_.empty())
        list_.removeItem(0);
    list_.updateDisplay();
}

void ChatMsgNode::filterChanged() {
    for (int index = 0; index < list_.size(); ++index)
        list_.getItem(index)->filterChanged();
    list_.updateDisplay();
}

void ChatMsgNode::setSendChannel(ESendChatChannel channel) {
    const int selectedTag = channelConvertToBtnTag(channel);
    for (const ChannelButton& button : kChannelButtons) {
        const char* frame = button.tag == selectedTag ? button.selectedFrame : button.frame;
        setButtonSpriteFrame(child<Button>(button.tag), frame, frame, frame);
    }
}

bool ChatMsgNode::isChatInfoEqual(const s_receive_chat_info& a, const s_receive_chat_info& b) {
    // Ties references, so no string is copied. A field missing from this list does not count when
    // deleteMsg looks for its row.
    const auto fields = [](const s_receive_chat_info& line) {
        return std::tie(line.senderId, line.targetId, line.channel, line.senderName, line.targetName, line.text,
                        line.flagA, line.flagB);
    };
    return fields(a) == fields(b);
}

int ChatMsgNode::channelConvertToBtnTag(ESendChatChannel channel) {
    const ChannelButton* found = findIn(kChannelButtons, channel, &ChannelButton::channel);
    return found ? found->tag : engine::kNoTag;
}
