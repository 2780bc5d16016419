/*
 * Reads five tables of the game database into memory and answers lookups from there. The loaders
 * do not depend on one another, and each replaces its own table, so load can run again. Titles and
 * the two kinds of gifts are kept by key, tasks and activity gifts as lists. The lookups hand out
 * pointers into these tables, so a pointer must not be kept across a new load.
 */
#include "quests/attributes/Attres.h"

#include "foundation/db/Query.h"
#include "foundation/text/TextUtil.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>

namespace {

constexpr int kItemsPerSignGift = 3;
constexpr int kItemsPerLevelGift = 4;

// Gives null for an unknown key and adds no entry, unlike the map's index operator.
template <class Map>
const typename Map::mapped_type* rowOrNull(const Map& rows, typename Map::key_type key) {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

// Turns a comma-separated column into ids in the same order: "12,15" becomes 12 and 15.
std::vector<ItemTypeId> readTypeIds(const std::string& list) {
    std::vector<ItemTypeId> typeIds;
    for (const std::string& piece : splitStr(list, ','))
        typeIds.push_back(static_cast<ItemTypeId>(toInt64(piece)));
    return typeIds;
}

// Reads the numbered columns item1, num1, item2, num2 and so on up to itemCount. The two lists of
// a gift are parallel: counts[1] belongs to items[1], both from the columns ending in 2. Places
// holding 0 are kept, so both lists have exactly itemCount elements.
std::map<uint32_t, WelfareProto> readGifts(const char* sql, const char* keyColumn, int itemCount) {
    std::map<uint32_t, WelfareProto> gifts;
    for (const Row& row : Query(sql)) {
        WelfareProto gift{.key = row.unsignedInteger(keyColumn)};
        for (int place = 1; place <= itemCount; ++place) {
            gift.items.push_back(row.unsignedInteger(fmt::format("item{}", place)));
            gift.counts.push_back(row.unsignedInteger(fmt::format("num{}", place)));
        }
        // If two rows have the same key, the first one read stays and the later one is dropped.
        gifts.try_emplace(gift.key, gift);
    }
    return gifts;
}

} // namespace

void Attres::load() {
    loadTItleProto();
    loadActiveProto();
    loadSignGigtProto();
    loadLvlGiftProto();
    loabeHuoYueProto();
}

void Attres::loadTItleProto() {
    titles_.clear();
    for (const Row& row : Query("SELECT * FROM TitleData")) {
        const tagTitleProto title{
            .id = row.integer("id"),
            .name = row.text("name"),
            .property = row.text("property"),
            .condition = row.text("condition"),
            .desc = row.text("desc"),
            .pic = row.text("pic"),
            .profession = row.integer("profession"),
        };
        titles_.try_emplace(title.id, title);
    }
}

void Attres::loadActiveProto() {
    tasks_.clear();
    for (const Row& row : Query("SELECT * FROM HuoyueData")) {
        // The tasks keep the order in which the query returns them, and a repeated ID is kept as a
        // further task.
        tasks_.push_back({
            .name = row.text("name"),
            .level = row.integer("level"),
            .npc = row.text("npc"),
            .reward = readTypeIds(row.text("reward")),
            .number = row.integer("number"),
            .active_value = row.integer("active_value"),
            .mapid = row.integer("mapid"),
            .x = row.integer("x"),
            .y = row.integer("y"),
            .one_done = row.integer("one_done"),
            .ID = row.integer("ID"),
            .index = row.integer("index"),
            .open_ui = row.integer("open_ui"),
            .gotoId = row.integer("goto"),
        });
    }
}

void Attres::loadSignGigtProto() {
    signGifts_ = readGifts("SELECT * FROM SignGift", "id", kItemsPerSignGift);
}

void Attres::loadLvlGiftProto() {
    levelGifts_ = readGifts("SELECT * FROM LvlGift", "lvl", kItemsPerLevelGift);
}

void Attres::loabeHuoYueProto() {
    huoYueGifts_.clear();
    for (const Row& row : Query("SELECT * FROM HuoyueGift"))
        huoYueGifts_.push_back({row.integer("id"), row.integer("index"), row.integer("item")});
    // The query sets no order, so the rows are sorted by id here. Rows with equal ids may end up
    // in any order among themselves.
    std::ranges::sort(huoYueGifts_, {}, &xHuoYueProto::id);
}

const tagTitleProto* Attres::getTitleProto(int titleId) const {
    return rowOrNull(titles_, titleId);
}

const WelfareProto* Attres::getSignGigtProto(uint32_t id) const {
    return rowOrNull(signGifts_, id);
}

const WelfareProto* Attres::getLvlGiftProto(uint32_t level) const {
    return rowOrNull(levelGifts_, level);
}

// Looks at the player's daily sign-in record and not at the loaded gifts: true while that record
// is 0, false without a local player.
bool Attres::isSignGigtMap() const {
    const LocalPlayer* player = localPlayer();
    return player && player->getRoleDayClearInfo(kDaySignIn) == 0;
}
