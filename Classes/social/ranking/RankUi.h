// The ranking window: four lists by tab, each with its first place and the local player's own place.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/windows/Window.h"

#include <string>

class RankUiLayer;

class RankUi : public Window<kUiRank, RankUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Null while the window is closed.
    static RankUiLayer* getUiLayer();

    // Each does nothing while the window is closed.
    void updateData(int tab);
    void updateRoleName(int tab, int position, RoleId roleId, const std::string& name);
    void updateGuildName(int tab, int position, uint32_t guildId, const std::string& name);
    void updateNoOneSprite();
    void set_ZhaungBeiXing() {}
};
