/*
 * Spreads HP over five segment sprites by scaling and tinting each, and sets the width of the MP
 * bar and the text of the level. The parts are looked up by tag at each call, and a missing
 * segment or MP bar is skipped.
 */
#include "world/roles/plates/RoleHeadBloodItem.h"

#include "ui/text/MarkupLabel.h"
#include "ui/text/TextHelpers.h"
#include "world/roles/plates/HealthColor.h"

namespace {

/// The segments have the tags from 0.
constexpr int kSegmentCount = 5;
constexpr int kTagMpBar = 5;
constexpr int kTagLevel = 6;

constexpr float kLevelFontSize = 12;
constexpr float kLevelScale = 0.75F;

} // namespace

void RoleHeadBloodItem::onNodeLoaded() {
    if (auto* level = child<MarkupLabel>(kTagLevel)) {
        level->setFontSize(kLevelFontSize);
        level->setScale(kLevelScale);
    }
}

void RoleHeadBloodItem::set_hp(int hp, int maxHp) {
    // The server reports HP and its maximum one after the other.
    if (maxHp < 1) {
        if (hp < 1)
            return;
        // Counts as full until the maximum arrives: 80 of 0 is drawn as 80 of 80.
        maxHp = hp;
    }
    const float filledSegments = kSegmentCount * shareOf(hp, maxHp);
    const Color tint = healthColor(hp, maxHp, kPlateWounded, engine::kGreen);
    for (int tag = 0; tag < kSegmentCount; ++tag) {
        Node* segment = child(tag);
        if (!segment)
            continue;
        // For 50 of 100 HP filledSegments is 2.5: tags 0 and 1 get width 1, tag 2 gets 0.5, and
        // the last two are hidden.
        const float width = std::clamp(filledSegments - static_cast<float>(tag), 0.0F, 1.0F);
        segment->setColor(tint);
        segment->setVisible(width > 0);
        segment->setScaleX(width);
    }
}

void RoleHeadBloodItem::set_mp(int mp, int maxMp) {
    if (Node* bar = child(kTagMpBar))
        bar->setScaleX(shareOf(mp, maxMp));
}

void RoleHeadBloodItem::set_levels(int level) {
    setLabelString(child(kTagLevel), level);
}
