#include "quests/activities/DayActivityUi.h"

// TODO(activities): the window.
Ref<Node> DayActivityUi::openUi() {
    return nullptr;
}
void DayActivityUi::updateData(int) {}
void DayActivityUi::updateData() {}
