// The rows in the middle of the equipment tip: binding, attributes, gems and the set of runes.
#pragma once

#include "items/tips/EquipTipData.h"
#include "ui/lists/VerticalList.h"

#include <optional>
#include <span>

/// A row of "Fanwen".
struct RuneSet {
    static std::optional<RuneSet> formedBy(const std::vector<ItemTypeId>& runeIds);

    std::string name;
    std::vector<std::string> effects;
};

class EquipTipAttrItem : public ListItem {
public:
    enum class eItemType { Separator, Base, Identified, Bound, Runes, RuneEffect, Gem };

    static constexpr float kWidth = 263;

    explicit EquipTipAttrItem(eItemType kind);

    Size getContentSize() const override;

    /// Adds an entry with the marker and colour of the row's kind. A row has room for two.
    void pushData(const std::string& text);
    void pushGem(ItemTypeId gem);
    /// Shows the first three.
    void pushRunes(std::span<const ItemTypeId> runeIds);

private:
    void addData(const std::string& markerFrame, const std::string& text, Color color);
    Sprite* addPicture(const std::string& frameName, Vec2 position);

    eItemType kind_;
    int entries_ = 0;
};

/// Replaces the rows of the list and lays them out.
void fillEquipTipRows(VerticalList<EquipTipAttrItem>& list, const EquipTipData& data,
                      const std::optional<RuneSet>& set);
