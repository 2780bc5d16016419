// The base of every character on the map: its attributes, name plate, movement, buffs and state machine.
#pragma once

#include "foundation/EngineNames.h"
#include "world/animation/AnimationTypes.h"
#include "world/roles/RoleTypes.h"
#include "world/roles/StateMachine.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Player;
class RoleHeadBloodUi;
struct CreatureRow;

/// What the shadow layer needs to draw a role's shadow.
struct RoleShadowData {
    SpriteFrame* frame = nullptr; ///< Null when the role casts none.
    Vec2 anchor{0, 0};
    Vec2 position{0, 0};
    float scale = 1;
    bool flipX = false;
};

/// Nothing animates a role directly: it is sent a telegram, its current state decides whether to take it, and the
/// states play the animations. To build one, set its ids, call initFsm() and initBloodUi(), set its attributes and
/// position, then requestReload() and addToMap().
class Role : public GameEntity {
public:
    /// A touch this near the role's position picks it.
    static constexpr Rect kPickRect{-25, 0, 50, 100};

    /// What runAttrackAni() answers when the attack has no variants.
    static constexpr int kNoAttackVariant = -1;

    /// What the states, which all roles share, remember for this one.
    struct StateData {
        AttackOrder attack;
        float secondsSinceHit = 0;
    };

    class RoleActionCallBack;

    ~Role() override;

    // Who it is.
    RoleId getId() const { return id_; }
    void setId(RoleId id) { id_ = id; }
    /// The key of the role's row in "CreatureInfo".
    uint32_t getTypeId() const { return typeId_; }
    void setTypeId(uint32_t typeId) { typeId_ = typeId; }
    const CreatureRow& getCreatureInfo() const;
    /// The role that summoned this one, or kNoId.
    RoleId getOwnerId() const { return ownerId_; }
    void setOwnerId(RoleId id) { ownerId_ = id; }
    eCreatureType getCreatureType() const { return creatureType_; }
    virtual void setCreatureType(eCreatureType kind) { creatureType_ = kind; }
    int getLevel() const { return level_; }
    virtual void setLevel(int level, bool levelUp = false);
    RoleType getRoleType() const;
    /// The name of the portrait's sprite frame; empty when there is none.
    virtual std::string getHeadFrameName() const;
    virtual Player* asPlayer() { return nullptr; }
    virtual bool isLocalPlayer() const { return false; }
    virtual bool isBoss() const { return false; }

    // Attributes and states. An index that is out of range reads as 0 and cannot be written.
    virtual int getAttribute(eRoleAttribute index) const;
    virtual void setAttribute(eRoleAttribute index, int value);
    virtual bool isDead() const { return attributes_[kAttrDead] == 1; }
    bool getRoleState(EState state) const;
    void setRoleState(EState state, bool on);

    // The name plate. Without one a role has no name either.
    void initBloodUi();
    RoleHeadBloodUi* getBloodUi() const;
    const std::u16string& getName() const { return name_; }
    std::string getNameUtf8() const;
    void setName(std::u16string_view name);
    void setName(std::string_view name);
    virtual void setNameColor(Color color);
    void setNameColor(int rgb);
    void updateNameColor();
    uint32_t getGuildId() const { return guildId_; }
    void setGuild(uint32_t guildId);
    void setGuildName(const std::string& name);
    void setGuildNameColor(Color color);
    void showRoleHeadHpUi(bool show);

    // Its place on the map. Points that are not finite are ignored.
    /// The parent of the role's sprites, plate and effects.
    Node* getNode() const;
    void addToMap();
    void removeFromMap();
    Vec2 getPosition() const;
    void setPosition(Vec2 position);
    /// Puts the role where the server says it is. That ends a walk, which would otherwise carry it back.
    void placeAt(Vec2 position);
    Vec2 getWorldPosition() const;
    virtual Vec2 getHeadPos() const { return {0, 0}; }
    void updateRoleOrderOnMap();
    virtual void updateRealPosition() { updateRoleOrderOnMap(); }
    /// Along the facing, of no particular length.
    Vec2 getDirection() const;
    void setDirection(Vec2 direction);
    /// In radians, counter-clockwise from the x axis.
    float getRoleAngle() const;
    /// An eOctDir for a player, an eFourDirEx for a monster.
    virtual int getRoleDir() const { return 0; }

    // The movement of remote roles. One that has no speed arrives at once.
    void runTo(Vec2 target, bool standAtEnd);
    virtual void moveTo(Vec2 target);
    virtual void stopMove();
    void standCallback();
    void runToCallabck() { moved_ = true; }
    Vec2 getMoveTarget() const { return moveTarget_; }
    void setMoveTarget(Vec2 target) { moveTarget_ = target; }
    /// Whether a move was ever started.
    bool hasMoved() const { return moved_; }
    void setMoved(bool moved) { moved_ = moved; }
    /// A role that the server reported during a map change belongs to the new map and survives the change.
    bool isSynchronized() const { return synchronized_; }
    void setSynchronized(bool synchronized) { synchronized_ = synchronized; }

    // The state machine.
    /// Creates the machine and the role's sprites.
    virtual void initFsm() = 0;
    /// Loads the look if that is due and takes the first state now, not in the next two frames. A role takes no
    /// telegram before it has a state.
    void start();
    /// Drops the move, animation and state that the role was in the middle of, and starts it afresh.
    void restart();
    virtual void update(float seconds);
    StateMachine<Role>* getFsm() const { return fsm_.get(); }
    bool isInState(const State<Role>* state) const { return fsm_ && fsm_->currentState() == state; }
    void changeState(State<Role>* state);
    void revertToPreviousState();
    StateData& stateData() { return stateData_; }
    /// Sends the role a telegram at once.
    void tell(eMessage message, TelegramInfo info = {});
    bool HandleMessage(const Telegram& telegram) override;
    /// Changes to the state that the telegram leads to, if the mask accepts it. The states call this.
    virtual bool changeAnimState(MessageMask accepted, const Telegram& telegram);
    virtual void on_net_msg(const s_net_cmd*) {}

    // The look. Animations do nothing until it is loaded.
    /// Has the next update() call loadAnimate().
    void requestReload() { reloadDue_ = true; }
    virtual void loadAnimate() = 0;
    void releaseAllLoadAnim();
    virtual void runStandAni() {}
    virtual void runRunAni() {}
    /// Returns the variant of the attack that is played.
    virtual int runAttrackAni(uint32_t /*skillId*/) { return kNoAttackVariant; }
    virtual void runAttrackedAni() {}
    virtual void runSitAni() {}
    virtual void runDeadAni(bool) {}
    virtual void stopAni() {}
    /// The pause between two basic attacks, which no attack animation outlasts.
    float longestAttackSeconds() const;
    void attrackFinish() { runStandAni(); }
    /// Makes the next animation start even if it is the one that is playing.
    void invalidateAnimation();
    void setVisiable(bool visible);
    virtual void setHide(bool) {}
    virtual bool isHide() const { return false; }
    virtual void setAlpha(bool halfTransparent) = 0;
    /// Scales the figure, in units of 1 / kNormalScale.
    virtual void setScale(int) {}
    /// Scales the figure together with its plate and effects.
    void setRoleScale(float scale);
    float getBoundingH() const;
    virtual void setRoleColor(Color) {}
    virtual void clearRoleColor() {}
    virtual void getRoleShadowData(RoleShadowData& data) const { data.frame = nullptr; }

    // Buffs.
    virtual void addBuff(uint32_t buffId);
    virtual void removeBuff(uint32_t buffId);
    bool isBuff(uint32_t buffId) const;
    void updateBuffIcon();
    void clearBuffIcon();

    // Small effects.
    virtual void shake() {}
    virtual void tie() { setRoleColor(engine::kBlue); }
    virtual void unTie() { clearRoleColor(); }
    /// The flash of a hit, which ends by itself.
    virtual void setAttackedMode(bool) {}
    virtual void setInLove(bool) {}
    /// A speech bubble. The text is markup: escape what comes from players.
    virtual void say(const std::string& /*markup*/) {}
    virtual void playDeadMusicEffect() {}
    virtual void runMissEffect();
    void runDizzyAnim();
    void stopDizzyAnim();
    void openDropUi();
    void initTypeSprit(uint32_t unused = 0);

protected:
    static constexpr int kNoAnimation = -1;

    /// A buff that replaces a player's body.
    struct DisplayBuff {
        uint32_t buffId = 0;
        std::string look;
    };

    explicit Role(eCreatureType kind);

    /// Chooses the state and animation with which the role appears. False while it is too early for that.
    virtual bool takeFirstState() = 0;

    /// The part of update() that each kind of role runs first.
    void updateState(float seconds);

    /// The actions of a file, whose use the role hands back with its look.
    AnimateList takeAnimations(eAnimsType kind, const std::string& file, int count);

    /// The point that a telegram carries; null when it has none that can be used.
    static const Vec2* pointOf(const Telegram& telegram);

    /// Changes the state, and answers that the telegram was taken.
    bool enter(State<Role>* state);

    /// Takes the telegram's point as the move target, then changes the state.
    bool moveInState(const Telegram& telegram, State<Role>* state);

    float secondsToReach(Vec2 target) const;

    Ref<Node> node_;
    Ref<RoleHeadBloodUi> plate_;
    Ref<Sprite> typeIcon_;
    std::unique_ptr<StateMachine<Role>> fsm_;
    /// Optional. It hears every telegram after the first machine.
    std::unique_ptr<StateMachine<Role>> secondFsm_;
    /// Telegrams that the role will send itself, with the seconds until then.
    std::map<eMessage, float> timedMessages_;
    std::vector<DisplayBuff> displayBuffs_;
    int currentAnimation_ = kNoAnimation;
    bool lookLoaded_ = false;
    bool attackedMode_ = false;
    float attackedSecondsLeft_ = -1;

private:
    struct BuffSprite {
        int count = 0;
        Ref<Sprite> icon;
    };

    void showHp();
    void showMp();
    void resetPlateHeight();
    void sendDueMessages(float seconds);
    bool standAt(const Telegram& telegram);
    bool startAttack(const Telegram& telegram);

    std::u16string name_;
    RoleId id_ = kNoId;
    RoleId ownerId_ = kNoId;
    uint32_t typeId_ = 0;
    uint32_t guildId_ = kNoId;
    int level_ = 0;
    eCreatureType creatureType_;
    std::array<int, kAttrCount> attributes_{};
    uint32_t stateMask_ = 0;
    StateData stateData_;
    Vec2 moveTarget_{0, 0};
    /// The whole-numbered y for which the drawing order was last set.
    std::optional<int> depthRow_;
    std::vector<AnimsUsed> loadedAnimations_;
    std::map<uint32_t, BuffSprite> buffIcons_;
    bool reloadDue_ = false;
    bool started_ = false;
    bool moved_ = false;
    bool synchronized_ = false;
};
