/*
 * Builds the dialog for giving flowers and hands the chosen gift to SocialMgr. Loading the layer
 * puts a flower cell on each placeholder found in the frame; setRoleId() must follow the opening,
 * because it supplies the recipient, the name and the number of flowers in the bag. A touch
 * becomes a gift index, which stays selected until another slot is touched, and the send button
 * closes the dialog before the gift goes out.
 */
#include "social/friends/SonghuaUi.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "social/friends/SocialMgr.h"
#include "ui/WindowKit.h"
#include "world/roles/names/NameMgr2.h"

#include <array>

namespace {

enum LayerTag : int { kTagFrame };
// Slots 6 to 8 mark the places, and the cells built on them get the tags 15 to 17: gift 2 pairs
// slot 8 with cell 17.
enum FrameTag : int { kTagName = 2, kTagDescription = 3, kTagFirstSlot = 6, kTagFirstCell = 15 };

constexpr ItemTypeId kFlower = 1400027;
constexpr std::array kGiftCounts{1, 9, 99};
constexpr int kNoGift = -1;
/// A touch picks the slot whose point lies within this square around it.
constexpr float kPickSize = 60;
constexpr int kZCell = 1;
constexpr int kZMarker = 2;
/// "***" is the number of flowers in the bag.
constexpr int kTextFlowersOwned = 49;

std::string cachedName(RoleId id) {
    std::string name;
    NameMgr2::getInstance()->queryName(id, name);
    return name;
}

} // namespace

class SonghuaUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", [] { SonghuaUi::close(); }},
                {"onSendBtnPressed", &SonghuaUiLayer::onSendBtnPressed}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        selected_ = kNoGift;
        frame_ = child<Sprite>(kTagFrame);
        // Without a frame the setup ends here: marker_ stays null, which setSelectIndex() allows
        // for.
        if (!frame_)
            return;
        for (size_t gift = 0; gift < kGiftCounts.size(); ++gift) {
            Node* placeholder = childOf(frame_, kTagFirstSlot + static_cast<int>(gift));
            if (!placeholder)
                continue;
            Ref<ItemNode> cell = ItemNode::create();
            cell->setPosition(placeholder->position());
            cell->setDataId(kFlower);
            cell->setNum(kGiftCounts[gift], true);
            frame_->addChild(cell, kZCell, kTagFirstCell + static_cast<int>(gift));
            slots_[gift] = placeholder->position();
        }
        marker_ = Sprite::createWithFrameName(PackageManager::getSelectFrameName());
        marker_->setVisible(false);
        frame_->addChild(marker_, kZMarker);
        makeModal(kTouchDialog, kTouchDialog);
    }

    // The bag is counted here only, so flowers gained while the dialog is open do not show until
    // this runs again.
    void setRoleId(RoleId id) {
        recipient_ = id;
        setUserName(cachedName(id));
        setDesc(PackageManager::getInstance()->getItemNumber(EItemConType::EICT_Bag, kFlower));
    }

    void setUserName(const std::string& name) { setLabelString(childOf(frame_, kTagName), name); }

    void setDesc(int count) {
        setLabelString(childOf(frame_, kTagDescription), replaceStr(uiText(kTextFlowersOwned), "***", count));
    }

    ItemNode* getItemNode(int gift) const { return childOf<ItemNode>(frame_, kTagFirstCell + gift); }

    // Offsets of up to 30 on both axes count: a slot at x 100 takes touches from 70 to 130. Where
    // two squares overlap, the lower index wins.
    int getIndexUnderPoint(Vec2 point) const {
        for (size_t gift = 0; gift < slots_.size(); ++gift) {
            if (std::abs(point.x - slots_[gift].x) <= kPickSize / 2 &&
                std::abs(point.y - slots_[gift].y) <= kPickSize / 2)
                return static_cast<int>(gift);
        }
        return kNoGift;
    }

    // Ignores kNoGift, so a touch on the frame between the slots keeps the earlier choice.
    void setSelectIndex(int gift) {
        if (gift < 0 || gift >= static_cast<int>(kGiftCounts.size()))
            return;
        selected_ = gift;
        if (marker_) {
            marker_->setPosition(slots_[gift]);
            marker_->setVisible(true);
        }
    }

    int selectedGift() const { return selected_; }

    bool ccTouchBegan(const Touch& touch) override {
        if (frame_ && isTouchOnNodeContent(frame_, touch))
            setSelectIndex(getIndexUnderPoint(frame_->toNodeSpace(touch.location)));
        // The touch is claimed even outside the frame, where it changes no choice.
        return true;
    }

private:
    void onSendBtnPressed() {
        // Closing ends this layer: what the gift needs is copied first.
        const RoleId recipient = recipient_;
        const int gift = selected_;
        SonghuaUi::close();
        // Indexes count from 0 and kinds from 1: index 2, the 99 flowers, goes out as kind 3. With
        // nothing picked, the dialog just closes.
        if (gift != kNoGift)
            SocialMgr::getInstance()->SendFlowers(recipient, cachedName(recipient), static_cast<uint8_t>(gift + 1));
    }

    Sprite* frame_ = nullptr;
    std::array<Vec2, kGiftCounts.size()> slots_{};
    Ref<Sprite> marker_;
    RoleId recipient_ = kNoId;
    int selected_ = kNoGift;
};

Ref<Node> SonghuaUi::openUi() {
    return loadLayout<SonghuaUiLayer>("SonghuaUI");
}

SonghuaUiLayer* SonghuaUi::getUiLayer() {
    return layer();
}

void SonghuaUi::setRoleId(RoleId id) {
    tellLayer(&SonghuaUiLayer::setRoleId, id);
}
