// The ladder window.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "ui/windows/UiInterface.h"

#include <string>

class LadderUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiLadder;

    Ref<Node> openUi() override;
    void addLadderTeamMemder(RoleId roleId);
    void dleLadderTeamMemder(RoleId roleId);
    void removeAllTeamMender();
    void updateTeamMemderList();
    void updateBtnStatue();
    void updateFriendList();
    void onFriendName(RoleId roleId, const std::string& name);
};
