/*
 * Reads the quest table into records for one role type and unpacks the short notations its texts
 * use. Reward ids are resolved while a row is read, so a finished record holds plain item ids for
 * that class and sex, and another role type needs a new reading. Counted objectives stay packed in
 * the target until they are asked for.
 */
#include "quests/log/QuestTypes.h"

#include "foundation/db/Query.h"
#include "foundation/text/TextUtil.h"
#include "world/roles/RoleTypes.h"

#include <fmt/format.h>

namespace {

constexpr int kRewardColumns = 3;
constexpr size_t kCountDigits = 3;
constexpr size_t kCountSuffix = kCountDigits + 1;

void replaceFirst(std::string& text, char letter, const std::string& digit) {
    if (const size_t at = text.find(letter); at != std::string::npos)
        text.replace(at, 1, digit);
}

s_quest_detail readQuest(const Row& row, int roleType) {
    s_quest_detail quest;
    quest.qid = static_cast<QuestId>(row.integer("qid"));
    quest.title = row.text("title");
    quest.description = row.text("description");
    quest.target = row.text("target");
    quest.accept_id = row.unsignedInteger("accept_id");
    quest.complete_id = row.unsignedInteger("complete_id");
    quest.attack_id = row.unsignedInteger("attack_id");
    quest.isAuto = row.integer("auto") != 0;
    quest.complete_talk = row.text("complete_talk");
    quest.type = static_cast<eQuestType>(row.integer("type"));
    quest.level = row.integer("level");
    quest.vipLevel = row.integer("vipLevel");
    for (const std::string& part : splitStr(row.text("condition"), ',')) {
        // Parts that give no positive number are dropped, so "1001,0,1002" requires just 1001 and
        // 1002.
        if (const int id = toInt(part); id > 0)
            quest.condition.insert(static_cast<QuestId>(id));
    }
    for (int n = 1; n <= kRewardColumns; ++n) {
        if (const int count = row.integer(fmt::format("num{}", n)); count > 0)
            quest.rewards.push_back({transRewardId(row.text(fmt::format("item{}", n)), roleType), count});
    }
    return quest;
}

} // namespace

// "Wolves/120" has ten characters; without the last four it gives "Wolves", and requiredCount
// reads 120.
std::string s_quest_detail::countedObjective() const {
    return target.size() < kCountSuffix ? target : target.substr(0, target.size() - kCountSuffix);
}

int s_quest_detail::requiredCount() const {
    // The minimum keeps the start from wrapping below zero when the target has fewer than three
    // characters.
    return toInt(target.substr(target.size() - std::min(target.size(), kCountDigits)));
}

std::vector<s_quest_detail> readQuestTable(int roleType) {
    std::vector<s_quest_detail> quests;
    for (const Row& row : Query("SELECT * FROM QuestInfo")) {
        quests.push_back(readQuest(row, roleType));
        quests.back().rowIndex = quests.size() - 1;
    }
    return quests;
}

ItemTypeId transRewardId(std::string text, int roleType) {
    const bool hasClass = roleType >= kWarriorMale && roleType <= kAssassinFemale;
    // For class 2 and sex 1, "3x0s" becomes "3201". Outside the range of classes the "x" is
    // removed rather than replaced, which leaves the id one digit shorter.
    replaceFirst(text, 'x', hasClass ? std::to_string(classOf(roleType)) : "");
    replaceFirst(text, 's', std::to_string(sexOf(roleType)));
    return static_cast<ItemTypeId>(toInt(text));
}
