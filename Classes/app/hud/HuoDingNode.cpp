/*
 * Keeps a list of the buttons that apply at present and shows one of them at the node's origin
 * while the others are stowed. Loading fills the list from the player's activity data;
 * addShowBtn() and popShowBtn() change it later. updateDate() counts the seconds and rotate()
 * passes the turn on. The glow lives from the first button added to the last one removed.
 */
#include "app/hud/HuoDingNode.h"

#include "app/hud/HudPlacement.h"
#include "controls/Button.h"
#include "items/inventory/PackageManager.h"
#include "quests/activities/ActivityYunMgr.h"
#include "ui/text/MarkupLabel.h"
#include "world/animation/EffectSprite.h"

using engine::Button;

namespace {

constexpr float kTurnSeconds = 60;
constexpr int kFlagSevenDaysRunning = 2;
constexpr int kFlagSpecialOfferBought = 7;

constexpr int kTagBuffColumn = 101;
constexpr float kBuffStep = 42;
constexpr Vec2 kAnchorLeft{0, 0.5F};

} // namespace

void HuoDingNode::onNodeLoaded() {
    ActivityYunMgr* events = ActivityYunMgr::getInstance();
    events->setActivityRow(this);
    for (const int tag : {kButtonFirstRecharge, kButtonSevenDays, kButtonSpecialOffer})
        stowButton(child<Button>(tag));

    // The order of these checks is the order of the turns.
    if (events->get_ActyYunData(kFlagSpecialOfferBought) == 0)
        addShowBtn(kButtonSpecialOffer);
    if (events->get_ActyYunData(kFlagSevenDaysRunning) == 1)
        addShowBtn(kButtonSevenDays);
    if (PackageManager::getInstance()->totalChargeYuanBao() <= 0)
        addShowBtn(kButtonFirstRecharge);
}

void HuoDingNode::addShowBtn(int tag) {
    // A tag enters the list once at most, and only if the layout has its button.
    if (std::ranges::count(tags_, tag) > 0 || !childByTag<Button>(tag))
        return;
    tags_.push_back(tag);
    // A later button stays stowed until its turn. Only the first one starts the display.
    if (tags_.size() > 1)
        return;
    glow_ = EffectSprite::create("FB", kAnimsSpecialEffect);
    addChild(glow_);
    rotate();
}

void HuoDingNode::popShowBtn(int tag) {
    if (std::erase(tags_, tag) == 0)
        return;
    stowButton(childByTag<Button>(tag));
    if (tag == displayedTag_) {
        // The place of the displayed button is gone, so the turns start again at the front. With
        // an empty list rotate() just clears displayedTag_.
        nextIndex_ = 0;
        rotate();
    }
    if (tags_.empty())
        removeChild(std::exchange(glow_, nullptr));
}

void HuoDingNode::updateDate(float seconds) {
    secondsSinceTurn_ += seconds;
    if (secondsSinceTurn_ >= kTurnSeconds)
        rotate();
}

void HuoDingNode::rotate() {
    secondsSinceTurn_ = 0;
    displayedTag_ = engine::kNoTag;
    if (tags_.empty())
        return;
    // Wrapping happens here because the list may have shrunk since the last turn. With three
    // buttons the index runs 0, 1, 2, and then 3 becomes 0. The empty list was turned away above,
    // as a remainder by zero is undefined.
    nextIndex_ %= tags_.size();
    displayedTag_ = tags_[nextIndex_++];
    for (const int tag : tags_)
        stowButton(childByTag<Button>(tag));
    placeButton(childByTag<Button>(displayedTag_), {0, 0});
}

void HuoDingNode::addBUFF(int id, float) {
    Node* column = childByTag(kTagBuffColumn);
    if (id != 0 || buffLabels_.contains(id) || !column)
        return;
    const Ref<MarkupLabel> label = MarkupLabel::create("", kFontSmall);
    label->setAnchor(kAnchorLeft);
    label->setPositionY(kBuffStep * static_cast<float>(buffLabels_.size()));
    column->addChild(label);
}

void HuoDingNode::popBUFF(int id) {
    const auto entry = buffLabels_.extract(id);
    if (!entry)
        return;
    entry.mapped()->removeFromParent();
    float y = 0;
    // Closes the gap from the bottom up, in order of id: 0, 42, 84. The exchange hands out the
    // current height and stores the next.
    for (const auto& [buffId, label] : buffLabels_)
        label->setPositionY(std::exchange(y, y + kBuffStep));
}
