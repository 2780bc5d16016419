// The window of friends, blacklisted roles, recent contacts and the players nearby.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "ui/windows/UiInterface.h"

#include <string>

class FriendUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiFriend;

    Ref<Node> openUi() override;
    void updateUiData();
    void set_name(RoleId id, const std::string& name);
};
