#include "quests/mercenaries/MercenaryAttUi.h"

// TODO(mercenaries): the window.
Ref<Node> MercenaryAttUi::openUi() {
    return nullptr;
}
void MercenaryAttUi::updateDate() {}
