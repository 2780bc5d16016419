#include "quests/ladder/LadderSettlemenUiLayer.h"

// TODO(ladder): the screen.
bool LadderSettlemenUiLayer::isopen() {
    return false;
}
