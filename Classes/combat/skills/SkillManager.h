// The local player's skills: cool-downs, the choice of the next skill, and the requests.
#pragma once

#include <string>
#include <vector>

/// A row of table "SkillData".
struct SkillData {
    int ID = -1;
    int id = -1;
    int passive = 0;
    int effectType = 0;
    int skillTarget = 0;
    float cdSeconds = 0;
    std::string hitEffect;
};

struct SkillDataEx {
    SkillData data;
};

/// Whether the skill that querySkill() chose can be cast now, and if not, why.
enum class SkillQuery { Ready = 0, ReadyShield = 1, OutOfRange = 2, Nothing = 3, NoMana = 5, NoTarget = 6 };

class SkillManager {
public:
    static SkillManager* getInstance();

    void init();
    void destroy();
    void update(float seconds);
    SkillData getSkillData(int skillId);
    std::string getSkillNameByID(int skillId);
    std::vector<SkillDataEx> getSkills() const { return {}; }
    std::string getSkillIcon(int index);
    int getSkillId(int slot);
    bool isSerachSkill(int skillId) const;
    bool needSelectRole(int skillId);
    bool planUseSkill(int skillId);
    int querySkill(SkillQuery& state, bool consume);
    void runSkillCd(int skillId);
    void interruptSkill(int skillId);
    void sendUseSkill(int skillId);
};
