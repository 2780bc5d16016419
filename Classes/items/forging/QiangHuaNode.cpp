/*
 * Shows a piece of equipment with its stars, the price and chance of the next one, and its
 * attributes before and after, and asks the inventory to strengthen it. A drop on the slot goes
 * through putEquipFromTmpCon, which stores the serial and calls updateUi; that calls
 * updateEquipAttr for the two panels, and updateEquipStar lays out the stars. readArc must run
 * before the first updateUi, because the arc's measures come from two markers that it removes.
 * Ticking the guarantee box redraws everything by the same path.
 */
#include "items/forging/QiangHuaNode.h"
#include "items/forging/ForgingGuide.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemDisplay.h"
#include "items/cells/ItemNode.h"
#include "items/forging/ForgingTexts.h"
#include "items/inventory/ForgingMessages.h"
#include "items/tips/EquipTipData.h"
#include "ui/WindowKit.h"
#include "ui/widgets/CheckButton.h"

#include <cmath>
#include <numbers>

using namespace forging_texts;

namespace {

constexpr auto kFrameStar = "strengthui_star";
constexpr auto kSoundSucceeded = "UISound/zhuangbeiqianghua";
constexpr auto kSoundFailed = "UISound/qianghuashibai";
constexpr auto kEffectSucceeded = "qianghuatexiao";

constexpr int kZStoneCount = 100;
/// The stars of the arc are this many steps apart at the most: the top star and seven to each side.
constexpr int kArcSteps = 7;
constexpr int kSilverPerStar = 1000;
constexpr int kSilverPerLevel = 500;
constexpr int kStonesPerStar = 2;
/// With fifteen stars the piece is at its best, and only its present panel is shown, moved to the middle.
constexpr float kTopStarPanelShift = 73;

constexpr Color kShortColor{255, 0, 0};

// Opens each panel's text; kPanelClose is added only when the text is handed to its label.
constexpr auto kPanelOpen = "<p style=\"text-align:left;margin:1px;padding:1px\">\n";
constexpr auto kPanelClose = "</p>";

std::string titleLine(const std::string& title) {
    return fmt::format("<font face=\"font16\" color=\"#ffd1a6\">{}</font><br/>\n", title);
}

std::string attributeLine(ERoleAttribute attribute, int64_t value) {
    return fmt::format("<font face=\"font16\" color=\"#ffd1a6\">{}</font>\n<font face=\"font16\" "
                       "color=\"#adff2f\">+{}</font><br/>\n",
                       getEquipAttrString(attribute), value);
}

/// An attribute with the bonus of so many stars.
int64_t withStars(int32_t value, int stars) {
    // Widened before the addition, so that a large value and its bonus are summed in 64 bits.
    return int64_t{value} + starBonus(value, stars);
}

} // namespace

std::vector<ePackageItemType> QiangHuaNode::acceptedKinds() const {
    return {ePackageItemType::Equipment};
}

void QiangHuaNode::onInit() {
    StrengthenUiNode::onInit();
    onSlotTapped(kTagEquipSlot, [this] { showEquipTipAt(kTagEquipSlot, equipment()); });
    addCellAt(kTagEquipSlot, kTagEquipCell);
    // The stone's picture is set once, here. updateUi changes only the count.
    if (ItemNode* stone = addCellAt(kTagStoneSlot, kTagStoneCell))
        stone->setDataId(kTypeStrengtheningStone);
    onSlotTapped(kTagStoneSlot, [this] { openItemTip_32(worldPositionOf(kTagStoneSlot), kTypeStrengtheningStone); });
    // Lifts the count above the cell just added at the same slot, which could otherwise cover it.
    if (Node* count = child(kTagStoneCount))
        count->setZOrder(kZStoneCount);
    addLabelAt(kTagNowMarker, kTagNowLabel, true);
    addLabelAt(kTagNextMarker, kTagNextLabel, true);
    readArc();
    setLabelString(child(kTagCaption), uiText(kStrengthenCaption));
    // The shown rate depends on the box, so each change of its state redraws the tab.
    if (auto* guarantee = child<CheckButton>(kTagGuarantee))
        guarantee->stateSignal.connect(this, [this](CheckButton*, bool) { updateUi(); });
    setBtnEnabled(child<Button>(kTagButton), false);
    updateUi();
}

void QiangHuaNode::readArc() {
    Node* top = child(kTagArcTop);
    Node* end = child(kTagArcEnd);
    // Without both markers the arc keeps its former measures.
    if (!top || !end)
        return;
    // The two markers must differ in height, as the centre is found by dividing by that
    // difference.
    const Vec2 p8 = top->position();
    const Vec2 p9 = end->position();
    // The point on the vertical through the top marker that is as far from both markers.
    const float centreY = (p8.y * p8.y - p9.y * p9.y - (p9.x - p8.x) * (p9.x - p8.x)) / (2 * (p8.y - p9.y));
    // With the top marker at (0, 100) and the end at (60, 80), centreY is (10000 - 6400 - 3600) /
    // 40 = 0, and both markers lie 100 from the centre (0, 0).
    arcCentre_ = Vec2(p8.x, centreY);
    const Vec2 toEnd = p9 - arcCentre_;
    const Vec2 toTop = p8 - arcCentre_;
    arcRadius_ = std::hypot(toEnd.x, toEnd.y);
    // The angle between the markers is shared among the steps. In that example it is about 0.64
    // radians, which makes a step of about 0.09.
    arcStep_ = std::abs(std::atan2(toEnd.y, toEnd.x) - std::atan2(toTop.y, toTop.x)) / kArcSteps;
    // The markers only carry positions and must not stay visible. Once they are gone, a second
    // call returns early and keeps the measures.
    top->removeFromParent();
    end->removeFromParent();
}

bool QiangHuaNode::isGuaranteed() const {
    // A layout without the box counts as not guaranteed.
    const auto* guarantee = childOf<CheckButton>(this, kTagGuarantee);
    return guarantee && guarantee->isChecked();
}

void QiangHuaNode::qinaghuaBtnPressed() {
    if (!equipment())
        return showTipText(kNoEquipmentToStrengthen);
    inventory().strengthenEquip(equipmentSerial_, isGuaranteed());
}

void QiangHuaNode::putEquipFromTmpCon(short cell) {
    const f_item* item = pickedItem(cell);
    if (!item)
        return;
    // A refused item leaves the piece already in the slot untouched.
    if (inventory().getItemTypeData(item->typeId()).category != ItemCategory::Forgeable)
        return showTipText(kCannotBeStrengthened);
    equipmentSerial_ = item->serial();
    playSound(kSoundPutItem);
    if (auto* cellNode = childByTag<ItemNode>(kTagEquipCell))
        cellNode->setDataId(item->typeId());
    updateUi();
    // Told last, when the slot and the panels already show the new piece.
    tellGuide(&ForgingGuide::onQianghuaEquipPut);
}

short QiangHuaNode::getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) {
    // The piece is put in before the base class finishes the drag. Drops elsewhere go to the base
    // class alone.
    if (isDropOn(touch, sourceType, kTagEquipSlot))
        putEquipFromTmpCon(sourceCell);
    return StrengthenUiNode::getItemEnd(touch, result, sourceType, sourceCell);
}

void QiangHuaNode::updateUi() {
    const ConsolidData cost = inventory().getConsolidData(equipmentSerial_);
    const int stones = inventory().getItemNumber(EICT_Bag, kTypeStrengtheningStone);
    const f_equipment* shown = equipment();
    auto* button = child<Button>(kTagButton);
    if (!shown) {
        setBtnEnabled(button, false);
        // A piece that has gone leaves an empty slot, with nothing said about it.
        if (auto* cell = childByTag<ItemNode>(kTagEquipCell))
            cell->setBlank();
        for (const int tag : {kTagStoneCount, kTagCost, kTagRate})
            setLabelString(child(tag), "");
        for (const int tag : {kTagNowLabel, kTagNextLabel})
            setLabelString(childByTag(tag), "");
        // Takes away the stars of the piece that was shown before.
        updateEquipStar(0);
        return;
    }
    if (auto* cell = childByTag<ItemNode>(kTagEquipCell))
        cell->setDataId(shown->typeId());

    const int stars = shown->spec().starLevel;
    // The need grows with the star being aimed at: a piece with no stars needs 2 stones, one with
    // 2 stars needs 6.
    const int need = (stars + 1) * kStonesPerStar;
    if (auto* count = child<MarkupLabel>(kTagStoneCount)) {
        count->setString(fmt::format("{}/{}", stones, need));
        count->setColor(stones < need ? kShortColor : engine::kWhite);
    }
    // Only a full set of stars switches the button off; too few stones merely turn the count red.
    setBtnEnabled(button, stars < tagEquipSpec::kMaxStarLevel);
    const int level = inventory().getEquipTypeData(shown->typeId()).level;
    // A piece of level 40 with 3 stars costs 3 * 1000 + 40 * 500 = 23000. Both products are taken
    // in 64 bits.
    setLabelString(child(kTagCost), int64_t{stars} * kSilverPerStar + int64_t{level} * kSilverPerLevel);
    setLabelString(child(kTagRate), isGuaranteed() ? std::string(kCertainRate) : fmt::format("{}%", cost.successRate));
    updateEquipAttr(*shown);
}

void QiangHuaNode::updateEquipAttr(const f_equipment& equipment) {
    const int stars = equipment.spec().starLevel;
    const bool isTop = stars >= tagEquipSpec::kMaxStarLevel;
    updateEquipStar(stars);

    std::string now = kPanelOpen + titleLine(isTop ? std::string(kTopStarTitle) : uiText(kNowTitle));
    std::string next = kPanelOpen + titleLine(uiText(kNextStarTitle));
    const auto& attributes = equipment.spec().attributes;
    // Only base attributes are listed, as the identified ones come later in the array and have no
    // part in this preview.
    for (size_t index = 0; index < tagEquipSpec::kBaseAttributeCount; ++index) {
        const EquipAttribute entry = attributes[index];
        if (entry.kind == ERoleAttribute::None || entry.value == 0)
            continue;
        // Without stars the plain value is shown and no bonus is asked for.
        now += attributeLine(entry.kind, stars >= 1 ? withStars(entry.value, stars) : int64_t{entry.value});
        // At the top there is no next star, so the bonus is not asked for a count beyond the
        // maximum. This panel is hidden then.
        next += attributeLine(entry.kind, isTop ? int64_t{entry.value} : withStars(entry.value, stars + 1));
    }
    setLabelString(childByTag(kTagNowLabel), now + kPanelClose);
    setLabelString(childByTag(kTagNextLabel), next + kPanelClose);

    const Node* marker = child(kTagNowMarker);
    // Placed from the marker each time and not from the label's last position, so repeated updates
    // do not add up the shift.
    if (Node* label = childByTag(kTagNowLabel); marker && label)
        label->setPosition(marker->position() + Vec2(isTop ? kTopStarPanelShift : 0, 0));
    for (const int tag : {kTagNextLabel, kTagNextDecoration1, kTagNextDecoration2, kTagNextDecoration3})
        setNodeVisible(childByTag(tag), !isTop);
    setNodeVisible(childByTag(kTagTopStarDecoration), isTop);
}

void QiangHuaNode::updateEquipStar(int count) {
    // The stars are children of this node as well, so clearing the list alone would leave the old
    // ones on screen.
    for (const Ref<Sprite>& star : stars_)
        star->removeFromParent();
    stars_.clear();
    if (count <= 0)
        return;
    // The row is centred on the top of the arc.
    const float half = static_cast<float>(count / 2) - (count % 2 == 0 ? 0.5F : 0.0F);
    // Angles fall from left to right around the vertical. Three stars start 1 step to the left,
    // four start 1.5 steps, and fifteen start 7 steps, which is the whole side of the arc.
    const float first = std::numbers::pi_v<float> / 2 + half * arcStep_;
    for (int index = 0; index < count; ++index) {
        const float angle = first - static_cast<float>(index) * arcStep_;
        const Ref<Sprite> star = Sprite::createWithFrameName(kFrameStar);
        // If the frame is missing the row ends here, and the stars already placed remain in stars_
        // for the next call to remove.
        if (!star)
            return;
        star->setPosition(arcCentre_ + Vec2(std::cos(angle), std::sin(angle)) * arcRadius_);
        addChild(star);
        stars_.push_back(star);
    }
}

// Plays the outcome only; the new star count and price appear with the next updateUi.
void QiangHuaNode::onServerRet(ItemSerial, bool succeeded) {
    if (!succeeded)
        return playSound(kSoundFailed);
    playSound(kSoundSucceeded);
    tellGuide(&ForgingGuide::onQianghuaSuccess);
    if (auto* cell = childByTag<ItemNode>(kTagEquipCell))
        cell->runAnimation(kEffectSucceeded, 1, 0, false);
}
