// The social manager's requests to change the friends and the blacklist, and the server's answers.
#include "social/friends/SocialMgr.h"

#include "foundation/text/StringMgr.h"
#include "social/friends/ContactLists.h"
#include "social/friends/FriendTexts.h"
#include "social/friends/FriendUi.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

#include <optional>

using namespace friend_texts;

namespace {

constexpr int kTextFriendsFull = 101;
constexpr int kTextAlreadyFriend = 102;
constexpr int kTextIsBlacklisted = 103;
constexpr int kTextBlacklistFull = 104;
constexpr int kTextAlreadyBlacklisted = 105;
constexpr int kTextAskRemoveFriend = 116;
constexpr int kTextCannotBefriend = 178;
constexpr int kTextIsYourFriendNow = 235;

// Pairs a result with the number of its text: result 5, a full list, shows text 101. A result that
// is not listed here gets kTextCannotBefriend from onServerAddFriend.
constexpr CodeText kFriendRefusals[] = {{NET_SIS_role_make_friend::kBlacklisted, kTextIsBlacklisted},
                                        {NET_SIS_role_make_friend::kAlreadyFriend, kTextAlreadyFriend},
                                        {NET_SIS_role_make_friend::kListFull, kTextFriendsFull}};
constexpr CodeText kBlacklistRefusals[] = {{NET_SIS_move_to_black_list::kAlreadyListed, kTextAlreadyBlacklisted},
                                           {NET_SIS_move_to_black_list::kListFull, kTextBlacklistFull}};

/// From the role if it is on the map, otherwise from the name cache. Nothing for a role that is no player.
std::optional<std::string> playerName(RoleId id) {
    if (const Role* role = RoleManager::getInstance()->findRole(id)) {
        // A role that stands on the map settles the question: a creature that is no player, or one
        // without a name, gives nothing, and the cache is not tried.
        if (role->getCreatureType() != kCreaturePlayer || role->getName().empty())
            return std::nullopt;
        return role->getNameUtf8();
    }
    if (std::string name; NameMgr2::getInstance()->queryName(id, name))
        return name;
    return std::nullopt;
}

} // namespace

// The server's answers carry no name, and by the time one arrives the role may have left the map.
// So the name noted at the request comes first, and the cache serves when none was noted or the
// noted one is empty.
std::string SocialMgr::requestedName(RoleId id) const {
    const auto requested = requestedNames_.find(id);
    return requested == requestedNames_.end() || requested->second.empty() ? cachedName(id) : requested->second;
}

// Refusals that can be told from the local lists are shown at once, without asking the server. The
// first that applies wins, so a blacklisted role gets the text about a full list when the friends
// are full too.
void SocialMgr::onAddFriend(RoleId id) {
    if (id == kNoId)
        return;
    if (has_friend(id))
        return showTipText(kTextAlreadyFriend);
    if (friends_.size() >= kMaxFriends)
        return showTipText(kTextFriendsFull);
    if (has_black(id))
        return showTipText(kTextIsBlacklisted);
    // A role without a known name is not asked for, and no tip is shown.
    if (const std::optional<std::string> name = playerName(id)) {
        // Noted before the message leaves, so that requestedName finds it when the answer comes. A
        // repeated request overwrites the entry.
        requestedNames_[id] = *name;
        sendMessage(NET_SIC_role_make_friend{.roleId = id});
    }
}

unsigned SocialMgr::onServerAddFriend(const NET_SIS_role_make_friend& msg) {
    if (msg.result != 0) {
        if (!showCodeTip(kFriendRefusals, msg.result))
            showTipText(kTextCannotBefriend);
        return 0;
    }
    // The row goes into the list before the window is told, because the window rebuilds itself
    // from friends_.
    const std::string name = requestedName(msg.roleId);
    friends_.push_back(toFriendRow(msg, name));
    notifyUi(&FriendUi::updateUiData);
    showTip(name + uiText(kTextIsYourFriendNow));
    return 0;
}

// Asks only about a role that is in the list. The box keeps the id and not the pointer to the row,
// since the list may change, and its rows move, before the player answers.
void SocialMgr::onDelFriend(RoleId id) {
    if (const tagFriendInfo_* contact = findContact(friends_, id))
        showConfirmBox(uiText(kTextAskRemoveFriend) + contact->name.str()).onOk([this, id] { SendDelFriend(id); });
}

void SocialMgr::SendDelFriend(RoleId id) {
    sendMessage(NET_SIC_role_cancel_friend{.roleId = id});
}

// The row stays until the server confirms; on any other result neither the list nor the window
// changes.
unsigned SocialMgr::onServerDelFriend(const NET_SIS_role_cancel_friend& msg) {
    if (msg.result == 0) {
        eraseContact(friends_, msg.roleId);
        notifyUi(&FriendUi::updateUiData);
    }
    return 0;
}

void SocialMgr::onAddBlack(RoleId id) {
    // The local player is tested for null before its id is read, and cannot blacklist itself.
    if (id == kNoId || !localPlayer() || id == localPlayer()->getId())
        return;
    if (has_black(id))
        return showTipText(kTextAlreadyBlacklisted);
    if (blacklist_.size() >= kMaxBlacklisted)
        return showTipText(kTextBlacklistFull);

    // A friend may be far from the map, so the name in its row is preferred. That name can still
    // be empty, in which case an empty one is noted and requestedName falls back on the cache.
    const tagFriendInfo_* contact = findContact(friends_, id);
    if (const std::optional<std::string> name = contact ? contact->name.str() : playerName(id)) {
        requestedNames_[id] = *name;
        showConfirmBox(fmt::format(kAskBlacklist, *name)).onOk([this, id] { SendAddBlack(id); });
    }
}

void SocialMgr::SendAddBlack(RoleId id) {
    sendMessage(NET_SIC_move_to_black_list{.roleId = id});
}

unsigned SocialMgr::onServerAddBlack(const NET_SIS_move_to_black_list& msg) {
    if (msg.result != 0) {
        showCodeTip(kBlacklistRefusals, msg.result);
        return 0;
    }
    blacklist_.push_back({.roleId = msg.roleId,
                          .extra = msg.extra,
                          .level = msg.level,
                          .classType = msg.classType,
                          .sex = msg.sex,
                          .name = toContactName(requestedName(msg.roleId))});
    // A role moved to the blacklist stops being a friend, so the friends need no message of their
    // own. The window is told after both lists have changed and so shows them in step.
    eraseContact(friends_, msg.roleId);
    notifyUi(&FriendUi::updateUiData);
    return 0;
}

void SocialMgr::onDelBlack(RoleId id) {
    // Sent without looking at the list; the row goes when onServerDelBlack reports success.
    if (id != kNoId)
        sendMessage(NET_SIC_delete_black_list{.roleId = id});
}

unsigned SocialMgr::onServerDelBlack(const NET_SIS_delete_black_list& msg) {
    if (msg.result == 0) {
        eraseContact(blacklist_, msg.roleId);
        notifyUi(&FriendUi::updateUiData);
    }
    return 0;
}

void SocialMgr::UpdateFriendsState() {
    sendMessage(NET_SIC_update_friend_state{});
}
