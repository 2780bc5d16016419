#include "quests/welcome/WelcomeUi.h"

// TODO(welcome): the screen.
void WelcomeUi::openWelcomeUi() {}
bool WelcomeUi::isOpenWelcomeUi() {
    return false;
}
