#include "world/effects/PlayerLevelsUpUi.h"

// TODO(hud): all of it.
void PlayerLevelsUpUi::set_data(Node*, int) {}
Ref<PlayerLevelsUpUi> PlayerLevelsUpUi::openUi() {
    return nullptr;
}
