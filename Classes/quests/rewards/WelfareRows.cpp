/*
 * Builds the pieces that the welfare rows share and answers touches on their reward cells. A
 * reward is a frame sprite with the item cell as its child, so code that has the cell reaches the
 * frame through parent() for scaling, touch tests and tips. ClaimBox::addTo must run before show
 * has anything to change, because it creates the button and the label that show works on.
 */
#include "quests/rewards/WelfareRows.h"

#include "items/cells/ItemNode.h"
#include "items/tips/TipOpening.h"
#include "quests/rewards/RewardTexts.h"
#include "render/NineSliceSprite.h"
#include "render/Sprite.h"
#include "ui/helpers/ButtonHelpers.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/text/MarkupLabel.h"

namespace {

constexpr auto kRewardFrame = "util2_item_frame_bcak";
constexpr auto kRewardGlow = "zidongshifang";
constexpr auto kRowFrame = "welfareui_row";
constexpr auto kClaimFrame = "welfareui_btn_n";
constexpr auto kClaimDisabledFrame = "welfareui_btn_h";
constexpr Color kClaimTitle{178, 179, 180};
constexpr Color kClaimDisabledTitle{145, 145, 145};
constexpr int kClaimTitleSize = 14;
constexpr int kStateTextSize = 16;
constexpr Vec2 kBoxFromRight{45, 20};
// The label stands at the box's origin and the button 24 above it. In a row 400 wide the label is
// at (355, 20) and the button at (355, 44).
constexpr float kStateBelowButton = 24;

} // namespace

float rewardFrameWidth() {
    const Ref<Sprite> frame = Sprite::createWithFrameName(kRewardFrame);
    return frame ? frame->contentSize().width : 0;
}

ItemNode* addRewardCell(Node* parent, Vec2 position, ItemTypeId typeId, int count, float scale) {
    const Ref<Sprite> frame = Sprite::createWithFrameName(kRewardFrame);
    // Callers get null for a missing parent or frame picture. A list may keep such a null, because
    // openTipOfTouchedCell passes over it.
    if (!parent || !frame)
        return nullptr;
    frame->setPosition(position);
    frame->setScale(scale);
    parent->addChild(frame);
    const Ref<ItemNode> cell = ItemNode::create();
    cell->setDataId(typeId);
    cell->setNum(count, false);
    cell->runAnimation(kRewardGlow, 1, 0, true);
    // The cell is placed in the frame's own coordinates, so it stays centred when the frame is
    // scaled.
    cell->setPosition({frame->contentSize().width / 2, frame->contentSize().height / 2});
    frame->addChild(cell);
    return cell;
}

void addRowBackground(Node* row, Size size) {
    const Ref<engine::NineSliceSprite> back = engine::NineSliceSprite::createWithFrameName(kRowFrame);
    if (!back)
        return;
    back->setAnchor(engine::kAnchorBottomLeft);
    back->setContentSize(size);
    // The negative order draws the background behind the row's other children, whenever they are
    // added.
    row->addChild(back, -1);
}

bool openTipOfTouchedCell(const ItemNode* cell, const engine::Touch& touch) {
    // A cell without an item has no tip to show.
    if (!cell || !cell->isBlaank() || !isTouchOnShownNode(cell->parent(), touch))
        return false;
    // The cell's position is relative to its frame, so the frame has to do the conversion to world
    // space.
    openItemTip_32(cell->parent()->toWorldSpace(cell->position()), cell->getDataId());
    return true;
}

void ClaimBox::addTo(Node* row, float rowWidth, std::function<void()> onClaim) {
    const Ref<Node> box = Node::create();
    box->setPosition({rowWidth - kBoxFromRight.x, kBoxFromRight.y});
    const Ref<engine::Button> button =
        createControlButton(reward_texts::kClaim, kClaimFrame, kClaimFrame, kClaimDisabledFrame);
    setBtnTitleFontSize(button, kClaimTitleSize);
    button->setTitleColor(kClaimTitle);
    button->setTitleColor(engine::ControlState::Disabled, kClaimDisabledTitle);
    button->setPosition({0, kStateBelowButton});
    button->setOnClick([claim = std::move(onClaim)](Node*) { claim(); });
    box->addChild(button);
    const Ref<MarkupLabel> label = MarkupLabel::create(reward_texts::kCannotClaimYet, kStateTextSize, kRowText);
    label->setScale(kRowTextScale);
    box->addChild(label);
    row->addChild(box);
    // These are plain pointers into the row's node tree, so they must not be used after the row is
    // gone.
    button_ = button;
    label_ = label;
}

void ClaimBox::show(bool enabled, const std::string& text, Color color) {
    setBtnEnabled(button_, enabled);
    if (label_) {
        label_->setString(text);
        label_->setColor(color);
    }
}
