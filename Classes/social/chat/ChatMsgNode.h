// The panel of the expanded chat window: the list of lines, and the buttons that choose the channel to speak on.
#pragma once

#include "social/chat/ChatListItem.h"
#include "social/chat/ChatPanels.h"
#include "ui/lists/VerticalList.h"

class ChatMsgNode : public ChatPanel {
public:
    void onNodeLoaded() override;
    /// Whether the touch is on the list. The window's layer asks; the panel does not listen itself.
    bool ccTouchBegan(const engine::Touch& touch) override;

    /// Also scrolls to the end.
    void appendMsg(const s_receive_chat_info& line);
    /// Removes the first row that shows an equal line.
    void deleteMsg(const s_receive_chat_info& line);
    void deleteFrontMsg();
    void filterChanged();
    void setSendChannel(ESendChatChannel channel);

    static bool isChatInfoEqual(const s_receive_chat_info& a, const s_receive_chat_info& b);
    /// -1 for a channel that has no button.
    static int channelConvertToBtnTag(ESendChatChannel channel);

private:
    VerticalList<ChatListItem> list_;
    engine::ScrollView* view_ = nullptr;
};
