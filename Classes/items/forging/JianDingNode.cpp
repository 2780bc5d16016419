/*
 * Pairs a piece of equipment with a material, checks that they fit, asks the inventory to identify
 * the piece and writes its identified attributes as a markup table. getItemEnd sends a drop to
 * dropEquipment or dropMaterial, while onDoubleClicked picks the slot from the item's type and
 * makes its own checks. Accepted items change equipmentSerial_ or materialSerial_ and are redrawn
 * by updateUi; after that the button is set by whether a material is present. The guide hears of
 * accepted drops and of the server's answer, but not of double clicks.
 */
#include "items/forging/JianDingNode.h"
#include "items/forging/ForgingGuide.h"

#include "items/cells/ItemNode.h"
#include "items/forging/ForgingTexts.h"
#include "ui/WindowKit.h"

using namespace forging_texts;

namespace {

constexpr auto kSoundMaterial = "UISound/jiandingcailiao";
constexpr auto kSoundIdentified = "UISound/zhuangbeijianding";
constexpr auto kEffectIdentified = "jiandingtexiao";

/// Any identify level will do for this material, as long as the equipment has a quality.
constexpr ItemTypeId kTypeUniversalMaterial = 1200019;
/// While the guide leads through this quest, only worn equipment can be identified.
constexpr uint16_t kQuestIdentifyWorn = 109;
/// The guide's quest that begins again when there is more to identify.
constexpr int kQuestIdentifyMore = 124;
// Tied to the cell width of 50% in the markup; change both together.
constexpr int kColumns = 2;

/// The text that says the material's level is too low, by the level that the equipment needs; 0 for none.
int textForLowLevel(int neededLevel) {
    switch (neededLevel) {
    case 3:
        return kMaterialBelowLevel3;
    case 4:
        return kMaterialBelowLevel4;
    case 5:
        return kMaterialBelowLevel5;
    default:
        return 0;
    }
}

/// Whether the picker's bag list holds a piece of equipment.
bool pickerListsEquipment() {
    const PackageManager* inventory = PackageManager::getInstance();
    // Positions count the worn slots first and the bag list after them. With 12 worn slots and 5
    // listed items, the loop would look at 12 to 16.
    const int end = kEquipSlotCount + inventory->getTempItemConSize();
    for (int position = kEquipSlotCount; position < end; ++position) {
        const f_item* item = inventory->getTempItemConItem(position);
        if (item && isEquipType(item->typeId()))
            return true;
    }
    return false;
}

// Stays silent for a needed level without a text of its own, such as 2 or 6.
void showLowLevel(int neededLevel) {
    if (const int text = textForLowLevel(neededLevel))
        showTipText(text);
}

constexpr auto kTableOpen = "<table width=\"100%\" border=\"0\" frame=\"void\" rules=\"none\" cellpadding=\"0\" "
                            "cellspacing=\"0\" align=\"center\" bordercolor=\"#ffff0000\" bgcolor=\"#80800000\" >";

} // namespace

std::string identifiedAttributesMarkup(const tagEquipSpec& spec) {
    std::string markup = kTableOpen;
    int cells = 0;
    // The base attributes stand first in the array and are passed over; what follows them are the
    // identified ones.
    for (size_t index = tagEquipSpec::kBaseAttributeCount; index < tagEquipSpec::kAttributeCount; ++index) {
        const EquipAttribute entry = spec.attributes[index];
        if (entry.kind == ERoleAttribute::None)
            continue;
        // Rows go by the cells written, not by the index, so an empty attribute leaves no hole.
        // With three attributes, cells 0 and 1 share a row, cell 2 opens the second, and that row
        // is closed after the loop.
        if (cells % kColumns == 0)
            markup += "<tr>";
        // The unary plus promotes a narrow integer to int, so that it would be printed as a number
        // and not as a character.
        markup += fmt::format("<td width=\"50%\" height=\"25\" valign=\"middle\" align=\"left\"><font face=\"font16\" "
                              "color=\"#ffd1a6\">{}</font>\n<font face=\"font16\" color=\"#adff2f\">+{}</font>\n</td>",
                              getEquipAttrString(entry.kind), +entry.value);
        if (++cells % kColumns == 0)
            markup += "</tr>";
    }
    if (cells % kColumns != 0)
        markup += "</tr>";
    // Without any identified attribute this is an empty table, not an empty string.
    return markup + "</table>";
}

std::vector<ePackageItemType> JianDingNode::acceptedKinds() const {
    return {ePackageItemType::Equipment, ePackageItemType::IdentifyMaterial};
}

void JianDingNode::onInit() {
    StrengthenUiNode::onInit();
    // The piece is looked up at the moment of the tap, so the handler need not be set again when
    // the equipment changes.
    onSlotTapped(kTagEquipSlot, [this] { showEquipTipAt(kTagEquipSlot, equipment()); });
    onSlotTapped(kTagMaterialSlot, [this] { tapMaterial(); });
    addCellAt(kTagEquipSlot, kTagEquipCell);
    addCellAt(kTagMaterialSlot, kTagMaterialCell);
    addLabelAt(kTagTextMarker, kTagText, false);
    set_conterEnabled(false);
    updateUi();
}

// Equipment can serve as material too, and it then gets the equipment tip instead of the plain
// item tip.
void JianDingNode::tapMaterial() {
    const f_item* material = inventory().getItem(materialSerial_);
    if (!material)
        return;
    if (const f_equipment* piece = material->asEquipment())
        return showEquipTipAt(kTagMaterialSlot, piece);
    showItemTipAt(kTagMaterialSlot, material);
}

void JianDingNode::set_conterEnabled(bool enabled) {
    setBtnEnabled(child<Button>(kTagButton), enabled);
}

// 0 while no equipment is shown. Callers check for a piece first, so that 0 is not taken for a
// real requirement.
int JianDingNode::identifyLevel() const {
    const f_equipment* shown = equipment();
    return shown ? inventory().getEquipTypeData(shown->typeId()).identifyLevel : 0;
}

void JianDingNode::updateUi() {
    const f_equipment* shown = equipment();
    showCell(childByTag<ItemNode>(kTagEquipCell), shown, false);
    setLabelString(childByTag(kTagText), shown ? identifiedAttributesMarkup(shown->spec()) : std::string());
    showCell(childByTag<ItemNode>(kTagMaterialCell), inventory().getItem(materialSerial_), true);
}

// The button's state follows the material alone, so the equipment is checked here as well.
void JianDingNode::onJiandingBtn() {
    if (hasEquipment() && materialSerial_ != kNoSerial)
        inventory().indentifyEquip(equipmentSerial_, materialSerial_);
}

void JianDingNode::dropEquipment(const f_item& item) {
    // During this quest a piece that is not worn is ignored without a message.
    if (guideTracedQuest() == kQuestIdentifyWorn && !SelectItemUi::getInstance()->isEquipPackItem(item.serial()))
        return;
    if (!isEquipType(item.typeId()) || item.serial() == equipmentSerial_)
        return;
    if (inventory().getItemTypeData(item.typeId()).category != ItemCategory::Forgeable)
        return showTipText(kCannotBeIdentified);
    // The old material was checked against the old piece and may be too low for the new one, so it
    // has to be chosen again.
    materialSerial_ = kNoSerial;
    equipmentSerial_ = item.serial();
    playSound(kSoundPutItem);
    updateUi();
    tellGuide(&ForgingGuide::onJiandingEquipPut);
}

void JianDingNode::dropMaterial(const f_item& item) {
    const f_equipment* shown = equipment();
    if (!shown)
        return showTipText(kNoEquipmentToIdentify);
    // A piece cannot be used up as its own material.
    if (item.serial() == equipmentSerial_)
        return;
    if (item.container() != EICT_Bag)
        return showTipText(kMaterialNotInBag);
    const ItemTypeData& type = inventory().getItemTypeData(item.typeId());
    const int needed = identifyLevel();
    // Two kinds of material part here. Identify materials need the right category and level;
    // forgeable equipment and the universal material also need the shown piece to have a quality
    // above 0.
    if (type.category != ItemCategory::Forgeable && item.typeId() != kTypeUniversalMaterial) {
        if (type.category != ItemCategory::IdentifyMaterial && type.category != ItemCategory::FineIdentifyMaterial)
            return showTipText(kNotAMaterial);
        // For a piece that needs level 4, a level 3 material stops here with the text for level 4,
        // while level 4 or 5 passes.
        if (type.identifyLevel < needed)
            return showLowLevel(needed);
    } else {
        if (shown->get_item_quality() == 0)
            return showTipText(kPlainQualityCannotBeIdentified);
        if (type.identifyLevel < needed)
            return showTipText(kEquipmentMaterialBelowLevel);
    }
    takeMaterial(item);
    tellGuide(&ForgingGuide::onJiandingStuffPut);
}

// Makes no checks of its own; the drop and the double click must both have made theirs before
// calling it.
void JianDingNode::takeMaterial(const f_item& item) {
    materialSerial_ = item.serial();
    playSound(kSoundMaterial);
    updateUi();
}

// Only items dragged from the picker are taken, and a drop beside both slots leaves the button as
// it was.
short JianDingNode::getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) {
    StrengthenUiNode::getItemEnd(touch, result, sourceType, sourceCell);
    const f_item* item = sourceType == EICT_ItemPicker ? pickedItem(sourceCell) : nullptr;
    if (!item)
        return DropDragInterface::kNoCell;
    if (isDropOn(touch, sourceType, kTagEquipSlot))
        dropEquipment(*item);
    else if (isDropOn(touch, sourceType, kTagMaterialSlot))
        dropMaterial(*item);
    else
        return DropDragInterface::kNoCell;
    // Also reached after a refused drop. A newly accepted piece has cleared the material, so the
    // button goes off until another is put in.
    set_conterEnabled(materialSerial_ != kNoSerial);
    return DropDragInterface::kNoCell;
}

// Equipment goes to the equipment slot and anything else is tried as material, so a piece of
// equipment becomes the material only by dragging.
void JianDingNode::onDoubleClicked(short cell) {
    const f_item* item = pickedItem(cell);
    if (!item) {
        showTipText(kNoEquipmentToIdentify);
    } else if (!isEquipType(item->typeId())) {
        // A material that is double clicked before there is equipment is passed over without a
        // message.
        if (const f_equipment* shown = equipment()) {
            const int needed = identifyLevel();
            if (inventory().getItemTypeData(item->typeId()).identifyLevel < needed)
                showLowLevel(needed);
            else if (item->typeId() == kTypeUniversalMaterial && shown->get_item_quality() == 0)
                showTipText(kPlainQualityCannotBeIdentified);
            else
                takeMaterial(*item);
        }
    } else if (inventory().getItemTypeData(item->typeId()).category == ItemCategory::Forgeable) {
        // The material stays, unless it is this very piece.
        if (item->serial() == materialSerial_)
            materialSerial_ = kNoSerial;
        equipmentSerial_ = item->serial();
        playSound(kSoundPutItem);
        updateUi();
    } else {
        showTipText(kCannotBeIdentified);
    }
    set_conterEnabled(materialSerial_ != kNoSerial);
}

void JianDingNode::onServerRet(ItemSerial, bool succeeded) {
    if (!succeeded)
        return tellGuide(&ForgingGuide::onJiandingSuccess);
    playSound(kSoundIdentified);
    // The quest starts over only while the picker's bag list still holds equipment; worn pieces do
    // not count.
    if (guideTracedQuest() == kQuestIdentifyMore && pickerListsEquipment())
        tellGuide(&ForgingGuide::onAcceptQuest, kQuestIdentifyMore);
    else
        tellGuide(&ForgingGuide::onJiandingSuccess);
    if (auto* cell = childByTag<ItemNode>(kTagEquipCell))
        cell->runAnimation(kEffectIdentified, 1, 0, false);
}
