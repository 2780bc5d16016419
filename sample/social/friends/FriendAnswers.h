// The stand-in's friends, blacklists and role cards. Every sample player is glad to become a friend.
#pragma once

#include "foundation/Signal.h"
#include "items/inspect/InspectMessages.h"
#include "items/inspect/RoleSocialInfo.h"
#include "server/Answers.h"
#include "social/friends/FriendMessages.h"
#include "world/WorldMessages.h"

#include <map>
#include <set>

class FriendAnswers : public Answers {
public:
    struct Relations {
        std::set<RoleId> friends;
        std::set<RoleId> blacklist;
        tagRoleSocialInfo card;
    };

    explicit FriendAnswers(StandInServer& server);

    /// By role. The client is sent its lists when it has loaded the world.
    std::map<RoleId, Relations> relations;

    /// With the player's new friend.
    c_signal<void, RoleId> befriended;

private:
    Relations& own();
    /// A role that is on no map is offline.
    WireFriend describe(RoleId id);

    void onLoaded(const NET_SIC_load_complete& request);
    void onBefriend(const NET_SIC_role_make_friend& request);
    void onUnfriend(const NET_SIC_role_cancel_friend& request);
    void onBlacklist(const NET_SIC_move_to_black_list& request);
    void onForgive(const NET_SIC_delete_black_list& request);
    void onStates(const NET_SIC_update_friend_state& request);
    void onGetCard(const NET_SIC_get_role_card& request);
    void onSetCard(const NET_SIC_set_role_card& request);
};
