#include "social/friends/FriendUi.h"

// TODO(friends): the window.
Ref<Node> FriendUi::openUi() {
    return nullptr;
}
void FriendUi::updateUiData() {}
void FriendUi::set_name(RoleId, const std::string&) {}
