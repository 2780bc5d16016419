// The top right corner of the world: the mini map with its labels, and the function and activity buttons around it.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "scene/Layer.h"

class GameAssistantUiNode;
class MiniMapNode;
class MiniMapUiLoaderLayer;
class PVPCountUiNode;
struct tagDWORDTime;

namespace engine {
class Texture;
}

class MiniMapUi : public engine::Layer {
public:
    /// Null when the layout is missing.
    static Ref<MiniMapUi> create() { return make<MiniMapUi>(); }
    bool init() override;
    /// The world calls this every frame.
    void update(float seconds) override;

    // The map and its labels.
    void setBackgroundTexture(engine::Texture* texture);
    engine::Texture* getBackgroundTexture() const;
    void changeAreaName(const std::string& name);
    void setSeverTime(tagDWORDTime time);
    /// The countdown of a dungeon.
    void showScriptTime(bool show);
    void setScriptDaojishi(int minutes, int seconds);

    // Showing and hiding.
    /// Slides the map's frame in or out. One that the player has folded stays out, unless it is forced.
    void showUi(bool show);
    void forceShowUi(bool show, bool animate);
    /// Follows the rest of the heads-up display.
    void mainShowUi(bool show);

    // The round buttons.
    void setAutoFight(bool on);
    void runMailEffect() { lightMailButton(true); }
    void stopMailEffect() { lightMailButton(false); }

    // The group of function buttons.
    void showBtnGroupNode(bool show);
    bool isBtnGroupShow() const;
    /// Hides the buttons of the features that the player has not reached yet.
    void updateBtnShowState();
    void set_groupBtnLights_status(bool on);
    /// The glows around the reward button.
    void runRewardAnimation();
    void stopRewardAnimation();

    // The activity buttons.
    void showShangChengBtn(bool show);
    void HideShouChongBtn();
    void setShouChongIconVisible(bool visible);
    void giftBtnShow(bool show);

    // The assistant.
    GameAssistantUiNode* get_GameAssistantNode() const;
    void set_XiaoGuiStatus(int status);
    void show_Privilege();

    // The score of an arena fight, which takes the place of the activity buttons.
    void showLadderCountUi(bool show);
    void set_Time_left(int minutes, int seconds);
    void add_battleRoleDeath(RoleId roleId, int side);
    void scheduleDeathTime();

    // Rectangles in the world, for the guide; empty for what the layout lacks.
    Rect getBtnGroupShowBtnRect() const;
    /// By the tags of BtnGroupNode, as if the group were out.
    Rect getBtnGroupBtnRect(int tag) const;
    Rect getHookBtnPos() const;
    Rect getMailBtnPos() const;

    // The corner shows none of these.
    void setMapSize(int /*width*/, int /*height*/) {}
    void onFocusPointChanged(Vec2) {}
    void set_EXP(float) {}
    void updateAnimation() {}
    void runShouChongAnimation() {}
    void stopShouChongAnimation() {}
    void add_groupBtnLights_N() {}
    void del_groupBtnLights_N() {}
    void showServerActivityBtn(bool) {}
    Node* getServerActivityBtn() const { return nullptr; }
    void setOnlineTime(const std::string&) {}
    void runRewardAnimation(int /*from*/) {}
    void stopRewardAnimation(int /*from*/) {}
    void MaillEffctAinma_selector() {}

private:
    void updateClock(float seconds);
    void updateCountdown();
    void lightMailButton(bool lit);
    PVPCountUiNode* battleCounter() const;

    MiniMapUiLoaderLayer* root_ = nullptr;
    MiniMapNode* map_ = nullptr;
    Node* areaName_ = nullptr;
    Node* clock_ = nullptr;
    Node* countdown_ = nullptr;
    Node* rewardAnchor_ = nullptr;
    std::vector<Ref<Node>> rewardGlows_;
    float secondsSinceTick_ = 0;
    /// What the countdown reads, while it runs.
    std::optional<int> shownSecondsLeft_;
    bool mainShown_ = true;
};
