// The targets that hand messages to the game's handlers, in each game state. See FuzzTarget.h.
#pragma once

#include "core/Bytes.h"

namespace fuzz {

void setUpLogin();
void setUpCreateRole();
void setUpSelectRole();
void setUpWorld();
void setUpWorldWithWindow();

/// One message to the handlers of the state, and a frame. How an input chooses its message is said beside kIdSize.
void dispatchMessage(engine::ByteView input);

} // namespace fuzz
