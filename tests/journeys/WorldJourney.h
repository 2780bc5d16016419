// The fixture of every journey that takes place in the world.
#pragma once

#include "journeys/AccountJourney.h"
#include "world/SampleWorld.h"

class WorldJourney : public AccountJourney {
protected:
    /// The role that enterWorld() plays: a male warrior in town, unless the test has changed it before, as in
    /// `role().roleClass = kClassMage`. Once in the world, the server's copy is SampleWorld's player().
    PlayerState& role() { return account().roles.front(); }

    /// Launches the client on a screen of so many pixels, logs in and plays role(). The server's first answers have
    /// arrived by its end, and every request so far counts as taken.
    void enterWorld(int width = 800, int height = 480);
    /// The same from the list of roles. A new character's greeting is passed as a player would, unless the test keeps
    /// it with `keepGreeting`.
    void playSelectedRole();
    bool keepGreeting = false;
    /// Enters the world with the game data changed by some SQL statements.
    void enterWorldAfter(std::initializer_list<std::string> statements);

    /// The server's side of the world.
    SampleWorld& world() { return server().feature<SampleWorld>(); }
    /// Has the server move the player, and waits until it is there with everyone around it.
    void travelTo(MapNumber map, Vec2 position);
    /// Adds a creature beside the player, and waits until the client has built it.
    RoleId spawnNearby(uint32_t typeId, Vec2 offset = {80, 0});
    /// Until the client has built every role that the server has on the player's map.
    void waitForRoles();
    /// Where a map point is on the screen, for tap().
    static Vec2 onScreen(Vec2 mapPoint);
};
