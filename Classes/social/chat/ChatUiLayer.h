// The layer of the chat window. Collapsed it shows the newest line; expanded, the list of lines and the input field.
#pragma once

#include "social/chat/ChatInputDelegate.h"
#include "social/chat/ChatLine.h"
#include "ui/layout/UiLayer.h"

class ChatChannelNode;
class ChatFaceNode;
class ChatMsgNode;
class ChatOpBtnGroup;

class ChatUiLayer : public UiLayer {
public:
    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;

    /// False when the layout lacks one of the window's parts. Such a layer must not be used.
    bool isComplete() const { return inputArea_ && messages_ && filterPanel_ && facePicker_ && roleOptions_; }

    /// Moves the window into the screen or out of it.
    void slide(bool show);
    void setExpanded(bool expanded);
    void changeShowState();
    void hideChatUi();

    void appendMsg(const s_receive_chat_info& line);
    void deleteMsg(const s_receive_chat_info& line);
    void filterChanged();

    void setSendChannel(ESendChatChannel channel);
    void sendMessageTo(RoleId roleId);
    void appendFace(const std::string& faceName);
    void showOptionBtn(RoleId roleId, const std::string& name);

    void set_OpenFunction(int level);
    void setPlayerExp(float segments);

private:
    void createInput();
    void showInputOrLastLine();
    void arrangeInputRow();
    void refreshLastLine();
    void onSendBtnPressed();
    void onFaceBtnPressed();

    Node* inputArea_ = nullptr;
    ChatMsgNode* messages_ = nullptr;
    ChatChannelNode* filterPanel_ = nullptr;
    ChatFaceNode* facePicker_ = nullptr;
    ChatOpBtnGroup* roleOptions_ = nullptr;
    MarkupTextField* input_ = nullptr;
    RichLabel* lastLineLabel_ = nullptr;

    std::optional<ChatInputDelegate> inputDelegate_;
    s_receive_chat_info lastLine_;
    ESendChatChannel sendChannel_ = ESendChatChannel::Map;
    RoleId privateTarget_ = kNoId;
    bool expanded_ = false;
};
