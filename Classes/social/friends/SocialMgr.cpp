/*
 * Keeps the local player's friends, blacklist and recent contacts in step with the server and
 * hands them to the windows as rows. Init registers the message handlers and asks for the player's
 * card; from then on messages replace or amend the lists and the open windows are notified. Names
 * travel apart from the lists: a row starts with whatever name is cached and is completed by
 * onGetName. Destroy empties what belongs to the session, while recent contacts and the marriage
 * last until Init meets a different role.
 */
#include "social/friends/SocialMgr.h"

#include "foundation/text/StringMgr.h"
#include "foundation/text/Utf.h"
#include "items/inspect/InspectMessages.h"
#include "quests/ladder/LadderUi.h"
#include "social/friends/ContactLists.h"
#include "social/friends/FriendTexts.h"
#include "social/friends/FriendUi.h"
#include "social/prentice/MasterPrenticeMgr.h"
#include "social/profile/RoleInfoUi.h"
#include "social/team/TeamMgr.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace friend_texts;

namespace {

constexpr size_t kMostNearby = 10;
/// A recent contact's class is not known.
constexpr int kClassUnknown = 4;
constexpr unsigned kCopiedNameBytes = 128;
constexpr int kCopiedTipSeconds = 1;

constexpr int kTextYourFriend = 106;
constexpr int kTextLoggedOut = 107;
constexpr int kTextLoggedIn = 108;

// Leaves out untouched when the id is not listed, so callers must look at the result before using
// it.
template <class Contact>
bool copyContact(const std::vector<Contact>& list, RoleId id, Contact& out) {
    const Contact* contact = findContact(list, id);
    if (contact)
        out = *contact;
    return contact != nullptr;
}

// Reports whether the id is in the list, which lets onGetName tell friends from other roles.
template <class Contact>
bool nameContact(std::vector<Contact>& list, RoleId id, const std::string& name) {
    Contact* contact = findContact(list, id);
    if (contact)
        contact->name = toContactName(name);
    return contact != nullptr;
}

template <class Contact>
void appendIfNamed(std::vector<tagFriendGeneralInfo>& rows, const Contact& contact) {
    // A contact whose name has not arrived is left out of the rows, though it stays in its list
    // and shows up in a later query.
    if (!contact.name.str().empty())
        rows.push_back({contact.name, contact.roleId, contact.level, contact.classType, contact.sex});
}

/// To the server, a negative count is an empty list.
template <class Entry>
std::vector<Entry> readEntries(MessageReader& tail, int32_t count) {
    return tail.readList<Entry>(std::max(count, 0));
}

} // namespace

SocialMgr* SocialMgr::getInstance() {
    return &singleton<SocialMgr>();
}

// The name subscription is made once here and not in Init, so it outlasts Destroy, which clears
// only the message handlers.
SocialMgr::SocialMgr() : nameArrived_(NameMgr2::getInstance()->nameArrived.connect(this, &SocialMgr::onGetName)) {
    // The card's readers get copies through these functions, and a change goes through
    // SetRoleSocialData with its checks, so nothing outside writes card_ directly.
    localCardSource() = {.card = [this] { return card_; },
                         .spouseName = [this] { return spouseName_; },
                         .change = [this](const tagRoleSocialInfo& card) { SetRoleSocialData(card); }};
}

void SocialMgr::Init() {
    handlers_.add(this, &SocialMgr::onServerInitFriendInfo, &SocialMgr::onServerAddFriend,
                  &SocialMgr::onServerDelFriend, &SocialMgr::onServerInitBlackInfo, &SocialMgr::onServerAddBlack,
                  &SocialMgr::onServerDelBlack, &SocialMgr::onServerUpdateFriendState, &SocialMgr::onServerFriendLogin,
                  &SocialMgr::onServerFriendLogout, &SocialMgr::OnServerInitRoleSocialData,
                  &SocialMgr::OnServerSetRoleSocialData);
    registerRomanceHandlers();
    if (const LocalPlayer* player = localPlayer()) {
        // Recent contacts are kept when the same role enters again and dropped for another, so one
        // role never sees the other's.
        if (player->getId() != contactsOwner_) {
            contactsOwner_ = player->getId();
            recentContacts_.clear();
        }
        resetRomanceFor(player->getId());
    }
    InitRoleSocialData();
    // Must follow the reset above, or the name of the previous role's spouse would be looked up.
    if (spouseId_ == kNoId)
        spouseName_.clear();
    else
        NameMgr2::getInstance()->queryName(spouseId_, spouseName_);
}

// Leaves recentContacts_, the spouse and the practice partner alone on purpose of Init, which
// compares owners and clears them if the role has changed.
void SocialMgr::Destroy() {
    friends_.clear();
    blacklist_.clear();
    requestedNames_.clear();
    card_ = confirmedCard_ = {};
    unansweredCards_.clear();
    cancelBoxOpen_ = false;
    handlers_.clear();
}

bool SocialMgr::has_friend(RoleId id) const {
    return findContact(friends_, id) != nullptr;
}

bool SocialMgr::has_black(RoleId id) const {
    return findContact(blacklist_, id) != nullptr;
}

bool SocialMgr::friend_is_online(RoleId id) const {
    const tagFriendInfo_* contact = findContact(friends_, id);
    return id != kNoId && contact && contact->online;
}

bool SocialMgr::get_friendDate(RoleId id, tagFriendInfo_& out) const {
    return copyContact(friends_, id, out);
}

bool SocialMgr::get_balckDate(RoleId id, tagBlackInfo_& out) const {
    return copyContact(blacklist_, id, out);
}

void SocialMgr::get_FuJing(std::vector<tagFriendGeneralInfo>& out) {
    // The limit counts rows added and not the size reached: with 3 rows already in out, the loop
    // stops at 13. Players without a name add no row and so use up none of the ten.
    const size_t full = out.size() + kMostNearby;
    for (const auto& [id, role] : RoleManager::getInstance()->getAllRemotePlayer()) {
        appendIfNamed(out, tagFriendGeneralInfo{toContactName(role->getNameUtf8()), id, role->getLevel(),
                                                role->getAttribute(kAttrClass), role->getAttribute(kAttrSex)});
        if (out.size() == full)
            break;
    }
}

// Rebuilds out from scratch for one tab. The onlineOnly choice affects friends alone; the other
// lists ignore it.
void SocialMgr::ShowOnlineRoleOrNot(EFriendTypeList list, std::vector<tagFriendGeneralInfo>& out,
                                    bool onlineOnly) const {
    out.clear();
    switch (list) {
    case EFriendTypeList::Friends:
        for (const tagFriendInfo_& contact : friends_) {
            if (contact.online || !onlineOnly)
                appendIfNamed(out, contact);
        }
        break;
    case EFriendTypeList::Blacklist:
        for (const tagBlackInfo_& contact : blacklist_)
            appendIfNamed(out, contact);
        break;
    case EFriendTypeList::Nearby:
        get_FuJing(out);
        break;
    case EFriendTypeList::Recent:
        for (const tagFriendGeneralInfo& contact : recentContacts_)
            appendIfNamed(out, contact);
        break;
    }
}

void SocialMgr::add_LatelyPerson(RoleId id) {
    // A role already listed keeps its place, so repeated contact neither duplicates the row nor
    // moves it.
    if (!findContact(recentContacts_, id)) {
        recentContacts_.push_back(
            {.name = toContactName(cachedName(id)), .roleId = id, .classType = kClassUnknown, .sex = kSexMale});
    }
}

void SocialMgr::del_LatelyPerson(RoleId id) {
    eraseContact(recentContacts_, id);
}

void SocialMgr::set_cpyRoleName(const char* name, RoleId id) {
    if (!ensure(name))
        return;
    copiedName_ = name;
    copiedRoleId_ = id;
    showTip(kNameCopied, kCopiedTipSeconds);
}

void SocialMgr::set_cpyRoleName(const char16_t* name, RoleId id) {
    if (!ensure(name))
        return;
    // The spare byte and the zero fill keep the text terminated even when the name takes up all
    // 128 bytes.
    char converted[kCopiedNameBytes + 1]{};
    Utf16ToUtf8(name, converted, kCopiedNameBytes);
    set_cpyRoleName(converted, id);
}

// One arriving name may belong to several lists at once, so each is tried in turn. The ladder
// window hears only of friends, the friends' window of every name.
void SocialMgr::onGetName(RoleId id, const std::string& name) {
    if (nameContact(friends_, id, name))
        notifyUi(&LadderUi::onFriendName, id, name);
    nameContact(blacklist_, id, name);
    notifyUi(&FriendUi::set_name, id, name);
    if (id == spouseId_) {
        // Stored before the profile window is told, because that window's source of the spouse's
        // name returns this member.
        spouseName_ = name;
        if (localPlayer())
            notifyUi(&RoleInfoUi::updateData, localPlayer()->getId());
    }
    nameContact(recentContacts_, id, name);
}

unsigned SocialMgr::onServerInitFriendInfo(const NET_SIS_send_friend_list& msg, MessageReader& tail) {
    // Everything is read before the old list is cleared, so a message cut short leaves the friends
    // as they were.
    const auto entries = readEntries<WireFriend>(tail, msg.count);
    if (!tail.ok())
        return 0;
    friends_.clear();
    for (const WireFriend& entry : entries)
        friends_.push_back(toFriendRow(entry, cachedName(entry.roleId)));
    notifyUi(&FriendUi::updateUiData);
    return 0;
}

unsigned SocialMgr::onServerInitBlackInfo(const NET_SIS_send_black_list& msg, MessageReader& tail) {
    const auto entries = readEntries<WireBlacklisted>(tail, msg.count);
    if (!tail.ok())
        return 0;
    // Cleared only after a complete read, and then refilled, so the message replaces the blacklist
    // rather than adding to it.
    blacklist_.clear();
    for (const WireBlacklisted& entry : entries) {
        blacklist_.push_back({.roleId = entry.roleId,
                              .level = entry.level,
                              .classType = entry.classType,
                              .sex = entry.sex,
                              .name = toContactName(cachedName(entry.roleId))});
    }
    return 0;
}

// Amends online state and level of friends already listed; an id that is not a friend is skipped,
// and friends the message does not mention keep their state.
unsigned SocialMgr::onServerUpdateFriendState(const NET_SIS_update_friend_state& msg, MessageReader& tail) {
    const auto states = readEntries<WireFriendState>(tail, msg.count);
    if (!tail.ok())
        return 0;
    for (const WireFriendState& state : states) {
        if (tagFriendInfo_* contact = findContact(friends_, state.roleId)) {
            contact->online = state.online;
            contact->level = state.level;
        }
    }
    notifyUi(&FriendUi::updateUiData);
    return 0;
}

unsigned SocialMgr::onServerFriendLogin(const NET_SIS_login_to_friend& msg) {
    setFriendOnline(msg.roleId, true);
    return 0;
}

unsigned SocialMgr::onServerFriendLogout(const NET_SIS_logout_to_friend& msg) {
    setFriendOnline(msg.roleId, false);
    return 0;
}

// Shared by login and logout. An id that is not among the friends changes no row and shows no tip.
void SocialMgr::setFriendOnline(RoleId id, bool online) {
    if (tagFriendInfo_* contact = findContact(friends_, id)) {
        contact->online = online;
        notifyUi(&FriendUi::updateUiData);
        // A teammate, a master and a prentice each have a notice of their own.
        if (TeamMgr::getInstance()->is_teammate(id) || MasterPrenticeMgr::getInstance()->announces(id))
            return;
        showTip(uiText(kTextYourFriend) + contact->name.str() + uiText(online ? kTextLoggedIn : kTextLoggedOut));
    }
    notifyUi(&LadderUi::updateFriendList);
}
