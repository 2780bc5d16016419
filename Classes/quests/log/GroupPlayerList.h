// The tracker's team tab: a row for each of the other members, with bars for health and mana.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

#include <map>
#include <memory>

class GroupPlayerItem;
struct tagTeammateData;

class GroupPlayerList {
public:
    GroupPlayerList();
    ~GroupPlayerList();

    Size viewSize;

    /// The parent of the rows.
    Node* container() const { return container_; }

    /// None of these lays the rows out again.
    void add(RoleId roleId);
    void refill(const tagTeammateData* member);
    void remove(RoleId roleId);
    void clear();

    /// Puts the rows in the team's order and marks the leader.
    void layOut();
    /// Selects the row at a point of the screen, and no other. kNoId when there is none.
    RoleId getMemberUnderPoint(Vec2 worldPoint);

private:
    Ref<Node> container_;
    std::map<RoleId, std::unique_ptr<GroupPlayerItem>> rows_;
};
