#include "app/loading/WaitLoading.h"

#include "foundation/EngineNames.h"

WaitLoading* WaitLoading::getInstance() {
    return &singleton<WaitLoading>();
}

// TODO(loading): the display.
void WaitLoading::start(bool) {}
void WaitLoading::stop() {}
