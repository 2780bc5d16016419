/*
 * Builds the VIP window from its layout and keeps it in step with the local player's level. While
 * the layer loads, it creates the bar and the labels, fills the carousel with one item per level
 * and moves the player's own level to the middle; updateDate() then writes the progress and the
 * level. Selecting a level shifts all items together, so item positions, scales and selected_ have
 * to change in one place, set_selectItem(). The window object also holds one registration of the
 * VIP handlers for as long as it exists.
 */
#include "trade/vip/VIPUi.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/tips/TipOpening.h"
#include "text/RichLabel.h"
#include "trade/vip/VIPMgr.h"
#include "trade/vip/VipTexts.h"
#include "ui/WindowKit.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/TouchWidgets.h"
#include "ui/windows/PopupFrame.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace vip_texts;

namespace {

enum Tag : int {
    kTagFrame = 0,
    kTagCarousel = 1,
    kTagProgressText = 2,
    kTagProgressBar = 3,
    kTagLevel = 5,
    kTagPrivileges = 6,
    kTagDescription = 7,
};

// Slot n and its item cell belong together: the sprite has tag n and the cell tag 10 + n, so slot
// 2 goes with cell 12.
enum ItemTag : int {
    kTagFirstSlot = 0,
    kTagTitle = 4,
    kTagHighlight = 5,
    kTagLevelZeroPlace = 6,
    kTagFirstCell = 10,
};

// Levels run from 0 to 10, and level 0 has an item of its own, which makes eleven.
constexpr int kLevelCount = VIPMgr::kTopLevel + 1;
constexpr int kRewardSlots = 4;
/// The carousel shows five levels at a time.
constexpr float kLevelsInView = 5;
constexpr float kSelectedScale = 1.0F;
constexpr float kShrunkScale = 0.6F;
/// Only the level in the middle, at full size, opens tips.
constexpr float kFullSize = 0.99F;
/// The texts of the two panels are laid out a little wider and then drawn smaller.
constexpr float kPanelTextWidening = 1.14F;
constexpr float kPanelTextScale = 0.875F;
constexpr int kZRaised = 1;

constexpr auto kFrameLevelZero = "vipui_0des";
constexpr auto kRewardEffect = "zidongshifang";
constexpr auto kTextColor = "#ffffff";
constexpr auto kTextFaceSize = "14";

int localVipLevel() {
    const LocalPlayer* player = localPlayer();
    return player ? player->getVIPLevel() : 0;
}

/// A label for the text of a panel, hanging from the panel's top left corner.
engine::RichLabel* addPanelText(Node* panel, int tag = engine::kNoTag) {
    // Callers may pass the result of a child lookup directly; a panel that the layout lacks just
    // gets no label.
    if (!panel)
        return nullptr;
    const Size size = panel->contentSize();
    // A panel 200 wide gives a layout width of 228, which the scale of 0.875 draws at 199.5, so
    // the lines still fit the panel.
    const auto label = engine::RichLabel::create({}, {size.width * kPanelTextWidening, size.height});
    label->setAnchor({0, 1});
    label->setPosition({0, size.height});
    label->setScale(kPanelTextScale);
    panel->addChild(label, 0, tag);
    // The local Ref ends here, so the pointer is good only while the panel keeps the label as its
    // child.
    return label.get();
}

} // namespace

/// One level of the carousel: its title and its four rewards, or at level 0 a picture.
class VIPItem : public UiNode {
public:
    static Ref<VIPItem> createItem() { return loadLayout<VIPItem, TouchSprite>("VIPitemui"); }

    void onNodeLoaded() override {
        for (int slot = 0; slot < kRewardSlots; ++slot) {
            auto* sprite = child<TouchSprite>(kTagFirstSlot + slot);
            // A slot that the layout lacks gets no cell either, which is why set_item() and
            // onTouch() check for the cell again.
            if (!sprite)
                continue;
            sprite->touchSignal.connect(this, [this](TouchSprite* touched, bool flag) { onTouch(touched, flag); });
            ItemNode::addAt(sprite, kTagFirstCell + slot);
        }
    }

    // Fills the item once, after loading. Level 0 has no rewards to show, so its slots are hidden
    // and a picture takes the position of the placeholder node. The loop is bounded by both the
    // row and the slots, since the default row for a missing level has an empty reward list.
    void set_data(const vip_proto& row) {
        row_ = row;
        set_levels(row_.vipLevel);
        if (row_.vipLevel != 0) {
            for (int slot = 0; slot < static_cast<int>(row_.rewards.size()) && slot < kRewardSlots; ++slot)
                set_item(static_cast<int>(row_.rewards[slot].typeId), kTagFirstCell + slot, row_.rewards[slot].count);
            return;
        }
        for (int slot = 0; slot < kRewardSlots; ++slot)
            setNodeVisible(findChild(this, {kTagFirstSlot + slot}), false);
        if (Node* place = child(kTagLevelZeroPlace)) {
            const Ref<Sprite> picture = Sprite::createWithFrameName(kFrameLevelZero);
            picture->setPosition(place->position());
            addChild(picture);
        }
    }

    void set_levels(int level) {
        std::string title = fmt::format("{}{}", kVip, level);
        if (level != 0)
            title += kLevelRewards;
        setLabelString(child(kTagTitle), title);
    }

    void set_item(int typeId, int cellTag, int count) {
        // Only tags 10 to 13 are cells; the lower ones belong to the slots, the title, the
        // highlight and the placeholder.
        if (!ensure(cellTag >= kTagFirstCell && cellTag < kTagFirstCell + kRewardSlots))
            return;
        auto* cell = child<ItemNode>(cellTag);
        if (!cell)
            return;
        // The cell is blanked first, so that nothing of an earlier item remains under the new one.
        cell->setBlank();
        cell->setDataId(static_cast<ItemTypeId>(typeId));
        cell->setNum(count, false);
        cell->runAnimation(kRewardEffect, 1, 0, true);
    }

    // The scale is more than looks: onTouch() reads it to tell whether this level is the selected
    // one.
    void set_select(bool selected) {
        setScale(selected ? kSelectedScale : kShrunkScale);
        setNodeVisible(findChild(this, {kTagHighlight}), selected);
    }

    void onTouch(TouchSprite* sprite, bool) {
        // The selected item has scale 1.0 and passes; the others have 0.6 and ignore the touch.
        if (scaleX() < kFullSize || !sprite)
            return;
        const int slot = sprite->tag();
        if (slot < kTagFirstSlot || slot >= kTagFirstSlot + kRewardSlots)
            return;
        const auto* cell = dynamic_cast<ItemNode*>(findChild(this, {kTagFirstCell + slot}));
        // The cell's position is in its parent's space, so the parent converts it to the place on
        // screen where the tip opens.
        if (cell && cell->isBlaank()) // true while it shows an item
            openItemTip_32(cell->parent()->toWorldSpace(cell->position()), cell->getDataId());
    }

private:
    vip_proto row_;
};

class VIPUILayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onChongZhiBtn", &VIPUILayer::onChongZhiBtn},
                {"onTopBtn", &VIPUILayer::onTopBtn},
                {"onDowBtn", &VIPUILayer::onDowBtn},
                {"onDesBtn", &VIPUILayer::onDesBtn}};
    }

    void onNodeLoaded() override {
        // No level is selected yet. With 0 here, set_selectItem(0) would return early and level 0
        // would never be centred.
        selected_ = -1;
        centerOnScreen();
        frame_ = child<util2ui>(kTagFrame);
        if (frame_)
            frame_->set_uiTage(kUiVip);
        if (auto* barSprite = child<Sprite>(kTagProgressBar)) {
            bar_.initWithSprite(barSprite, /*forward=*/true, /*withLabel=*/true);
            bar_.addToParent(this);
        }
        if (Node* holder = child(kTagProgressText)) {
            progressText_ = engine::RichLabel::create();
            progressText_->setAnchor({0.5F, 0.5F});
            progressText_->setPosition((holder->contentSize() * 0.5F).toVec2());
            holder->addChild(progressText_);
        }
        if (Node* privileges = child(kTagPrivileges)) {
            // The panel starts hidden and is raised above its siblings, so that it covers them
            // when onDesBtn() shows it.
            privileges->setVisible(false);
            privileges->setZOrder(kZRaised);
            if (engine::RichLabel* text = addPanelText(privileges))
                text->setMarkup(quib::createHtmlLabelString(uiText(kPrivileges), kTextFaceSize, kTextColor));
        }
        // Tag 0 is what set_desText() looks for later, so the label must exist before the first
        // selection.
        addPanelText(child(kTagDescription), 0);
        fillCarousel();
        // The items have to be in the carousel by now, because the selection moves them. The level
        // is clamped because set_selectItem() refuses anything outside 0 to 10, while the server's
        // level is an unbounded byte: 12 would select level 10.
        set_selectItem(std::clamp(localVipLevel(), 0, VIPMgr::kTopLevel));
        setAllChildernButtonPriority(this, kTouchWindowButton);
        swallowTouches();
        coverResidentUi();
    }

    void updateDate() {
        int current = 0;
        int needed = 0;
        VIPMgr::getInstance()->getCurrentVipProgress(current, needed);
        // Progress below 1 is drawn as 1, so a player who has just reached a level does not see a
        // bar at zero. The text in set_VIPLevelsText() uses the real value.
        set_VIPEXP(std::max(current, 1), needed);
        set_VIPLevels(localVipLevel());
        set_VIPLevelsText();
    }

    /// A maximum of 0 or less, as between two levels that the table lacks, draws an empty bar.
    void set_VIPEXP(int current, int needed) { bar_.setProgress(current, needed); }

    void set_VIPLevels(int level) { setLabelString(child(kTagLevel), fmt::format("{}{}", kVip, level)); }

    void set_VIPLevelsText() {
        if (!progressText_)
            return;
        const int level = localVipLevel();
        std::string text;
        if (level == VIPMgr::kTopLevel) {
            text = uiText(kTopLevelReached);
        } else {
            int current = 0;
            int needed = 0;
            VIPMgr::getInstance()->getCurrentVipProgress(current, needed);
            // "**" first, since "*" would also match its first half.
            text = replaceStr(uiText(kToNextLevel), "**", int64_t{needed} - current);
            text = replaceStr(text, "*", level + 1);
        }
        progressText_->setMarkup(quib::createHtmlLabelString(text, kTextFaceSize, kTextColor));
    }

    void set_selectItem(int level) {
        if (level == selected_)
            return;
        if (!ensure(level >= 0 && level < kLevelCount))
            return;
        Node* carousel = child(kTagCarousel);
        Node* chosen = findChild(carousel, {level});
        if (!carousel || !chosen)
            return;
        // The shift is measured from where the items stand now, so it works from any earlier
        // selection. In a carousel 500 wide, level 4 starts at x 450: the shift is -200, level 4
        // lands at 250 and level 3 at 150. Choosing level 3 next shifts everything by 100.
        const float shift = carousel->contentSize().width * 0.5F - chosen->position().x;
        for (int other = 0; other < kLevelCount; ++other) {
            auto* item = dynamic_cast<VIPItem*>(findChild(carousel, {other}));
            if (!item)
                continue;
            item->setPositionX(item->position().x + shift);
            item->setZOrder(other == level ? kZRaised : 0);
            item->set_select(other == level);
        }
        set_desText(level);
        // Set only after the items have moved; a call that returned early leaves the old selection
        // and can be repeated.
        selected_ = level;
    }

    void set_desText(int level) {
        if (!ensure(level >= 0 && level < kLevelCount))
            return;
        auto* label = dynamic_cast<engine::RichLabel*>(findChild(child(kTagDescription), {0}));
        if (label)
            label->setMarkup(quib::createHtmlLabelString(uiText(VIPMgr::getInstance()->getVipData(level).description),
                                                         kTextFaceSize, kTextColor));
    }

    int selectedLevel() const { return selected_; }

private:
    void fillCarousel() {
        Node* carousel = child(kTagCarousel);
        if (!carousel)
            return;
        const Size size = carousel->contentSize();
        for (int level = 0; level < kLevelCount; ++level) {
            const vip_proto row = VIPMgr::getInstance()->getVipData(level);
            const Ref<VIPItem> item = VIPItem::createItem();
            if (!item) {
                // A failed item leaves a gap, and the other levels keep their places because
                // positions follow from the level. set_selectItem() skips the gap and can't choose
                // it.
                logError("onNodeLoaded: no VIP item for level {}", level);
                continue;
            }
            item->set_data(row);
            // Each level takes a fifth of the width and sits in the middle of its share: at width
            // 500, level 0 is at 50, level 1 at 150 and level 10 at 1050, outside the view until a
            // selection shifts it in.
            item->setPosition(
                {level * size.width / kLevelsInView + size.width / (2 * kLevelsInView), size.height * 0.5F});
            item->set_select(false);
            // The child's tag is the level itself, by which set_selectItem() finds it.
            carousel->addChild(item, 0, level);
        }
    }

    bool ccTouchBegan(const Touch& touch) override {
        Node* privileges = child(kTagPrivileges);
        // A touch outside the open privileges panel closes it and still goes on to the frame,
        // whose answer decides whether this layer claims the touch.
        if (privileges && privileges->isVisible() && !isTouchOnNodeContent(privileges, touch))
            privileges->setVisible(false);
        return frame_ && frame_->onTouch(touch);
    }

    // Stops at level 0, as onDowBtn() stops at the top level; the carousel does not wrap around.
    void onTopBtn() {
        if (selected_ > 0)
            set_selectItem(selected_ - 1);
    }

    void onDowBtn() {
        if (selected_ < VIPMgr::kTopLevel)
            set_selectItem(selected_ + 1);
    }

    void onDesBtn() {
        if (Node* privileges = child(kTagPrivileges))
            privileges->setVisible(!privileges->isVisible());
    }

    void onChongZhiBtn() {
        // This window closes before the recharge page opens. Nothing after this call uses a
        // member, so it does not matter whether the layer outlives it.
        UiMgr::getInstance()->closeUi(kUiVip);
        UiMgr::getInstance()->openUi(kUiStoreRecharge);
        playSound(kSoundConfirm);
    }

    int selected_ = -1;
    util2ui* frame_ = nullptr;
    ProgressBar bar_;
    Ref<engine::RichLabel> progressText_;
};

VIPUi::VIPUi() {
    VIPMgr::getInstance()->Init();
}

VIPUi::~VIPUi() {
    // Takes back the registration made in the constructor; the two calls have to stay paired.
    VIPMgr::getInstance()->Destroy();
}

Ref<Node> VIPUi::openUi() {
    playSound(kSoundWindowOpen);
    const Ref<VIPUILayer> root = loadLayout<VIPUILayer, VIPItem>("VIPui");
    // Loading has already created the bar and labels that this fills. Without a layout the null
    // root is returned as it is.
    if (root)
        root->updateDate();
    return root;
}

void VIPUi::updateDate() {
    tellLayer(&VIPUILayer::updateDate);
}
