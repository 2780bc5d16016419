// The rows of the game data that describe creatures, looks, mounts and buffs, read on first use and kept.
#pragma once

#include "foundation/EngineNames.h"

#include <cstdint>
#include <map>
#include <string>

/// Column "type" of a creature's row: what one does with it.
enum CreatureUse : int {
    kUseFight = 0,
    kUseFightBoss = 1,
    kUseTalk = 2,
    kUseGather = 3, ///< For a quest.
    kUseOperate = 4 ///< Walked to and acted on.
};

/// A row of "CreatureInfo"; RoleManager::CreatureInfo to its users.
struct CreatureRow {
    static const CreatureRow INVALID_CREATURE_INFO;

    std::string animationFile;
    std::string name;
    std::string headImage;
    std::string deathSound;
    std::string hitSound;
    std::string context; ///< An NPC's greeting.
    int level = -1;
    int type = kUseFight;
    Color color;
    int boundingH = 0;
    int pickId = 0; ///< The skill that the local player uses on it.
    int x = 0;
    int y = 0;
    int map = 0; ///< A map number.
    bool canSelect = true;
    bool canAttack = true;
    bool canSay = false;
    std::string deathAnimation;
    float deathAnimationScale = 1;
    bool deathAnimationFadesOut = false;
    float fadeOutSeconds = 0;
    std::string voice;
    int functionId = 0;
    int functionType = 0;
    float hitSoundDelay = -1;
    bool showHeadUi = true;
    int gotoId = -1;
    std::string typeIcon;

    bool isValid() const { return level > 0; }
};

/// The bonuses of a rebirth level.
struct RoleAttrEx {
    int attack = 0;
    int armor = 0;
    int hit = 0;
    int hp = 0;
};

/// A row that is missing reads as a record with its initial values.
class RoleTables {
public:
    using CreatureInfo = CreatureRow;

    struct DisplayData {
        std::string animationFile;
        Color color;
        int specialEffectId = -1;
    };

    struct SpecialEffectData {
        std::string animationFile;
        int count = 0;
        int effectIndex = 0;
        int offsetX = 0;
        int offsetY = 0;
        Color color;
    };

    /// One level of the mount.
    struct RideData {
        std::string name;
        int level = 0;
        int exp = 0;
        std::string icon;
        int exDefense = 0;
        int inDefense = 0;
        int dodge = 0;
        int maxHp = 0;
        int tough = 0;
        std::string explain;
        std::string effects; ///< The cloak's animation.
    };

    /// A mount's model for one sex.
    struct RideModeData {
        std::string animationFile;
        std::string name;
        std::string photo;
        int life = 0;
        int mana = 0;
        int hit = 0;
        int miss = 0;
        int critical = 0;
        int criticalResistance = 0;
        int fightPower = 0;
        int speed = 0;
        int level = 0;
        int showEffect = 0;
        int changeName = 0;
        bool canRaid = false;
    };

    struct BuffData {
        std::string icon;
        std::string targetEffect;
        std::string changeDisplay; ///< The body into which the buff turns a player.
        bool isAnim = false;       ///< The icon names an animation.
        int skillId = 0;
    };

    // The references stay valid for the life of the process.
    const CreatureInfo& getCreatureInfo(uint32_t typeId);
    const DisplayData& getDisplayData(uint32_t id);
    const SpecialEffectData& getSpecialEffectData(uint32_t id);
    const RideData& getRideData(int64_t level);
    const RideModeData& getRideModeData(uint32_t modelId, int gender);
    const BuffData& getBuffData(uint32_t buffId);

    /// Leaves `bonuses` as they are when there is no row. Always true.
    static bool get_RoleAttrEx(int level, int roleClass, RoleAttrEx& bonuses);

    /// The key under which the experience tables keep a level of a class.
    static int64_t levelKey(int level, int roleClass);

    /// The key in "DisplayData" of a look as worn by a sex and class; kNoId when there can be none.
    static uint32_t getDisplayId(uint32_t id, int sex, int roleClass);

    /// The cached frame of that name, or else the picture of that name in the art folder `folderKey`; may be null.
    static SpriteFrame* getHeadFrameFromName(const std::string& name, const std::string& folderKey);

    /// The name if getHeadFrameFromName() finds a frame, otherwise nothing.
    static std::string getHeadFrameName(const std::string& name, const std::string& folderKey);

private:
    std::map<uint32_t, CreatureInfo> creatures_;
    std::map<uint32_t, DisplayData> displays_;
    std::map<uint32_t, SpecialEffectData> specialEffects_;
    std::map<int64_t, RideData> rides_;
    std::map<std::pair<uint32_t, int>, RideModeData> rideModes_;
    std::map<uint32_t, BuffData> buffs_;
};
