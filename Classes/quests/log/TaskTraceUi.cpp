#include "quests/log/TaskTraceUi.h"

// TODO(quests): the tracker's rows, tabs and sliding.
void TaskTraceUi::MainShowUi(bool) {}
