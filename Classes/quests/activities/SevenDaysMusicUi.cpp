/*
 * Draws a row of seven days and the rewards of one chosen day, from flags and rows held by the
 * activity manager. Loading places an item cell over each marker it finds in the layout, and
 * updateDate then sets the day pictures and may choose today. A tap on a day's area goes to
 * setselectitem, which refills the same cells. The layer stores no state of its own: days, areas,
 * markers and cells are found by tag.
 */
#include "quests/activities/SevenDaysMusicUi.h"

#include "items/cells/ItemNode.h"
#include "items/tips/TipOpening.h"
#include "quests/activities/ActivityYunMgr.h"
#include "render/SpriteFrameCache.h"
#include "ui/WindowKit.h"

#include <fmt/format.h>

namespace {

// The tags form runs: day sprites 1 to 7, their touch areas 8 to 14, markers 15 to 19 and item
// cells 37 to 41. The cells are added in onNodeLoaded; the other nodes are looked up in the
// layout.
enum Tag : int { kTagFirstDay = 1, kTagFirstDayArea = 8, kTagFirstMarker = 15, kTagPanel = 100, kTagFirstCell = 37 };

/// A cell's marker has the cell's tag less this.
constexpr int kMarkerOfCell = kTagFirstCell - kTagFirstMarker;
constexpr auto kPastFrame = "SevenDaysMusicUi_0_btn";

std::string dayFrame(int day) {
    return fmt::format("SevenDaysMusicUi_{}_btn", day);
}

// Does nothing if the node is null or no sprite, or if the frame is unknown, so the old picture
// stays.
void showFrame(Node* node, const std::string& name) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (SpriteFrame* frame = engine::SpriteFrameCache::instance().find(name); sprite && frame)
        sprite->setFrame(frame);
}

} // namespace

class SevenDaysMusicUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtn", [] { SevenDaysMusicUi::close(); }},
                {"onLingQuBtn", [] { UiMgr::getInstance()->openUi(kUiStoreRecharge); }}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        for (int cell = 0; cell < SevenDaysMusicUi::kRewards; ++cell) {
            const Node* marker = child(kTagFirstMarker + cell);
            if (!marker)
                continue;
            const Ref<ItemNode> shown = ItemNode::create();
            shown->setPosition(marker->position());
            addChild(shown, marker->zOrder() + 1, kTagFirstCell + cell);
        }
        swallowTouches(kTouchBehindWindow, child(kTagPanel));
        coverResidentUi();
        // Comes after the cells are added, because choosing today fills them by tag.
        updateDate();
    }

    void updateDate() {
        const ActivityYunMgr& flags = *ActivityYunMgr::getInstance();
        const int today = flags.get_ActyYunData(kYunSevenDaysCurrentDay);
        const bool taken = flags.get_ActyYunData(kYunSevenDaysTaken) == 1;
        for (int day = 1; day <= SevenDaysMusicUi::kDays; ++day) {
            Node* sprite = child(kTagFirstDay + day - 1);
            // Today counts as past once its reward is taken. With today 3 and nothing taken, days
            // 1 and 2 get the past picture, day 3 its own, and days 4 to 7 their own but disabled.
            const bool past = day < today || (day == today && taken);
            showFrame(sprite, past ? kPastFrame : dayFrame(day));
            setSpritEnable(sprite, day <= today);
            // Once today's reward is taken no day is chosen here, so the cells keep what they held
            // until the player taps a day.
            if (day == today && !taken)
                setselectitem(day);
        }
    }

    void setselectitem(int day) {
        const SevenDayReward row = ActivityYunMgr::getInstance()->get_byDayDataMap(day);
        // A day without a valid row leaves the rewards of the earlier choice on show.
        if (row.index <= 0)
            return;
        for (int place = 0; place < SevenDaysMusicUi::kRewards; ++place) {
            auto* cell = dynamic_cast<ItemNode*>(findChild(this, {kTagFirstCell + place}));
            if (!cell)
                continue;
            // Emptied before filling, so a day with three rewards leaves cells 4 and 5 blank and
            // not with the items of the day before. An item id of 0 counts as no reward too.
            cell->clearMarks();
            cell->setBlank();
            const auto pair = static_cast<size_t>(place);
            if (pair < row.items.size() && row.items[pair].first != 0) {
                cell->setDataId(row.items[pair].first);
                cell->setNum(row.items[pair].second, false);
            }
        }
    }

private:
    void ccTouchEnded(const Touch& touch) override {
        if (touch.distanceFromStart() > kTapDistance)
            return;
        for (int place = 0; place < SevenDaysMusicUi::kRewards; ++place) {
            const auto* cell = dynamic_cast<ItemNode*>(findChild(this, {kTagFirstCell + place}));
            // The touch is tested against the layout's marker and not the cell: cell 39 belongs to
            // marker 39 - 22 = 17.
            if (!cell || !isTouchOnNodeContent(findChild(this, {kTagFirstCell + place - kMarkerOfCell}), touch))
                continue;
            // An empty cell has no tip.
            if (cell->isBlaank())
                openItemTip_32(toWorldSpace(cell->position()), cell->getDataId());
            break;
        }
        // Runs even after a cell was hit. The day is not compared with today, so the rewards of a
        // coming day can be looked at as well.
        for (int day = 1; day <= SevenDaysMusicUi::kDays; ++day) {
            if (isTouchOnNodeContent(findChild(this, {kTagFirstDayArea + day - 1}), touch))
                setselectitem(day);
        }
    }
};

Ref<Node> SevenDaysMusicUi::openUi() {
    playSound("UISound/uichuxian");
    return loadLayout<SevenDaysMusicUiLayer>("SevenDaysMusicUi");
}

void SevenDaysMusicUi::updateDate() {
    tellLayer(&SevenDaysMusicUiLayer::updateDate);
}
