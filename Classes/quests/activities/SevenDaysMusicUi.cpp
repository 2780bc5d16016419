#include "quests/activities/SevenDaysMusicUi.h"

// TODO(welfare): the window.
Ref<Node> SevenDaysMusicUi::openUi() {
    return nullptr;
}
void SevenDaysMusicUi::updateDate() {}
