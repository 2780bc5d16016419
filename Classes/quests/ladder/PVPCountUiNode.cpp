/*
 * Counts kills, shows the time left and runs the wait for revival in a ladder fight. The caller
 * supplies the time through set_Time_left and deaths through add_battleRoleDeath, while the
 * revival countdown runs on its own timer from scheduleDeathTime until it sends the revive
 * request. The time and revive labels are created in code and found again by tag, so a missing
 * label simply means nothing is drawn.
 */
#include "quests/ladder/PVPCountUiNode.h"

#include "foundation/text/StringMgr.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/ladder/LadderTexts.h"
#include "render/ColorLayer.h"
#include "text/RichLabel.h"
#include "ui/WindowKit.h"
#include "world/WorldEventMessages.h"

#include <fmt/printf.h>

#include <cmath>

using namespace ladder_texts;

namespace {

enum Tag : int {
    kTagTimePlace = 0,
    kTagOwnKills = 1,
    kTagEnemyKills = 2,
    kTagTime = 3,
    kTagRevive = 4,
    kTagDimming = 5,
};
constexpr float kTimeBelowPlace = 29;
constexpr int kFinalSeconds = 5;
// One above the first second that sounds, so that 5 already counts as lower and is heard.
constexpr int kNoCountdownYet = kFinalSeconds + 1;
constexpr int kTimeFontSize = 14;
constexpr int kReviveFontSize = 20;
/// Revival waits this many seconds more than the deaths of the fight so far.
constexpr int kReviveBaseSeconds = 4;
constexpr uint8_t kDimmingOpacity = 100;
constexpr float kReviveTickSeconds = 1;

constexpr auto kWhite = "#ffffff";
constexpr auto kGreen = "#00FF00";
constexpr auto kYellow = "#FFFF00";
constexpr auto kRed = "#FF0000";

// Looks at whole minutes only: 3:00 and more is green, 2:59 down to 1:00 yellow, and from 0:59 on
// red.
const char* timeColour(int minutes) {
    if (minutes <= 0)
        return kRed;
    return minutes <= 2 ? kYellow : kGreen;
}

} // namespace

Ref<PVPCountUiNode> PVPCountUiNode::openUi() {
    return loadLayout<PVPCountUiNode>("pvpcountui");
}

void PVPCountUiNode::onNodeLoaded() {
    ownKills_ = enemyKills_ = 0;
    lastCountdownSecond = kNoCountdownYet;
    reviveSeconds_ = 0;
    if (const Node* place = child(kTagTimePlace)) {
        const Ref<engine::RichLabel> time = engine::RichLabel::create();
        time->setAnchor({0, 0.5F});
        time->setPosition(place->position() - Vec2{0, kTimeBelowPlace});
        addChild(time, 0, kTagTime);
    }
    // A counter that comes up within the last seconds of a fight leaves out those already gone. Only then: a fight of
    // whole minutes would otherwise lose its first ticks.
    const InstanceMgr* dungeons = InstanceMgr::getInstance();
    // Clamped at 0, so a time already past does not give a negative second. With 3 seconds left
    // the first sound comes at 2.
    const int secondsLeft = static_cast<int>(std::max(0.0F, dungeons->secondsLeft()));
    if (dungeons->isTimeLimitRunning() && secondsLeft <= kFinalSeconds)
        lastCountdownSecond = secondsLeft;
    setLabelString(child(kTagOwnKills), 0);
    setLabelString(child(kTagEnemyKills), 0);
}

void PVPCountUiNode::set_Time_left(int minutes, int seconds) {
    if (auto* time = dynamic_cast<engine::RichLabel*>(childByTag(kTagTime)))
        time->setMarkup(
            quib::getHLStr_S2(uiText(kTextTimeLeft), kTimeFontSize, kWhite) +
            quib::getHLStr_S2(fmt::sprintf("%d:%02d", minutes, seconds), kTimeFontSize, timeColour(minutes)));
    if (minutes != 0 || seconds > kFinalSeconds)
        return;
    // Several calls may fall into the same second; only a lower second than the last one sounds,
    // so each is heard once.
    if (seconds < lastCountdownSecond)
        playSound("UISound/countdown");
    lastCountdownSecond = seconds;
}

// A side other than these two changes neither count.
void PVPCountUiNode::add_battleRoleDeath(RoleId, int side) {
    if (side == LadderMgr::kSideOwnKill)
        setLabelString(child(kTagOwnKills), ++ownKills_);
    else if (side == LadderMgr::kSideEnemyKill)
        setLabelString(child(kTagEnemyKills), ++enemyKills_);
}

void PVPCountUiNode::scheduleDeathTime() {
    // The wait grows with the deaths: ownDeaths of 2 gives 6 seconds.
    reviveSeconds_ = LadderMgr::getInstance()->ownDeaths + kReviveBaseSeconds;
    // If the countdown is already on screen, only its number starts anew and no second dimming
    // layer is added. The dimming goes in before the label, so that the text is drawn above it.
    if (!childByTag(kTagRevive)) {
        addChild(engine::ColorLayer::create({0, 0, 0, kDimmingOpacity}, contentSize()), 0, kTagDimming);
        const Ref<engine::RichLabel> label = engine::RichLabel::create();
        label->setAnchor({0.5F, 0.5F});
        label->setPosition({contentSize().width / 2, contentSize().height / 2});
        addChild(label, 0, kTagRevive);
    }
    showReviveText();
    schedule("revive", kReviveTickSeconds, [this](float) { reviveTick(); });
}

void PVPCountUiNode::showReviveText() {
    if (auto* label = dynamic_cast<engine::RichLabel*>(childByTag(kTagRevive)))
        label->setMarkup(" <p style=\"text-align:center;margin:3px;padding:3px\"> " +
                         quib::getHLStr_N2(reviveSeconds_, kReviveFontSize, kGreen) + "<br/>" +
                         quib::getHLStr_S2(kRevivesIn, kReviveFontSize, kWhite) + "</p>");
}

void PVPCountUiNode::reviveTick() {
    // The number is drawn before it is lowered. Starting from 4, the ticks draw 4, 3, 2 and 1, and
    // the fifth finds 0, stops the timer and asks for revival in town.
    if (reviveSeconds_ < 1) {
        unschedule("revive");
        sendMessage(NET_SIC_role_revive{.kind = NET_SIC_role_revive::kInTown});
        reviveSeconds_ = 0;
        removeChildByTag(kTagDimming);
        removeChildByTag(kTagRevive);
    }
    // The label is gone once the request has been sent, and then there is nothing to redraw.
    if (childByTag(kTagRevive))
        showReviveText();
    --reviveSeconds_;
}
