// The targets that hand messages to the game's handlers, in each game state. See FuzzTarget.h.
#pragma once

#include "core/Bytes.h"

namespace fuzz {

void setUpLogin();
void setUpCreateRole();
void setUpSelectRole();
void setUpWorld();
void setUpWorldWithWindow();

/// The first two bytes choose one of the messages that the state has handlers for, the rest is its body.
void dispatchMessage(engine::ByteView input);

} // namespace fuzz
