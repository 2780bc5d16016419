#include "quests/attributes/Attres.h"

#include "foundation/EngineNames.h"

Attres* Attres::getInstance() {
    return &singleton<Attres>();
}

// TODO(attributes): the five tables.
void Attres::load() {}
const xTitleProto* Attres::getTitleProto(int) const {
    return nullptr;
}
