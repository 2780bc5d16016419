// The item cells of a recharge reward frame: one at each of the layout's placeholders, a selection rectangle, and the
// rewards of a tier shown in a row of them.
#pragma once

#include "foundation/EngineNames.h"

#include <string>
#include <vector>

class ItemNode;
struct ChargeInfo;

/// A member of its frame, which it keeps no reference to beyond the frame's own life.
class RewardCells {
public:
    /// The side of the square around a place in which a touch counts as being on it.
    static constexpr float kTouchSide = 60;

    /// A blank cell at the position of each of the frame's children 0 to count - 1, tagged from firstTag.
    void build(Node& frame, int count, int firstTag, int zOrder);
    void addSelection(Node& frame, const std::string& frameName);

    Vec2 place(int index) const;
    /// The first place whose square holds the point, in the frame's space; -1 for none.
    int placeUnder(Vec2 point) const;
    ItemNode* cell(int index) const;
    /// Moves the rectangle to the cell: 1, or 0 for a place without a cell.
    int select(int index);
    int selected() const { return selected_; }

    void blank(int first, int count);
    /// The tier's rewards in the cells from `first` on. Each is blanked first, so that no icon of the tier shown before
    /// stays where this one has no reward. With an effect, each cell plays it once.
    void show(const ChargeInfo& tier, int first, const std::string& effect = {});

private:
    Node* frame_ = nullptr;
    std::vector<Vec2> places_;
    int firstTag_ = 0;
    Sprite* selection_ = nullptr;
    int selected_ = -1;
};
