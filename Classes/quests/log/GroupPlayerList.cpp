/*
 * Keeps one row for each team member in a container node, with head, name, health and mana, and
 * tells which member lies under a point. Rows are held by role id, while their order on screen
 * comes from the team's member list. Adding, removing or clearing does not move the remaining
 * rows, so layOut has to follow such changes. It also sets the leader mark and the positions that
 * getMemberUnderPoint relies on.
 */
#include "quests/log/GroupPlayerList.h"

#include "quests/log/QuestLogTexts.h"
#include "quests/log/TaskTraceItem.h"
#include "social/team/TeamMgr.h"
#include "ui/WindowKit.h"
#include "ui/widgets/ProgressBar.h"
#include "world/roles/plates/HealthColor.h"

using namespace quest_log_texts;

namespace {

enum Tag : int { kTagHead, kTagName = 3, kTagHpSprite, kTagMpSprite, kTagSelection, kTagLeaderMark };

constexpr float kRowGap = 5;
constexpr float kHeadScale = 0.55F;
/// From class 1 on.
constexpr std::array kHeadFrames{"tasktraceui_z", "tasktraceui_f", "tasktraceui_d"};

constexpr Color kOfflineColor{77, 77, 77};
constexpr Color kHealthyColor{47, 194, 18};

} // namespace

/// One member's row. It stays empty until it is given a record.
class GroupPlayerItem {
public:
    // Without the layout an empty node takes its place, so the other methods can use node_ without
    // a test.
    explicit GroupPlayerItem(Node& parent) : node_(readUiFromCCBI("groupplayeritem")) {
        if (!node_)
            node_ = Node::create();
        hp_.replaceSprite(childOf<Sprite>(node_, kTagHpSprite), false);
        mp_.replaceSprite(childOf<Sprite>(node_, kTagMpSprite), false);
        hp_.setProgress(0, 0);
        mp_.setProgress(0, 0);
        node_->setAnchor(engine::kAnchorTopLeft);
        parent.addChild(node_);
        setselect(false);
    }
    // The destructor takes the node off the screen, so a copy sharing that node would remove the
    // row of the other when it died.
    GroupPlayerItem(const GroupPlayerItem&) = delete;
    GroupPlayerItem& operator=(const GroupPlayerItem&) = delete;
    // The parent holds the node too; just dropping the reference here would leave the row visible
    // after its entry was erased.
    ~GroupPlayerItem() { node_->removeFromParent(); }

    // Includes the gap, so stacked rows, their selection frames and their touch areas join without
    // holes.
    float height() const { return node_->contentSize().height + kRowGap; }
    float top() const { return node_->position().y; }
    void setTop(float y) { node_->setPositionY(y); }

    void setData(const tagTeammateData& member) {
        showTeamHead(member.classType);
        if (Node* name = childOf(node_, kTagName)) {
            setLabelString(name, member.online ? member.name : member.name + kOfflineSuffix);
            name->setColor(member.online ? engine::kWhite : kOfflineColor);
        }
        // An offline member shows empty bars, whatever values the record still holds, as long as
        // the maximum is known.
        setHp(member.online ? member.hp : 0, member.maxHp);
        setMp(member.online ? member.mp : 0, member.maxMp);
    }

    /// The frame reaches down to the next row.
    void setselect(bool selected) {
        auto* frame = childOf<Sprite>(node_, kTagSelection);
        if (!frame)
            return;
        frame->setFrameName(selected ? kTraceSelectedLineFrame : kTraceLineFrame);
        // Measured after the frame name is set, since the two pictures may differ in height. The
        // test avoids dividing by zero.
        if (const float frameHeight = frame->contentSize().height; frameHeight > 0)
            frame->setScaleY(height() / frameHeight);
    }

    void setLeader(bool leads) {
        // Any old mark goes first, so repeated layouts do not pile up marks and a former leader
        // loses his.
        node_->removeChildByTag(kTagLeaderMark);
        if (!leads)
            return;
        const auto mark = Sprite::createWithFrameName("tasktraceui_GroupPlayer_leader");
        mark->setAnchor(engine::kAnchorTopLeft);
        mark->setPositionY(node_->contentSize().height);
        node_->addChild(mark, 0, kTagLeaderMark);
    }

private:
    void showTeamHead(int roleClass) {
        auto* head = childOf<Sprite>(node_, kTagHead);
        // Class 1 takes the first frame and class 3 the last; any other class leaves the head as
        // it is.
        if (!head || roleClass < 1 || roleClass > std::ssize(kHeadFrames))
            return;
        head->setFrameName(kHeadFrames[roleClass - 1]);
        head->setScale(kHeadScale);
    }

    /// Health that is not known yet shows as full.
    void setHp(int64_t hp, int64_t maxHp) {
        // A maximum of 0 stands for unknown and becomes 1 of 1, a full bar, which also keeps
        // healthColor from getting a maximum of 0.
        if (maxHp == 0)
            hp = maxHp = 1;
        hp_.setProgress(hp, maxHp);
        hp_.setColor(healthColor(hp, maxHp, kPlateWounded, kHealthyColor));
    }

    void setMp(int64_t mp, int64_t maxMp) { mp_.setProgress(mp, maxMp); }

    Ref<Node> node_;
    ProgressBar hp_;
    ProgressBar mp_;
};

GroupPlayerList::GroupPlayerList() : container_(Node::create()) {}

// Defined here because destroying the rows needs the complete GroupPlayerItem, which is declared
// only in this file.
GroupPlayerList::~GroupPlayerList() = default;

void GroupPlayerList::add(RoleId roleId) {
    if (rows_.contains(roleId))
        return;
    // The row must be in the map before refill, which looks it up there. If the team has no record
    // yet, the row stays blank until a later refill.
    rows_[roleId] = std::make_unique<GroupPlayerItem>(*container_);
    if (const tagTeammateData* member = TeamMgr::getInstance()->get_teammate_data(roleId))
        refill(member);
}

void GroupPlayerList::refill(const tagTeammateData* member) {
    if (!ensure(member))
        return;
    // A record for a member without a row is ignored; refill never creates one.
    if (const auto row = rows_.find(member->roleId); row != rows_.end())
        row->second->setData(*member);
}

void GroupPlayerList::remove(RoleId roleId) {
    rows_.erase(roleId);
}

void GroupPlayerList::clear() {
    rows_.clear();
}

// Walks the team's members for the order and skips those without a row.
void GroupPlayerList::layOut() {
    const TeamMgr* team = TeamMgr::getInstance();
    std::vector<GroupPlayerItem*> ordered;
    float total = 0;
    for (const tagTeammateData& member : team->members()) {
        const auto row = rows_.find(member.roleId);
        if (row == rows_.end())
            continue;
        row->second->setLeader(member.roleId == team->leaderId());
        total += row->second->height();
        ordered.push_back(row->second.get());
    }
    // The counts differ when a row belongs to somebody who is no longer in the team; such a row
    // would keep its old position.
    ensure(ordered.size() == rows_.size());

    // The container is at least as high as the view, and its top edge meets the top of the view.
    // In a view 200 high, rows totalling 260 give a container 260 high at y = -60; rows totalling
    // 120 give 200 at y = 0. Rows are then placed from the top edge downwards.
    float top = std::max(total, viewSize.height);
    container_->setContentSize({viewSize.width, top});
    container_->setPositionY(viewSize.height - top);
    for (GroupPlayerItem* row : ordered) {
        row->setTop(top);
        top -= row->height();
    }
}

// Also moves the selection: the row found is marked and the others are cleared, so a point outside
// the rows deselects everything and returns kNoId.
RoleId GroupPlayerList::getMemberUnderPoint(Vec2 worldPoint) {
    const Vec2 point = container_->toNodeSpace(worldPoint);
    RoleId found = kNoId;
    for (const auto& [roleId, row] : rows_) {
        // Rows hang from their top edge, so the area starts one row height below it. It spans the
        // whole width of the view, not just the row's picture.
        const Rect area{0, row->top() - row->height(), viewSize.width, row->height()};
        if (found == kNoId && area.contains(point))
            found = roleId;
        row->setselect(found == roleId);
    }
    return found;
}
