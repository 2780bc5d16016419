// The steps from the logo to the list of roles, through the screens as a player takes them.
#pragma once

#include "app/roles/RoleListAnswers.h"
#include "journeys/Journey.h"

class AccountJourney : public Journey {
protected:
    static constexpr auto kAccount = "xiake";
    static constexpr auto kPassword = "open-sesame";

    /// The account's roles on the server. Change them before they are listed.
    RoleListAnswers& account() { return server().feature<RoleListAnswers>(); }

    /// From the logo, the list itself or the login panel, whether or not it remembers the account.
    void reachServerList();
    /// The same, and on into the selected server.
    void reachRoleList();

    /// Into the empty field that shows `hint`.
    void fillIn(std::string_view hint, std::string_view text);
};
