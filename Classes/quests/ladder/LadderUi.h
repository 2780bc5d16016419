// The ladder window: the player's score and today's matches, the buttons that apply for a match or shout a challenge,
// the party as a row of portraits, the online friends, and the rows of the score exchange.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "ui/windows/Window.h"

#include <string>

class LadderUiLayer;

class LadderUi : public Window<kUiLadder, LadderUiLayer> {
public:
    Ref<Node> openUi() override;

    void updeteDuiZhanNum();
    void updateFraction();
    void showPiPeTexTime(bool show);
    void updateBtnStatue();
    void updateTeamMemderList();
    void addLadderTeamMemder(RoleId roleId);
    void dleLadderTeamMemder(RoleId roleId);
    void removeAllTeamMender();
    void onFriendName(RoleId roleId, const std::string& name);
    void updateFriendList();
    /// Empty while the window is closed.
    Rect getDanRenPiPeBtnRect() const;
    void setBtnText(int, const char*) {}
    void onFriendFraction(uint32_t, int) {}
};
