#include "social/guild/GuildFrameUi.h"

// TODO(guild): the window and its pages.
Ref<Node> GuildFrameUi::openUi() {
    return nullptr;
}
void GuildFrameUi::showUi(GuildPage) {}
void GuildFrameUi::updateDisplay() {}
void GuildFrameUi::updateInternal() {}
