/*
 * Fills the page about one skill. onNodeLoaded() adds the rich text labels once, and set_data()
 * then writes every text anew for the skill it is given, so it has to come second. showCondition()
 * decides whether the panel of the next step appears and which of three forms it takes. Since the
 * page is reused, each form sets the visibility of the material as well.
 */
#include "combat/book/SkillIntroductionUi.h"

#include "combat/book/SkillBookTexts.h"
#include "combat/book/SkillMaterial.h"
#include "combat/skills/SkillManager.h"
#include "foundation/text/StringMgr.h"
#include "items/inventory/PackageManager.h"
#include "text/RichLabel.h"
#include "ui/WindowKit.h"

#include <fmt/format.h>

using namespace skill_book_texts;

namespace {

constexpr int kTagName = 1;
constexpr int kTagLevel = 2;
constexpr int kTagCondition = 3;
constexpr int kTagDescription = 6;
constexpr int kTagNumbers = 50;
// The tag of the label that addTextTo() puts inside an area, hence the last step on the way to
// each rich text.
constexpr int kTagAreaText = 0;

// In the panel of the condition.
constexpr int kTagTitle = 0;
constexpr int kTagConditionArea = 1;
constexpr int kTagMaterialIcon = 2;
constexpr int kTagMaterialCount = 3;
constexpr int kTagMaterialCell = 4;

constexpr float kTextInset = 1;
constexpr float kSharedMaterialScale = 1.2F;

constexpr int kTextNumbers = 2144;
constexpr auto kDescriptionStart = "<font face=\"font14\" color=\"#ffffff\">";
constexpr auto kDescriptionEnd = "</font>";

std::string white(std::string_view text) {
    return quib::getHLStr_S2(text, kFontSmall, "#ffffff");
}

std::string green(std::string_view text, std::string_view color = "#00ff00") {
    return quib::getHLStr_S2(text, kFontSmall, color);
}

/// The label hangs on the area's left edge, at `anchorY` of its height.
void addTextTo(Node* area, float anchorY) {
    if (!area)
        return;
    const auto label = engine::RichLabel::create({}, area->contentSize());
    label->setAnchor({0, anchorY});
    label->setPosition({kTextInset, area->contentSize().height * anchorY});
    area->addChild(label, 0, kTagAreaText);
}

std::string numbersOf(const SkillData& skill) {
    const std::string text = replaceStr(replaceStr(uiText(kTextNumbers), "*", skill.MP), "**", skill.AttackRange);
    // This format drops needless zeros: 2.0 reads "2" and 1.5 reads "1.5".
    return replaceStr(text, "***", fmt::format("{:g}", skill.CD));
}

std::string materialLine(int skillId) {
    return white(kNeedsItem) + green(SkillMaterial(skillId).name());
}

} // namespace

void SkillIntroductionUi::onNodeLoaded() {
    // At 1 the text hangs from the area's top edge; the condition's 0.5 centres it. In an area 60
    // high the labels sit at 60 and 30.
    addTextTo(child(kTagDescription), 1);
    addTextTo(child(kTagNumbers), 1);
    addTextTo(child(kTagCondition, kTagConditionArea), 0.5F);
}

void SkillIntroductionUi::set_data(const SkillDataEx& skill) {
    const SkillData& row = skill.data;
    const bool classBound = isClassBoundSkill(row.ID);
    setLabelString(child(kTagName), row.skillName);
    setLabelString(child(kTagNumbers, kTagAreaText), numbersOf(row));
    setLabelString(child(kTagDescription, kTagAreaText), kDescriptionStart + row.Desc + kDescriptionEnd);
    // A class-bound skill is not asked for its level: the text gets a plain 1, and the next line
    // hides it. An invalid row hides the label too.
    setLabelString(child(kTagLevel), kLevelCaption + std::to_string(classBound ? 1 : skillLevelOf(row.ID)));
    setNodeVisible(child(kTagLevel), row.isValid() && !classBound);
    showCondition(skill);
}

void SkillIntroductionUi::showCondition(const SkillDataEx& skill) {
    const int id = skill.data.ID;
    // Such skills are opened once and not raised, so their condition matters only while they are
    // closed.
    const bool opensOnce = isClassBoundSkill(id) || isSharedSkill(id);
    // The other skills show what raising them takes, so the panel is hidden while they are closed
    // and again once they reach kTopSkillLevel.
    const bool shown = opensOnce ? !skill.opened : skill.opened && skillLevelOf(id) < kTopSkillLevel;
    setNodeVisible(child(kTagCondition), shown);
    if (!shown)
        return;
    if (isClassBoundSkill(id)) {
        // For a class-bound skill ICON2 is read as the id of the skill that opens it, not as a
        // picture.
        const std::string opener = SkillManager::getInstance()->getSkillNameByID(skill.data.ICON2);
        constexpr auto kOpenerGreen = "#00FF00";
        setCondition(kTitleToOpen, green(opener, kOpenerGreen) + white(kOpensOnReaching) +
                                       green(std::to_string(kTopSkillLevel), kOpenerGreen) + white(kOpensAfterLevel));
        // Clears away what a skill shown earlier may have left in the panel.
        setMaterialVisible(false);
    } else if (isSharedSkill(id)) {
        setCondition(kTitleToOpen, materialLine(id));
        showMaterial(id, kSharedMaterialScale);
    } else {
        setCondition(kTitleToRaise,
                     white(kNeedsSkillLevel) + green(std::to_string(skill.data.lv)) + "<br/>" + materialLine(id));
        // The icon's scale is set back to 1, because a shared skill shown before may have left it
        // at 1.2.
        showMaterial(id, 1);
    }
}

void SkillIntroductionUi::setCondition(const std::string& title, const std::string& markup) {
    setLabelString(child(kTagCondition, kTagTitle), title);
    setLabelString(child(kTagCondition, kTagConditionArea, kTagAreaText), markup);
}

// Undoes the hiding done for class-bound skills, then fills in the icon and the count. The icon
// and the count may each be absent from the layout.
void SkillIntroductionUi::showMaterial(int skillId, float iconScale) {
    const SkillMaterial material(skillId);
    setMaterialVisible(true);
    if (Sprite* icon = child<Sprite>(kTagCondition, kTagMaterialIcon)) {
        icon->setFrameName(PackageManager::getInstance()->getIconFrameName(material.typeId));
        icon->setScale(iconScale);
    }
    if (Node* count = child(kTagCondition, kTagMaterialCount)) {
        // Reads as owned, then needed: 3 of 5 gives "3/5". The colour comes from isInBag(), not
        // from these two numbers.
        setLabelString(count, fmt::format("{}/{}", material.owned(), material.needed));
        count->setColor(material.isInBag() ? engine::kGreen : engine::kRed);
    }
}

void SkillIntroductionUi::setMaterialVisible(bool visible) {
    for (const int tag : {kTagMaterialIcon, kTagMaterialCount, kTagMaterialCell})
        setNodeVisible(child(kTagCondition, tag), visible);
}
