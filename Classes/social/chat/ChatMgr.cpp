#include "social/chat/ChatMgr.h"

#include "foundation/EngineNames.h"

ChatMgr* ChatMgr::getInstance() {
    return &singleton<ChatMgr>();
}

// TODO(chat): the handlers, the channels' lists and the requests.
void ChatMgr::Init() {}
void ChatMgr::Destroy() {}
void ChatMgr::Update() {}
void ChatMgr::ShowInfoByChatChannel(const s_receive_chat_info&) {}
void ChatMgr::showSystemLine(const std::string&) {}

// TODO(chat): showing an item.
void ChatMgr::sendShowEquip(const std::string&, EItemConType, ItemSerial, ESendChatChannel, RoleId) {}
