/*
 * Tells the player's own private lines from received ones, by sender.
 */
#include "social/chat/ChatLine.h"

#include "world/roles/RoleRegistry.h"

bool s_receive_chat_info::isOwnWhisper() const {
    return channel == ESendChatChannel::Private && RoleManager::getInstance()->isLocal(senderId);
}
