#include "quests/mounts/MountUi.h"

// TODO(mounts): the window.
Ref<Node> MountUi::openUi() {
    return nullptr;
}
void MountUi::updateData() {}
void MountUi::onRideLVUp() {}
void MountUi::onTog(int, int) {}
