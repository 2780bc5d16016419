#include "quests/ladder/LadderQueueUiLayer.h"

// TODO(ladder): the screen.
bool LadderQueueUiLayer::isopen() {
    return false;
}
