// Sends and receives chat lines and keeps them by channel.
#pragma once

#include "foundation/GameTypes.h"

#include <string>

enum class ESendChatChannel { World = 5, Loudspeaker = 7, System = 12 };

struct s_receive_chat_info {
    ESendChatChannel channel = ESendChatChannel::System;
    std::string text;
};

class ChatMgr {
public:
    static ChatMgr* getInstance();

    void Init();
    void Destroy();
    void Update();
    void ShowInfoByChatChannel(const s_receive_chat_info& line);
    void sendShowEquip(const std::string& text, EItemConType container, ItemSerial serial, ESendChatChannel channel,
                       RoleId target);

    /// Shows a line on the system channel.
    void showSystemLine(const std::string& text);
};
