// The local player's relations: friends, the blacklist, recent contacts, the players nearby, and its own card.
#pragma once

#include "foundation/net/MessageHandlers.h"
#include "social/friends/FriendMessages.h"
#include "social/friends/FriendRecords.h"
#include "social/profile/RoleSocialInfo.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

struct NET_SIS_get_role_card;

class SocialMgr {
public:
    static constexpr size_t kMaxFriends = 100;
    static constexpr size_t kMaxBlacklisted = 20;

    static SocialMgr* getInstance();

    SocialMgr();

    void Init();
    /// The recent contacts, the copied name and the spouse outlast this, for as long as the same role plays.
    void Destroy();

    // The lists.

    const std::vector<tagFriendInfo_>& friends() const { return friends_; }
    const std::vector<tagBlackInfo_>& blacklist() const { return blacklist_; }
    const std::vector<tagFriendGeneralInfo>& recentContacts() const { return recentContacts_; }
    bool has_friend(RoleId id) const;
    bool has_black(RoleId id) const;
    bool friend_is_online(RoleId id) const;
    bool get_friendDate(RoleId id, tagFriendInfo_& out) const;
    bool get_balckDate(RoleId id, tagBlackInfo_& out) const;
    /// Appends up to ten of the players on the map.
    static void get_FuJing(std::vector<tagFriendGeneralInfo>& out);
    /// Replaces `out` by those of a list whose names are known. Only the friends heed `onlineOnly`.
    void ShowOnlineRoleOrNot(EFriendTypeList list, std::vector<tagFriendGeneralInfo>& out, bool onlineOnly) const;

    void add_LatelyPerson(RoleId id);
    void del_LatelyPerson(RoleId id);
    void clear_LatelyPerson() { recentContacts_.clear(); }

    void set_cpyRoleName(const char* name, RoleId id);
    void set_cpyRoleName(const char16_t* name, RoleId id);
    const std::string& copiedName() const { return copiedName_; }
    RoleId copiedRoleId() const { return copiedRoleId_; }

    // Changing them: FriendRequests.cpp.

    /// Befriending and blacklisting do nothing while the role's name is unknown; the name is then asked for.
    void onAddFriend(RoleId id);
    /// Asks the player, and then calls SendDelFriend().
    void onDelFriend(RoleId id);
    void SendDelFriend(RoleId id);
    /// Asks the player, and then calls SendAddBlack().
    void onAddBlack(RoleId id);
    void SendAddBlack(RoleId id);
    void onDelBlack(RoleId id);
    void UpdateFriendsState();

    // The card: RoleCard.cpp.

    const tagRoleSocialInfo& roleCard() const { return card_; }
    void InitRoleSocialData();
    /// The new card holds at once, until the server refuses it.
    void SetRoleSocialData(const tagRoleSocialInfo& card);

    // Marriage and dual practice: Romance.cpp.

    RoleId spouseId() const { return spouseId_; }
    const std::string& spouseName() const { return spouseName_; }
    void InvitePlayerCompractice(RoleId targetId, int gold);
    void AgreeCompractice();
    void DisagreeCompractice();
    void CancelCompractice();

private:
    // SocialMgr.cpp
    void onGetName(RoleId id, const std::string& name);
    void setFriendOnline(RoleId id, bool online);
    unsigned onServerInitFriendInfo(const NET_SIS_send_friend_list& msg, MessageReader& tail);
    unsigned onServerInitBlackInfo(const NET_SIS_send_black_list& msg, MessageReader& tail);
    unsigned onServerUpdateFriendState(const NET_SIS_update_friend_state& msg, MessageReader& tail);
    unsigned onServerFriendLogin(const NET_SIS_login_to_friend& msg);
    unsigned onServerFriendLogout(const NET_SIS_logout_to_friend& msg);

    // FriendRequests.cpp
    std::string requestedName(RoleId id) const;
    unsigned onServerAddFriend(const NET_SIS_role_make_friend& msg);
    unsigned onServerDelFriend(const NET_SIS_role_cancel_friend& msg);
    unsigned onServerAddBlack(const NET_SIS_move_to_black_list& msg);
    unsigned onServerDelBlack(const NET_SIS_delete_black_list& msg);

    // RoleCard.cpp
    unsigned OnServerInitRoleSocialData(const NET_SIS_get_role_card& msg, MessageReader& tail);
    unsigned OnServerSetRoleSocialData(const NET_SIS_set_role_card& msg);

    // Romance.cpp
    void registerRomanceHandlers();

    std::vector<tagFriendInfo_> friends_;
    std::vector<tagBlackInfo_> blacklist_;
    std::vector<tagFriendGeneralInfo> recentContacts_;
    /// The role that the recent contacts belong to: another role starts without them.
    RoleId contactsOwner_ = kNoId;
    /// The names of the roles that the player has asked to befriend or blacklist: the answers carry only ids.
    std::map<RoleId, std::string> requestedNames_;
    std::string copiedName_;
    RoleId copiedRoleId_ = kNoId;

    tagRoleSocialInfo card_;
    /// The card as the server has it, and the edits that it has yet to answer, oldest first.
    tagRoleSocialInfo confirmedCard_;
    std::deque<tagRoleSocialInfo> unansweredCards_;

    RoleId spouseId_ = kNoId;
    std::string spouseName_;

    MessageHandlers handlers_;
    ScopedConnection nameArrived_;
};
