// The guild skills: the rows of the table "GuildSkill", and the page that shows which of them the own guild has.
#pragma once

#include "social/guild/GuildNode.h"

#include <string>
#include <vector>

struct guildSkillInfo {
    /// The guild level that opens the skill.
    int guildlvl = -1;
    int icon = -1;
    /// Texts of the string table.
    int msg1 = -1;
    int msg2 = -1;
    std::string iconName;
};

class GuildSkillMag {
public:
    static GuildSkillMag* getInstance();

    /// Reads the table anew; the lowest level first.
    void loadProto();
    const std::vector<guildSkillInfo>& get_skillData() const { return skills_; }

private:
    std::vector<guildSkillInfo> skills_;
};

/// Shows a skill's icon, greyed while the own guild is below its level, with its two texts.
class GuildSkillItem : public UiNode {
public:
    void set_data(const guildSkillInfo& skill);
    void set_icon(const std::string& iconName);
    void set_string(int tag, const std::string& text);

private:
    guildSkillInfo skill_;
};

class GuildSkillNode : public TouchingGuildNode {
public:
    static Ref<GuildNode> openUi();

    void onNodeLoaded() override;
    void UpdateDate() override;

private:
    Node* content_ = nullptr;
};

/// Gives a sprite the skill's icon, and tells whether it has one. A name without a picture changes nothing.
bool setGuildSkillIcon(Node* sprite, const guildSkillInfo& skill);
