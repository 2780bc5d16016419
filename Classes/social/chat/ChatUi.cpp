#include "social/chat/ChatUi.h"

// TODO(chat): the window.
Ref<Node> ChatUi::openUi() {
    return nullptr;
}
void ChatUi::set_OpenFunction(int) {}
void ChatUi::setPlayerExp(float) {}
void ChatUi::slotChangeShowState() {}
void ChatUi::sendMessageTo(RoleId, const std::string&) {}
void ChatUi::resetShowState() {}
void ChatUi::resetShowState_E() {}
void ChatUi::setSendChannel(ESendChatChannel) {}
