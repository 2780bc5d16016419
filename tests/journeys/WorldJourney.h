// The fixture of every journey that takes place in the world.
#pragma once

#include "journeys/AccountJourney.h"

class WorldJourney : public AccountJourney {
protected:
    /// The role that enterWorld() plays: a male warrior in town, unless the test has changed it before, as in
    /// `role().roleClass = kClassMage`. Once in the world, the server's copy is SampleWorld's player().
    PlayerState& role() { return account().roles.front(); }

    /// Launches the client on a screen of so many pixels, logs in and plays role(). The server's first answers have
    /// arrived by its end, and every request so far counts as taken.
    void enterWorld(int width = 800, int height = 480);
    /// The same from the list of roles.
    void playSelectedRole();
};
