#include "quests/log/GroupPlayerList.h"

#include "scene/Node.h"

// TODO(quests): the team tab
class GroupPlayerItem {};
GroupPlayerList::GroupPlayerList() : container_(Node::create()) {}
GroupPlayerList::~GroupPlayerList() = default;
void GroupPlayerList::add(RoleId) {}
void GroupPlayerList::refill(const tagTeammateData*) {}
void GroupPlayerList::remove(RoleId) {}
void GroupPlayerList::clear() {}
void GroupPlayerList::layOut() {}
RoleId GroupPlayerList::getMemberUnderPoint(Vec2) {
    return kNoId;
}
