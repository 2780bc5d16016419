/*
 * Reads the guild skills from the database and shows them in the cells of a page. GuildSkillMag
 * holds the one shared list, which openUi reloads before the layout is built; UpdateDate then
 * hands the skills to the cells by position. Each cell sets its icon and texts and compares the
 * skill's level with that of the own guild.
 */
#include "social/guild/GuildSkillUi.h"

#include "core/Singleton.h"
#include "foundation/db/Query.h"
#include "foundation/text/StringMgr.h"
#include "items/inventory/PackageManager.h"
#include "social/guild/GuildMgr.h"
#include "ui/WindowKit.h"

#include <algorithm>

namespace {

constexpr int kTagContent = 0;
constexpr int kTagIconHolder = 0;
constexpr int kTagIcon = 0;
constexpr int kTagFirstText = 1;
constexpr int kTagSecondText = 2;

} // namespace

GuildSkillMag* GuildSkillMag::getInstance() {
    return &singleton<GuildSkillMag>();
}

void GuildSkillMag::loadProto() {
    // Emptied first, because the table is read each time the page is opened and the rows would
    // otherwise pile up.
    skills_.clear();
    for (const Row& row : Query("SELECT * FROM GuildSkill")) {
        guildSkillInfo& skill = skills_.emplace_back();
        skill.guildlvl = row.integer("guildlvl");
        skill.icon = row.integer("icon");
        skill.msg1 = row.integer("msg1");
        skill.msg2 = row.integer("msg2");
        skill.iconName = std::to_string(skill.icon);
    }
    // Skills of equal level keep the order in which the query gave them. The order matters, as it
    // decides which cell shows which skill.
    std::ranges::stable_sort(skills_, std::less{}, &guildSkillInfo::guildlvl);
}

bool setGuildSkillIcon(Node* sprite, const guildSkillInfo& skill) {
    auto* icon = dynamic_cast<Sprite*>(sprite);
    SpriteFrame* frame = icon ? PackageManager::getIconFrameByName(skill.iconName) : nullptr;
    if (frame)
        icon->setFrame(frame);
    return frame != nullptr;
}

void GuildSkillItem::set_data(const guildSkillInfo& skill) {
    // Has to come before set_icon, which reads the skill's level from this member.
    skill_ = skill;
    set_icon(skill.iconName);
    set_string(kTagFirstText, uiText(skill.msg1));
    set_string(kTagSecondText, uiText(skill.msg2));
}

void GuildSkillItem::set_icon(const std::string& iconName) {
    guildSkillInfo shown = skill_;
    shown.iconName = iconName;
    Node* icon = findChild(this, {kTagIconHolder, kTagIcon});
    // The state is set only after a picture was found, which also proves that the icon node
    // exists. Equal levels suffice: a guild of level 3 lights a skill of level 3 and greys one of
    // level 4.
    if (setGuildSkillIcon(icon, shown))
        setSpritEnable(icon, GuildMgr::getInstance()->ownGuild().level >= skill_.guildlvl);
}

void GuildSkillItem::set_string(int tag, const std::string& text) {
    setLabelString(findChild(this, {tag}), text);
}

Ref<GuildNode> GuildSkillNode::openUi() {
    GuildSkillMag::getInstance()->loadProto();
    return loadLayout<GuildSkillNode, GuildSkillItem>("guildskillui");
}

void GuildSkillNode::onNodeLoaded() {
    content_ = child(kTagContent);
    centerPage();
    setAllChildernButtonPriority(this, kPageButtonPriority);
}

void GuildSkillNode::UpdateDate() {
    const std::vector<guildSkillInfo>& skills = GuildSkillMag::getInstance()->get_skillData();
    for (size_t index = 0; index < skills.size(); ++index) {
        // The index in the sorted list is the cell's tag. Skills beyond the last cell are not
        // shown, and cells without a skill stay as the layout made them.
        if (auto* cell = dynamic_cast<GuildSkillItem*>(findChild(content_, {static_cast<int>(index)})))
            cell->set_data(skills[index]);
    }
}
