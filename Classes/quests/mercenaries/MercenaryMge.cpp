#include "quests/mercenaries/MercenaryMge.h"

#include "foundation/EngineNames.h"

MercenaryMge* MercenaryMge::getInstance() {
    return &singleton<MercenaryMge>();
}

// TODO(mercenaries): the records, handlers and requests.
void MercenaryMge::init() {}
void MercenaryMge::destroy() {}
void MercenaryMge::clear() {}
ItemTypeId MercenaryMge::getEquipItem(int) const {
    return kNoId;
}
