// The local player's portrait in the top left corner, with its bars and the button of the battle mode.
#pragma once

#include "app/hud/HeadBars.h"
#include "foundation/Signal.h"
#include "foundation/net/MessageHandlers.h"
#include "scene/Layer.h"
#include "world/roles/RoleTypes.h"

class RoleHeadUiLoaderLayer;
class f_item;
struct NET_SIS_change_pk_state;

class RoleHeadUi : public engine::Layer {
public:
    /// Null when the layout is missing.
    static Ref<RoleHeadUi> create() { return make<RoleHeadUi>(); }
    bool init() override;

    /// For the chat window to switch its view; no button of the portrait emits it.
    c_signal<void> showStateSignal;
    c_signal<void, eBattleMode> battleModeSignal;

    void setLevel(int level);
    void setRoleName(const std::string& name);
    void setRoleName(std::u16string_view name);
    void setHead(SpriteFrame* frame);
    void onHpChanged(int hp, int maxHp) { bars_.showHp(hp, maxHp); }
    void onMpChanged(int mp, int maxMp) { bars_.showMp(mp, maxMp); }
    void setZhandouli(int fightPower);
    void setVIPLevel(int level);
    void setupEquipStarLevel(int fightPower);
    /// Refreshes the mark which tells that some equipment can be forged.
    void show_Ti_Shi();
    /// Lets the item's icon fly into the portrait.
    void addObtainGoodsItem(const f_item* item);
    /// Slides the portrait in or out.
    void showUi(bool show);

    eBattleMode getCurrentBattleMode() const { return battleMode_; }
    /// Only shows the mode.
    void setBattleMode(eBattleMode mode);
    /// Shows the mode and tells the server.
    void onBattleBtnPressed(eBattleMode mode);

    /// Every other call opens the tip of the player's VIP card.
    void onVIPPressed();
    /// The item type of the card of a VIP level; 0 for a level without one.
    static ItemTypeId getVIPId(int vipLevel);

    // Rectangles in the world, for the guide.
    Rect getRoleHeadGuidePos() const;
    Rect getRechargeBtnPos() const;

    // The portrait shows none of these.
    void setExp(float) {}
    void runPerpaidEffect() {}
    void setBuffhpCD(float, float) {}
    void setBuffmpCD(float, float) {}
    void setBuffexpCD(float, float) {}
    void setBufffangCD(float, float) {}
    void setBuffCD(uint32_t /*buffId*/, float, float) {}

private:
    void connectTouches();
    void showModeButton(eBattleMode mode);
    unsigned onChangePkState(const NET_SIS_change_pk_state& msg);

    RoleHeadUiLoaderLayer* root_ = nullptr;
    Vec2 home_{0, 0};
    HeadBars bars_;
    eBattleMode battleMode_ = kBattleGuild;
    bool vipTipShown_ = false;
    MessageHandlers handlers_;
};
