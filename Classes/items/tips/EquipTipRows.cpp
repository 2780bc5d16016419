/*
 * Builds the rows of the equipment tip from an EquipTipData and an optional rune set.
 * fillEquipTipRows creates the rows in display order, and each row draws its own pictures and
 * labels through pushData, pushGem or pushRunes, according to its kind. Within a row y runs down
 * from 0 at the top edge, so contents sit at negative heights that must agree with getContentSize.
 * RuneSet::formedBy finds the set beforehand, and its result is passed in.
 */
#include "items/tips/EquipTipRows.h"

#include "foundation/db/Query.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/TextUtil.h"
#include "items/inventory/PackageManager.h"
#include "render/Sprite.h"
#include "ui/text/MarkupLabel.h"

using Kind = EquipTipAttrItem::eItemType;
using Rows = VerticalList<EquipTipAttrItem>;

namespace {

constexpr int kTextBound = 10033;

constexpr float kSeparatorHeight = 10;
constexpr float kRunesHeight = 22;
constexpr float kEntryHeight = 25;
constexpr int kEntriesPerRow = 2;
// Half of the row's 263, so the second entry starts at 131.5.
constexpr float kEntryWidth = EquipTipAttrItem::kWidth / kEntriesPerRow;
constexpr float kMarkerX = 15;
constexpr float kMarkerSize = 10;
constexpr float kTextX = 20;
constexpr float kTextWidth = 240;
constexpr float kTextScale = 0.75F;
// The length of this array is also the limit on how many icons a row shows.
constexpr float kRuneXs[] = {20, 50, 80};
constexpr float kRuneScale = 0.6F;

constexpr Color kBaseColor{72, 110, 218};
constexpr Color kIdentifiedColor{237, 217, 113};
constexpr Color kNoteColor{82, 201, 65};
// Its icon marks each line of effect, whichever runes form the set.
constexpr ItemTypeId kTypeMarkingRuneEffects = 4001001;

struct AttributeName {
    ERoleAttribute kind;
    int textId;
};
// Attack and physical defence are absent because they go into the main value. MaxLife and Life
// share one text.
constexpr AttributeName kAttributeNames[] = {
    {ERoleAttribute::MaxLife, 10014},   {ERoleAttribute::Life, 10014},
    {ERoleAttribute::MaxMana, 10030},   {ERoleAttribute::MagicDefence, 10026},
    {ERoleAttribute::Hit, 10013},       {ERoleAttribute::Dodge, 10021},
    {ERoleAttribute::Critical, 10027},  {ERoleAttribute::CriticalResistance, 10028},
    {ERoleAttribute::Mana, 10032},      {ERoleAttribute::LifeRegeneration, 10031},
    {ERoleAttribute::WalkSpeed, 10029}, {ERoleAttribute::AttackSpeed, 10022},
    {ERoleAttribute::Toughness, 10023},
};

/// The last two digits of a gem's type id are its level, and those before them its kind.
constexpr ItemTypeId kGemLevels = 100;

struct GemKind {
    ItemTypeId kind;
    int textId;
    Color color;
};
// Matched against the type id without its last two digits: 3000205 is kind 30002 at level 5.
constexpr GemKind kGemKinds[] = {
    {30001, 10017, {255, 0, 0}},
    {30002, 10018, {0, 255, 0}},
    {30003, 10019, {0, 0, 255}},
    {30004, 10020, {255, 255, 0}},
};

// Level 1 gives 1, and each further level adds 3: level 2 gives 4, level 5 gives 13.
int gemValue(ItemTypeId gem) {
    return 3 * static_cast<int>(gem % kGemLevels) - 2;
}

std::string iconOf(ItemTypeId typeId) {
    return PackageManager::getInstance()->getIconFrameName(typeId);
}

// The braces and the unary plus make copies, since a reference to a field of a packed struct may
// be misaligned. A kind without a name shows just its number.
std::string describe(EquipAttribute attribute) {
    const auto name = std::ranges::find(kAttributeNames, ERoleAttribute{attribute.kind}, &AttributeName::kind);
    return fmt::format("+{}{}", +attribute.value, name == std::end(kAttributeNames) ? "" : uiText(name->textId));
}

// The separator depends on there being attributes, so that an empty group leaves no doubled line.
void addAttributes(Rows& list, Kind kind, const std::vector<EquipAttribute>& attributes) {
    if (!attributes.empty())
        list.emplaceItem(Kind::Separator);
    for (const EquipAttribute attribute : attributes)
        list.emplaceItem(kind)->pushData(describe(attribute));
}

// Takes its own copy of the list, because the runes are erased from it while the caller still
// needs them for the set.
void addGems(Rows& list, std::vector<ItemTypeId> inlaid) {
    std::erase_if(inlaid, isSetRune);
    if (!inlaid.empty())
        list.emplaceItem(Kind::Separator);
    for (const ItemTypeId gem : inlaid)
        list.emplaceItem(Kind::Gem)->pushGem(gem);
}

} // namespace

// Yields nothing both when no set rune is inlaid, which skips the query, and when the table has no
// row for the key. The description is cut at each semicolon into separate effects.
std::optional<RuneSet> RuneSet::formedBy(const std::vector<ItemTypeId>& runeIds) {
    std::optional<RuneSet> set;
    if (const int key = runeSetKey(runeIds); key != 0) {
        for (const Row& row : Query("SELECT * FROM Fanwen WHERE id = ?", key))
            set = {row.text("name"), splitStr(row.text("desc"), ';')};
    }
    return set;
}

EquipTipAttrItem::EquipTipAttrItem(eItemType kind) : kind_(kind) {
    verticalMargin = 0;
    horizontalMargin = 0;
    if (kind == Kind::Separator)
        addPicture("tipui_split", {kWidth / 2, -kSeparatorHeight / 2});
}

Size EquipTipAttrItem::getContentSize() const {
    if (kind_ == Kind::Separator)
        return {kWidth, kSeparatorHeight};
    if (kind_ == Kind::Runes)
        return {kWidth, kRunesHeight};
    return {kWidth, kEntryHeight};
}

// The other kinds ignore the text: gems and runes have their own methods, and a separator is
// complete once constructed.
void EquipTipAttrItem::pushData(const std::string& text) {
    if (kind_ == Kind::Base)
        addData("tipui_base", text, kBaseColor);
    else if (kind_ == Kind::Identified)
        addData("tipui_identigy", text, kIdentifiedColor);
    else if (kind_ == Kind::Bound)
        addData("tipui_lock", text, kNoteColor);
    else if (kind_ == Kind::RuneEffect)
        addData(iconOf(kTypeMarkingRuneEffects), text, kNoteColor);
}

void EquipTipAttrItem::pushGem(ItemTypeId gem) {
    const std::string value = fmt::format("+{}", gemValue(gem));
    const auto kind = std::ranges::find(kGemKinds, gem / kGemLevels, &GemKind::kind);
    // A gem of an unlisted kind still shows its icon and value, in white and without a name.
    if (kind == std::end(kGemKinds))
        addData(iconOf(gem), value, engine::kWhite);
    else
        addData(iconOf(gem), value + uiText(kind->textId), kind->color);
}

void EquipTipAttrItem::pushRunes(std::span<const ItemTypeId> runeIds) {
    for (size_t i = 0; i < std::min(runeIds.size(), std::size(kRuneXs)); ++i) {
        Sprite* icon = addPicture(iconOf(runeIds[i]), {kRuneXs[i], 0});
        // Anchored at the top centre, the icons hang down from the row's upper edge at y 0.
        icon->setAnchor(engine::kAnchorTopCenter);
        icon->setScale(kRuneScale);
    }
}

// Entries fill the row from the left; the count moves on with each one, and a third is refused.
// The second has its marker at 131.5 + 15 = 146.5 and its text at 151.5.
void EquipTipAttrItem::addData(const std::string& markerFrame, const std::string& text, Color color) {
    if (!ensure(entries_ < kEntriesPerRow))
        return;
    const Vec2 start{static_cast<float>(entries_++) * kEntryWidth, -kEntryHeight / 2};

    Sprite* marker = addPicture(markerFrame, start + Vec2(kMarkerX, 0));
    const Size size = marker->contentSize();
    // Shrinks the longer side to 10 but never enlarges: a 40 by 20 icon gets 10 / 40 = 0.25, a 6
    // by 6 one stays at 1. Having 10 among the maxima also rules out dividing by zero.
    marker->setScale(kMarkerSize / std::max({kMarkerSize, size.width, size.height}));

    const auto label =
        MarkupLabel::createWithFontDefinition(text, {kFontNormal, TextAlign::Left, {kTextWidth, 0}, color});
    label->setScale(kTextScale);
    label->setAnchor(engine::kAnchorMiddleLeft);
    label->setPosition(start + Vec2(kTextX, 0));
    node()->addChild(label);
}

// The row's node keeps the sprite once the local Ref is gone, so the returned pointer is good only
// while the sprite stays attached.
Sprite* EquipTipAttrItem::addPicture(const std::string& frameName, Vec2 position) {
    const Ref<Sprite> picture = Sprite::create();
    picture->setFrameName(frameName);
    picture->setPosition(position);
    node()->addChild(picture);
    return picture;
}

// Clearing first lets the same list be filled again for another item. The closing separator is
// added even when nothing else is, and the layout is updated last so that it covers all the new
// rows.
void fillEquipTipRows(Rows& list, const EquipTipData& data, const std::optional<RuneSet>& set) {
    list.clear();
    if (data.bound) {
        list.emplaceItem(Kind::Separator);
        list.emplaceItem(Kind::Bound)->pushData(uiText(kTextBound));
    }
    addAttributes(list, Kind::Base, data.baseAttributes);
    addAttributes(list, Kind::Identified, data.identifiedAttributes);
    addGems(list, data.runeIds);
    if (set) {
        list.emplaceItem(Kind::Separator);
        list.emplaceItem(Kind::Runes)->pushRunes(data.runeIds);
        for (const std::string& effect : set->effects)
            list.emplaceItem(Kind::RuneEffect)->pushData(effect);
    }
    list.emplaceItem(Kind::Separator);
    list.updateDisplay();
}
