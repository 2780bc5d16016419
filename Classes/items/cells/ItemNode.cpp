/*
 * Builds an item cell from child sprites and a label, then shows an item by changing frames, text
 * and visibility instead of rebuilding them. init() makes the fixed parts; the empty-cell picture,
 * cool-down sweep, hint and effect are added on demand and found again by tag. The icon's
 * visibility is what marks a cell as occupied: setDataId() and setIcon() turn it on, setBlank()
 * turns it off, and set_CdTime() depends on it. Tint, effect and frame scale outlast setBlank(),
 * so a reused cell may need clearMarks() too.
 */
#include "items/cells/ItemNode.h"

#include "items/inspect/InspectMessages.h"
#include "items/inventory/PackageManager.h"
#include "render/ProgressTimer.h"
#include "render/SpriteFrameCache.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/text/MarkupLabel.h"
#include "world/animation/RunAnimation.h"

using engine::ProgressTimer;

namespace {

/// A child's tag is also its z-order, except that the picture of an empty cell lies level with the icon.
enum Tag : int {
    kTagBackground,
    kTagIcon,
    kTagBindMark,
    kTagCountPlate,
    kTagCount,
    kTagBlank,
    kTagBlockMark,
    kTagEffect,
    kTagQualityBox,
    // The jump to 100 keeps the cool-down and the hint above all the other parts, since tags serve
    // as z-order.
    kTagCooldown = 100,
    kTagHint,
};

const Vec2 kBindMarkPlace{-28, -28};
const Vec2 kCountPlatePlace{10, -15};
const Vec2 kCountPlace{10, -14};
const Vec2 kHintPlace{10, -10};

constexpr int kLargestPlainCount = 9999;
constexpr Color kNearlyWornOutColor{255, 255, 0};

// An unknown frame name leaves both picture and visibility as they were, so a cell can go on
// showing its previous icon.
void showFrame(Sprite& sprite, const std::string& frameName) {
    SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
    if (frame) {
        sprite.setFrame(frame);
        sprite.setVisible(true);
    }
}

// Unlike showFrame(), this shows the sprite for any non-empty name without first checking that the
// frame exists.
void showFrameOrHide(Sprite& sprite, const std::string& frameName) {
    sprite.setVisible(!frameName.empty());
    if (!frameName.empty())
        sprite.setFrameName(frameName);
}

Color wearColor(const f_item& item, const EquipTypeData& type) {
    // Equipment in a slot past kEquipLastWearing stays white, whatever wear its record holds.
    if (type.slot > kEquipLastWearing)
        return engine::kWhite;
    const int64_t remaining = remainingDurability(type.durability, item.record().wear, type.slot);
    // Tested before the nearly-worn check, so that a piece with nothing left turns red and not
    // yellow.
    if (remaining <= 0)
        return engine::kRed;
    return isNearlyWornOut(remaining, type.durability) ? kNearlyWornOutColor : engine::kWhite;
}

} // namespace

ItemNode* ItemNode::addAt(Node* placeholder, int tag) {
    if (!placeholder || !ensure(placeholder->parent()))
        return nullptr;
    const Ref<ItemNode> cell = create();
    cell->setPosition(placeholder->position());
    // init() leaves the icon sprite visible, which isBlaank() would take for an item, so a new
    // cell is blanked at once.
    cell->setBlank();
    placeholder->parent()->addChild(cell, placeholder->zOrder(), tag);
    // The parent now holds a reference, so the plain pointer outlives the local one.
    return cell;
}

Sprite* ItemNode::addSprite(int tag, SpriteFrame* frame) {
    const Ref<Sprite> sprite = Sprite::create(frame);
    // Only the background and the icon start visible; the marks wait for their setters.
    sprite->setVisible(tag <= kTagIcon);
    addChild(sprite, tag, tag);
    return sprite;
}

bool ItemNode::init() {
    background_ = addSprite(kTagBackground);
    icon_ = addSprite(kTagIcon);
    bindMark_ = addSprite(kTagBindMark, PackageManager::getIconFrameByName("icon_bind"));
    bindMark_->setAnchor(engine::kAnchorBottomLeft);
    bindMark_->setPosition(kBindMarkPlace);
    addSprite(kTagCountPlate, PackageManager::getIconFrameByName("icon_numback"))->setPosition(kCountPlatePlace);
    blockMark_ = addSprite(kTagBlockMark);
    qualityBox_ = addSprite(kTagQualityBox);

    const Ref<MarkupLabel> count = MarkupLabel::create();
    count->setHorizontalAlignment(TextAlign::Center);
    count->setPosition(kCountPlace);
    count->setVisible(false);
    addChild(count, kTagCount, kTagCount);
    count_ = count;
    return true;
}

void ItemNode::setDataId(ItemTypeId typeId) {
    if (typeId == 0 || typeId == kNoId)
        return;
    // Stored before the icon is looked up, so getDataId() changes even if the type has no frame.
    typeId_ = typeId;
    setVisible(true);
    showFrame(*icon_, PackageManager::getInstance()->getIconFrameName(typeId));
    setNodeVisible(childByTag(kTagBlank), false);
}

void ItemNode::setIcon(const std::string& frameName) {
    showFrame(*icon_, frameName);
}

// Up to 9999 the count is written in full. 12000 gives "12k"; 12300 becomes "12.300" and, with its
// zeros trimmed, "12.3k". Nothing is rounded.
std::string ItemNode::countText(int count) {
    constexpr int kThousand = 1000;
    if (count <= kLargestPlainCount)
        return std::to_string(count);
    // Whole thousands are handled first, because trimming "12.000" would leave "12." with a bare
    // point.
    if (count % kThousand == 0)
        return fmt::format("{}k", count / kThousand);
    // Padding to three digits keeps 12050 at "12.05k" instead of "12.5k".
    std::string text = fmt::format("{}.{:03}", count / kThousand, count % kThousand);
    text.erase(text.find_last_not_of('0') + 1);
    return text + "k";
}

void ItemNode::setNum(int count, bool showOne) {
    // Zero and negative counts are hidden even with showOne.
    const bool shown = count > 1 || (count == 1 && showOne);
    count_->setVisible(shown);
    if (shown)
        count_->setString(countText(count));
}

void ItemNode::setBind(bool bound) {
    bindMark_->setVisible(bound);
}

void ItemNode::initWithItem(const f_item* item) {
    if (!ensure(item))
        return;
    setDataId(item->typeId());
    setNum(item->count(), false);
    setBind(item->record().isBound());
}

void ItemNode::initWithItem(const tagEquipViewInfo* equipment) {
    if (!ensure(equipment))
        return;
    setDataId(equipment->typeId);
    setNum(1, false);
    setBind(equipment->isBound());
}

// The icon's tint, the effect and the frame's scale and colour are left to clearMarks(), and
// typeId_ keeps the last id.
void ItemNode::setBlank() {
    for (Node* part : std::initializer_list<Node*>{icon_, count_, bindMark_, qualityBox_})
        part->setVisible(false);
    setNodeVisible(childByTag(kTagBlank), true);
    removeChildByTag(kTagCooldown);
    removeChildByTag(kTagHint);
}

// The picture is taken over hidden and appears at the next setBlank(), so set it before blanking
// the cell. Null just removes the old one.
void ItemNode::setBlankNode(Node* picture) {
    removeChildByTag(kTagBlank);
    if (!picture)
        return;
    picture->setVisible(false);
    addChild(picture, kTagIcon, kTagBlank);
}

void ItemNode::setBlankSpriteFrame(const std::string& frameName) {
    setBlankNode(frameName.empty() ? nullptr : Sprite::createWithFrameName(frameName));
}

bool ItemNode::isBlaank() const {
    return icon_->isVisible();
}

Size ItemNode::getItemSize() const {
    return icon_->contentSize();
}

Rect ItemNode::touchArea() const {
    // A cell at (100, 50) covers x from 70 to 130 and y from 20 to 80, whatever the size of its
    // icon.
    return Rect::at(position() - Vec2(kTouchSize / 2), {kTouchSize, kTouchSize});
}

void ItemNode::setBackFrameName(const std::string& frameName) {
    showFrameOrHide(*background_, frameName);
}

void ItemNode::setBlockSpriteFrameName(const std::string& frameName) {
    showFrameOrHide(*blockMark_, frameName);
}

void ItemNode::setBlock(bool blocked) {
    blockMark_->setVisible(blocked);
}

// Changes only the picture and shows it; scale and colour keep their last values.
void ItemNode::setQualityBox(const std::string& frameName) {
    showFrame(*qualityBox_, frameName);
}

void ItemNode::setQualityVisd(bool visible) {
    qualityBox_->setVisible(visible);
}

void ItemNode::setQualityBoxScale(float scale) {
    qualityBox_->setScale(scale);
}

void ItemNode::setQualityBoxColcr(Color color) {
    qualityBox_->setColor(color);
}

// Repeated calls move one sweep, which is created when first needed. A share of 0.25 sets it to a
// quarter of ProgressTimer::kFull.
void ItemNode::set_CdTime(float share) {
    // The icon is checked as well because typeId_ still names the last item after setBlank().
    if (share <= 0 || !isBlaank() || !PackageManager::getInstance()->isCDItem(typeId_)) {
        removeChildByTag(kTagCooldown);
        return;
    }
    Ref<ProgressTimer> sweep = childByTag<ProgressTimer>(kTagCooldown);
    if (!sweep) {
        sweep = ProgressTimer::create(Sprite::createWithFrameName("mainui_cdbtncdsprite_rect"));
        sweep->setReversed(true);
        addChild(sweep, kTagCooldown, kTagCooldown);
    }
    sweep->setPercentage(share * ProgressTimer::kFull);
}

// An unknown serial, an item that is no equipment or a type without data leaves the tint alone; a
// piece in good repair is set back to white.
void ItemNode::setLaiJiuDu(ItemSerial serial) {
    PackageManager* inventory = PackageManager::getInstance();
    const f_item* item = inventory->getItem(serial);
    if (!item || !isEquipType(item->typeId()))
        return;
    if (const EquipTypeData& type = inventory->getEquipTypeData(item->typeId()); type.isValid())
        icon_->setColor(wearColor(*item, type));
}

void ItemNode::show_Ti_Shi_sp(bool show) {
    if (!show) {
        removeChildByTag(kTagHint);
    } else if (!childByTag(kTagHint)) {
        Sprite* hint = addSprite(kTagHint);
        hint->setPosition(kHintPlace);
        showFrameOrHide(*hint, "util_tishi");
    }
}

void ItemNode::runAnimation(const std::string& effectName, int count, int index, bool loop) {
    if (effectName.empty())
        return;
    // The old effect goes first, so that one child at most carries kTagEffect. An empty name has
    // already returned and leaves a running effect alone.
    stopAnimation();
    ::runAnimation(this, effectName, {0, 0}, kTagEffect, kTagEffect, count, index, loop);
}

void ItemNode::stopAnimation() {
    removeChildByTag(kTagEffect);
}

void ItemNode::clearMarks() {
    icon_->setColor(engine::kWhite);
    stopAnimation();
    removeQualityBox();
    setQualityBoxScale(1);
    setQualityBoxColcr(engine::kWhite);
}
