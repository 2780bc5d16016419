// The local player's relations: friends, the blacklist, recent contacts, the players nearby, and its own card.
#pragma once

#include "foundation/Signal.h"
#include "foundation/net/MessageHandlers.h"
#include "items/inspect/RoleSocialInfo.h"
#include "social/friends/FriendMessages.h"
#include "social/friends/FriendRecords.h"
#include "social/friends/RomanceMessages.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

struct NET_SIS_get_role_card;
struct NET_SIS_unset_role_state;
struct NET_SIS_update_role_script_data;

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

    /// What the chat, which includes this feature, shows for it: a line of the system channel, and a private chat
    /// with a role.
    c_signal<void, const std::string&> systemLineShown;
    c_signal<void, RoleId, const std::string&> privateChatAsked;

    // Flowers, marriage and dual practice: Romance.cpp.

    /// 1, 9 or 99 flowers for the kinds 1, 2 and 3; flowers that the bag lacks are bought with recharged ingots.
    void SendFlowers(RoleId targetId, const std::string& recipientName, uint8_t kind);
    /// Opens the recharge window.
    static void ToCharge();

    RoleId spouseId() const { return spouseId_; }
    const std::string& spouseName() const { return spouseName_; }
    /// From the marriage NPC: the proposal, with the one teammate; the divorce; and the couple's reward.
    void MalePropose();
    /// Answer the last proposal; each proposal's box answers its own proposer.
    void AgreePropose();
    void DisagreePropose();
    void PlayerDivorce();
    void GetQbjjReward();

    RoleId practicePartner() const { return practicePartner_; }
    bool inPractice() const { return inPractice_; }
    void InvitePlayerCompractice(RoleId targetId, int gold);
    void AgreeCompractice();
    void DisagreeCompractice();
    /// Asks whether to stop practising, unless that is being asked already.
    void CancelCompractice();
    void ComfirmCancelCompractice();
    void UnComfirmCancelCompractice();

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
    /// The spouse, the practice and the gift belong to one role; another starts without them.
    void resetRomanceFor(RoleId roleId);
    void ConfirmSendFlowers(RoleId recipientId, uint8_t kind);
    void answerProposal(RoleId proposerId, bool agree);
    static void ConfirmDivorce();
    void answerPractice(RoleId inviterId, bool agree);
    void marry(RoleId spouseId);
    unsigned OnServerSendFlowers(const NET_SIS_send_gift_to_friend& msg);
    unsigned OnServerMaleProposeToBoth(const NET_SIS_propose_to_both& msg);
    unsigned OnServerFemaleReplyToBoth(const NET_SIS_propose_reply_to_both& msg);
    unsigned OnServerPlayerDivorce(const NET_SIS_role_divorce_to_both& msg);
    unsigned OnServerSpouseLogin(const NET_SIS_login_to_spouse& msg);
    unsigned OnServerSpouseLogout(const NET_SIS_logout_to_spouse& msg);
    unsigned OnServerGetQbjjReward(const NET_SIS_get_qbjj_reward& msg);
    unsigned OnServerSetRedZuiFlag(const NET_SIS_update_role_script_data& msg);
    unsigned OnServerInvitePlayerToBoth(const NET_SIS_invite_practice_to_both& msg);
    unsigned OnServerInvitePlayerReply(const NET_SIS_invite_practice_to_src& msg);
    unsigned OnServerCancleComPractice(const NET_SIS_unset_role_state& msg, MessageReader& tail);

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
    /// The role that the spouse and the practice belong to.
    RoleId romanceOwner_ = kNoId;
    /// Named in the answer to the last gift of flowers.
    std::string recipientName_;
    /// The last role to propose to the local player.
    RoleId proposer_ = kNoId;
    RoleId practicePartner_ = kNoId;
    bool inPractice_ = false;
    bool cancelBoxOpen_ = false;

    MessageHandlers handlers_;
    ScopedConnection nameArrived_;
};
