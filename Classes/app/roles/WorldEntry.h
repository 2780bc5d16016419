// The way into the world, which role selection and role creation share: it follows the server's three answers to a
// selection, builds the local player and opens the world.
#pragma once

#include "foundation/net/MessageHandlers.h"

class LocalPlayer;
struct NET_SIS_get_role_init_state_att;
struct NET_SIS_goto_new_map;
struct NET_SIS_select_role;

class WorldEntry {
public:
    enum class From { Selection, Creation };

    explicit WorldEntry(From from) : from_(from) {}

    /// Takes the map-change screen down, unless the world needs it for a change of map of its own.
    static void closeScreen();

    void startListening();
    void stopListening();

private:
    unsigned onSelectRole(const NET_SIS_select_role& msg, MessageReader& tail);
    unsigned onGotoNewMap(const NET_SIS_goto_new_map& msg);
    unsigned onRoleInitStateAtt(const NET_SIS_get_role_init_state_att& msg, MessageReader& tail);

    /// Null unless the server has accepted a selection and the world has yet to open.
    LocalPlayer* enteringPlayer() const;

    From from_;
    bool entering_ = false;
    MessageHandlers handlers_;
};
