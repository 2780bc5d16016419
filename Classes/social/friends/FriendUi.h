// The window of friends, recent contacts, blacklisted roles and the players nearby, as four tabs; a row's options open
// beside it.
#pragma once

#include "foundation/GameTypes.h"
#include "social/friends/FriendRecords.h"
#include "ui/windows/Window.h"

#include <string>

class FriendUiLayer;

/// A row as the window shows it.
struct Xfrendinfo_ {
    RoleId roleId = 0;
    uint32_t online = 0; ///< 1 when shown as online; always so but on the friends' tab.
    int32_t level = -1;
    int32_t classType = 0;
    uint8_t sex = 0;
    ContactName name{};
};

class FriendUi : public Window<kUiFriend, FriendUiLayer> {
public:
    Ref<Node> openUi() override;
    void updateUiData();
    void set_name(RoleId id, const std::string& name);
};
