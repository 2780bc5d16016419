/*
 * Shows another player's equipment and values as RemoteRoleStateMgr holds them. openUi() builds
 * the window without a player; setPlayerId() ties it to one, and updataEquip() and updataAttr()
 * then fill it, but only when called with that player's id. The id is kept in the layer, so it
 * goes when the layer does. Slots, cells and labels are looked up by tag inside the panel, which
 * Xinit() therefore has to find first.
 */
#include "items/character/RoleLookUi.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/character/CharacterCard.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "items/tips/TipOpening.h"
#include "ui/WindowKit.h"
#include "ui/text/CommonTexts.h"
#include "world/roles/ClassNames.h"

namespace {

enum LayerTag : int { kTagPanel, kTagCloseButton };

enum PanelTag : int {
    kTagPortrait,
    kTagName,
    kTagClass,
    kTagLevel,
    kTagFirstValue,
    kTagExtraValue = 21,
    // A slot's placeholder and its cell lie 100 tags apart: slot 3 has 103 and 203.
    kTagFirstSlot = 100,
    kTagFirstCell = 200,
    kTagFigure = 500,
    kTagRebirthMark = 1001,
};

/// From kTagFirstValue on.
constexpr RemoteValue kShownValues[] = {
    kRemoteStrength,   kRemoteAgility,   kRemoteSpirit,       kRemotePhysique,     kRemoteHpRecovery,
    kRemoteMpRecovery, kRemoteHit,       kRemoteDodge,        kRemoteAttackSpeed,  kRemoteSpellSpeed,
    kRemoteCritical,   kRemoteToughness, kRemoteOuterDefense, kRemoteInnerDefense, kRemoteSpeed,
};

/// From quality 1 on.
constexpr Color kQualityColors[] = {{0, 255, 58}, {28, 134, 238}, {154, 50, 205}, {253, 125, 0}};

const tagEquipViewInfo* inspectedAt(int slot) {
    return RemoteRoleStateMgr::getInstance()->GetEquipInfoByIndex(EEquipPos{slot});
}

void showEquipment(ItemNode& cell, const tagEquipViewInfo* equipment) {
    // The marks of the previous piece go first, because the star effect and the quality frame
    // below are only ever added.
    cell.clearMarks();
    if (!equipment) {
        cell.setBlank();
        return;
    }
    cell.initWithItem(equipment);
    showStarEffect(cell, equipment->starLevel);
    // clearMarks() has already hidden the frame, so quality 0 needs nothing more.
    if (equipment->quality == 0)
        return;
    // The highest qualities have no frame of their own here, only its size.
    if (equipment->quality <= std::size(kQualityColors)) {
        cell.setQualityBox("mainui_waik");
        // Quality 1 takes the first colour and quality 4 the last.
        cell.setQualityBoxColcr(kQualityColors[equipment->quality - 1]);
    }
    cell.setQualityBoxScale(kWornQualityBoxScale);
}

/// The label takes the placeholder's place and tag.
void replaceByRichLabel(Node* placeholder) {
    if (!placeholder)
        return;
    const Ref<RichLabel> label = RichLabel::create();
    label->setAnchor(engine::kAnchorMiddleLeft);
    label->setPosition(placeholder->position());
    // Place, order and tag are read while the placeholder is still in the tree, since removing it
    // may free it. With the same tag, the label is what later lookups find.
    placeholder->parent()->addChild(label, placeholder->zOrder(), placeholder->tag());
    placeholder->removeFromParent();
}

} // namespace

class RoleLookUiLayer : public UiLayer {
public:
    RoleId get_roleid() const { return roleId_; }
    void set_roleid(RoleId roleId) { roleId_ = roleId; }

    void Xinit() {
        centerOnScreen();
        panel_ = child(kTagPanel);
        // Each cell is added next to its placeholder, so part() finds it in the panel too. The
        // placeholders stay, as ccTouchBegan() tests touches against them. A slot without a
        // placeholder gets no cell.
        for (int slot = 0; slot < kEquipSlotCount; ++slot)
            ItemNode::addAt(part(kTagFirstSlot + slot), kTagFirstCell + slot);
        replaceByRichLabel(part(kTagName));
        // The range also takes in tags 19 and 20, to which updataAttr() writes nothing; a tag
        // without a node is skipped.
        for (int tag = kTagFirstValue; tag <= kTagExtraValue; ++tag)
            replaceByRichLabel(part(tag));
        if (auto* closeButton = child<Button>(kTagCloseButton))
            closeButton->setOnClick([](Node*) { RoleLookUi::close(); });
        makeModal(kTouchDragDrop, kTouchWindowButton);
        coverResidentUi();
    }

    void updataEquip() {
        for (int slot = 0; slot < kEquipSlotCount; ++slot) {
            if (auto* cell = part<ItemNode>(kTagFirstCell + slot))
                showEquipment(*cell, inspectedAt(slot));
        }
    }

    void updataAttr() {
        const tagRoleInfo& role = RemoteRoleStateMgr::getInstance()->getRoleInfo();
        const bool reborn = role.rebirthLevel > 0;
        setname(role.name, reborn);
        setLabelString(part(kTagClass), classText(role.roleClass));
        // For a reborn player the rebirth level takes the place of the ordinary one.
        setLabelString(part(kTagLevel), reborn ? role.rebirthLevel : role.level);
        showFigure(part<Sprite>(kTagFigure), role.sex);
        showPortrait(part<Sprite>(kTagPortrait), role.roleClass, role.sex, reborn);

        const auto showValue = [&](int tag, int value) {
            // "#009ada" is kRebornColor written in hex (0, 154, 218), so the two have to change
            // together.
            setLabelString(part(tag), quib::getHLStr_N2(value, kFontSmall, reborn ? "#009ada" : "#ffffff"));
        };
        // The fifteen values go to tags 4 to 18 in the order of kShownValues, which must therefore
        // match the order of the labels in the layout.
        for (int i = 0; i < std::ssize(kShownValues); ++i)
            showValue(kTagFirstValue + i, role.values[kShownValues[i]]);
        showValue(kTagExtraValue, role.extraValue);
    }

    // Opens the tip as soon as a filled slot is touched, without waiting for the release, and
    // claims the touch wherever it lands.
    bool ccTouchBegan(const Touch& touch) override {
        for (int slot = 0; slot < kEquipSlotCount; ++slot) {
            const Node* place = part(kTagFirstSlot + slot);
            const tagEquipViewInfo* equipment = inspectedAt(slot);
            if (isTouchOnNodeContent(place, touch) && equipment && isEquipType(equipment->typeId))
                openInspectedTip(panel_->toWorldSpace(place->position()), *equipment);
        }
        return true;
    }

private:
    template <class T = Node>
    T* part(int tag) const {
        return childOf<T>(panel_, tag);
    }

    void setname(const std::string& name, bool reborn) {
        if (reborn)
            showRebirthMark(part(kTagRebirthMark), part(kTagName));
        // The label reads markup, so the name is escaped to appear as the player wrote it.
        setLabelString(part(kTagName), escapeMarkup(name));
    }

    RoleId roleId_ = 0;
    Node* panel_ = nullptr;
};

Ref<Node> RoleLookUi::openUi() {
    const Ref<RoleLookUiLayer> built = loadLayout<RoleLookUiLayer>("rolelookui");
    if (built)
        built->Xinit();
    return built;
}

RoleId RoleLookUi::getPlayerId() const {
    return layer() ? layer()->get_roleid() : 0;
}

void RoleLookUi::setPlayerId(RoleId roleId) {
    // Only a window that has no player yet accepts one; a later id is dropped.
    if (getPlayerId() == 0)
        tellLayer(&RoleLookUiLayer::set_roleid, roleId);
}

void RoleLookUi::updataEquip(RoleId roleId) {
    if (roleId == getPlayerId())
        tellLayer(&RoleLookUiLayer::updataEquip);
}

void RoleLookUi::updataAttr(RoleId roleId) {
    if (roleId == getPlayerId())
        tellLayer(&RoleLookUiLayer::updataAttr);
}

// The id has to be set first, because both updates compare against it. If the window already shows
// player 7, a call with 9 changes nothing: the id is refused and both updates then ignore 9.
void RoleLookUi::setPlayerId_2(RoleId roleId) {
    setPlayerId(roleId);
    updataEquip(roleId);
    updataAttr(roleId);
}
