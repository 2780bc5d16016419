// A player's character: body, weapon and wings in eight facings, with its mount, title, team and other status.
#pragma once

#include "world/roles/AnimationLoops.h"
#include "world/roles/FigureRole.h"

class PlayerTitleUi;

class Player : public FigureRole {
public:
    static constexpr int kNoTitle = -1;

    Player();
    ~Player() override;

    Player* asPlayer() override { return this; }
    void initFsm() override;
    void update(float seconds) override;
    int getRoleDir() const override;
    std::string getHeadFrameName() const override;
    std::string getProfessionString() const;

    // The look.
    void loadAnimate() override;
    /// Dresses one part. Sex and class must be set first, and the change shows after requestReload().
    void setDisplayAttr(ePlayerDisplayAttr part, uint32_t value);
    /// The key of the part's row in "DisplayData".
    uint32_t getDisplayAttr(ePlayerDisplayAttr part) const;
    bool isFashionShown() const { return fashionShown_; }
    void setFashionShown(bool shown) { fashionShown_ = shown; }
    void setRoleColor(Color color) override;
    void clearRoleColor() override;
    void addBuff(uint32_t buffId) override;

    void runStandAni() override;
    void runRunAni() override;
    int runAttrackAni(uint32_t skillId) override;
    void runDeadAni(bool) override;
    void stopAni() override;

    // The plate.
    void setLevel(int level, bool levelUp = false) override;
    /// The rebirth level; 0 before the first rebirth.
    int get_nleveEx() const { return rebirthLevel_; }
    void set_nleveEx(int level);
    /// The rebirth level once there is one, otherwise the level.
    int getShownLevel() const { return rebirthLevel_ > 0 ? rebirthLevel_ : getLevel(); }
    int getRebirthExp() const { return rebirthExp_; }
    void setRebirthExp(int exp) { rebirthExp_ = exp; }
    int getVIPLevel() const { return vipLevel_; }
    virtual void setVIPLevel(int level);
    int getCurTitle() const { return title_; }
    void setCurTille(int titleId);
    void updateTitleUi();
    bool hasRedLip() const { return redLip_; }
    void setRedLip(bool shown);
    /// Team, guild and battle mode may overrule the colour of another player's name.
    void setNameColor(Color color) override;
    using Role::setNameColor;

    // Team.
    uint32_t getPlayerTeamID() const { return teamId_; }
    void setPlayerTeamID(uint32_t teamId);
    bool isTeamLeader() const { return teamLeader_; }
    void setTeamLeader(bool leader) { teamLeader_ = leader; }

    // Stall and dual practice.
    /// Whether the attribute is above 0.
    bool isInRoleStateAny(eRoleAttribute state) const { return getAttribute(state) > 0; }
    void enterStallState();
    void exitStallState();
    /// A stall is neither labelled nor picked before other players; kAttrStall tells who keeps one.
    void setStallName(const std::string&) {}
    bool isStallState() const { return false; }
    void enterShuangxiuState();
    void exitShuangxiuState();
    void setInLove(bool inLove) override;

    // The mount, which shows as a cloak.
    uint32_t getRideId() const { return rideId_; }
    void setRideId(uint32_t rideId);
    int getRideLv() const { return rideLevel_; }
    void setRideLv(int level);
    void enterRideState(uint32_t rideId);
    void exitRideState();
    void startCloakEffect();
    void stopCloakEffect();

    // Effects.
    bool isInComboAttack() const { return inCombo_; }
    void setEnterComboAttackState();
    void setExitComboAttackState();
    /// A charging player trails afterimages.
    void setAssaulting(bool assaulting) { assaulting_ = assaulting; }
    void runLevelUpEffect();
    void stopLevelUpEffect();
    void playDeadMusicEffect() override;
    void say(const std::string& markup) override;

private:
    /// Body, wings or weapon.
    struct Part {
        uint32_t displayId = 0;
        Ref<Sprite> sprite;
        AnimateList animations;
        AnimationLoops loops;
    };

    bool takeFirstState() override;
    std::array<std::string, kDisplayCount> chooseLook();
    void applyDisplayColors();
    bool wantsCloak() const;
    void showCloak(bool show);
    int turnTo(int action);
    void repeatAction(int action);
    void playOnce(int index);
    void transform(uint32_t buffId, const std::string& look);
    void updateAfterimages(float seconds);
    Color relationColor(Color plain) const;

    std::array<Part, kDisplayCount> parts_;
    std::unique_ptr<PlayerTitleUi> titleUi_;
    Ref<Sprite> cloak_;
    Ref<Sprite> loveEffect_;
    uint32_t teamId_ = kNoId;
    uint32_t rideId_ = 0;
    int rideLevel_ = 0;
    int title_ = kNoTitle;
    int vipLevel_ = 0;
    int rebirthLevel_ = 0;
    int rebirthExp_ = 0;
    int comboCount_ = 0;
    float afterimageSeconds_ = 0;
    bool inCombo_ = false;
    bool assaulting_ = false;
    bool redLip_ = false;
    bool teamLeader_ = false;
    bool fashionShown_ = false;
};
