/*
 * Gives the guild pages their common behaviour: starting hidden, fitting the screen, and listening
 * for touches only between onEnter and onExit.
 */
#include "social/guild/GuildNode.h"

#include "ui/helpers/ButtonHelpers.h"
#include "ui/windows/UiMgr.h"

void GuildNode::XInit() {
    savedPosition_ = position();
    Show(false);
}

void GuildNode::centerPage() {
    setPosition(position() + UiMgr::getOffset());
}

void GuildNode::stretchBackdrop() {
    constexpr int kTagHolder = 1;
    constexpr int kTagBackdrop = 1;
    Node* holder = findChild(this, {kTagHolder});
    Node* backdrop = findChild(holder, {kTagBackdrop});
    if (!backdrop)
        return;
    const Size wanted = holder->contentSize();
    const Size own = backdrop->contentSize();
    // An empty backdrop would mean dividing by zero. Each axis has its own factor: 200 by 100 in a
    // holder of 400 by 300 is scaled by 2 and 3.
    if (own.width > 0 && own.height > 0)
        backdrop->setScale({wanted.width / own.width, wanted.height / own.height});
}

void TouchingGuildNode::onEnter() {
    GuildNode::onEnter();
    listenForTouches(kPageTouchPriority);
}

void TouchingGuildNode::onExit() {
    stopListeningForTouches();
    GuildNode::onExit();
}

void TouchingGuildNode::liftButtons() {
    setAllChildernButtonPriority(this, kPageButtonPriority);
}
