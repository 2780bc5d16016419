#include "app/loading/EventProgress.h"

#include "foundation/EngineNames.h"

EventProgress* EventProgress::getInstance() {
    return &singleton<EventProgress>();
}

// TODO(loading): the display.
void EventProgress::start(float) {}
void EventProgress::stop() {}
