#include "combat/autoplay/HookSetUi.h"

// TODO(autoplay): the window.
Ref<Node> HookSetUi::openUi() {
    return nullptr;
}
void HookSetUi::setConfigData() {}
bool HookSetUi::isMusicSilenced() const {
    return false;
}
bool HookSetUi::isEffectSilenced() const {
    return false;
}
float HookSetUi::musicVolume() const {
    return 1;
}
float HookSetUi::effectVolume() const {
    return 1;
}
bool HookSetUi::isAuraShown() const {
    return true;
}
