// The chat window, with the experience bar along its foot.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "social/chat/ChatMgr.h"
#include "ui/windows/UiInterface.h"

#include <string>

class ChatUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiChat;

    Ref<Node> openUi() override;
    void set_OpenFunction(int level);
    void setPlayerExp(float segments);
    void slotChangeShowState();
    void sendMessageTo(RoleId roleId, const std::string& name);
    void resetShowState();
    void resetShowState_E();
    void setSendChannel(ESendChatChannel channel);
};
