// Tidying a container: the server stacks its items, the client proposes their order, and the server confirms it.
#include "items/inventory/PackageHandlers.h"

#include "ui/UiSounds.h"

#include <algorithm>

namespace {

constexpr auto kSoundTidied = "UISound/zhenglibeibao";

constexpr ItemTypeId kTypeAlwaysFirst = 1310001;
constexpr ItemTypeId kLastPotionType = 1109999;

/// Potions come before equipment and all else after it; each group goes by type and then by its present order.
int64_t sortingWeight(const f_item& item) {
    // The type step leaves room for cells 0 to 999 below each type: type 1100001 in cell 12 weighs
    // 1100001012. A larger cell number would spill into the next type.
    constexpr int64_t kTypeStep = 1000;
    // Must exceed the weight of any equipment, such as 9001001000 for type 9001001 in cell 0, or
    // the last group would mix with it.
    constexpr int64_t kAfterEquipment = 10'000'000'000;

    // The bare cell number is smaller than any type id times 1000, which puts this type ahead of
    // the potions.
    if (item.typeId() == kTypeAlwaysFirst)
        return item.cell();
    const bool comesLast = item.typeId() > kLastPotionType && !isEquipType(item.typeId());
    return (comesLast ? kAfterEquipment : 0) + item.typeId() * kTypeStep + item.cell();
}

/// Where the items for cell 0, 1, 2 ... lie now.
std::vector<ItemCell> sortedCells(const ItemContainer& items) {
    std::vector<ItemCell> cells;
    for (const auto& [cell, item] : items)
        cells.push_back(cell);
    std::ranges::stable_sort(cells, {}, [&](ItemCell cell) { return sortingWeight(*items.at(cell)); });
    return cells;
}

// The position in the list is the target cell: cells 4, 0, 2 become the moves 4 to 0, 0 to 1 and 2
// to 2. The size is read before the push, so it is the index of the new move.
std::vector<CellMove> movesToRank(std::span<const ItemCell> cells) {
    std::vector<CellMove> moves;
    for (const ItemCell cell : cells)
        moves.push_back({cell, static_cast<ItemCell>(moves.size())});
    return moves;
}

} // namespace

// Starts the exchange that onItemStack() continues and the two reorder handlers finish. A locked
// item means a request is still pending, so a second tidying is not started on top of it.
void PackageManager::reorderPackage(EItemConType con) {
    if (hasLockItem(con))
        return;
    lockAllItems(con, true);
    sendMessage(NET_SIC_stack_item{.container = con});
}

unsigned PackageHandlers::onItemStack(const NET_SIS_stack_item& msg) {
    const ItemContainer* items = getItemMap(msg.container);
    if (!items)
        return dropMessage(msg, "no such container");

    const std::vector<ItemCell> cells = sortedCells(*items);
    std::vector<CellMove> moves = movesToRank(cells);
    // Items already in their place need no move; the full list in cells still names them.
    std::erase_if(moves, [](CellMove move) { return move.from == move.to; });

    const RoleId keeper = keeperOf(msg.container);
    if (moves.empty()) {
        // Nothing is sent in this case, so no answer will come to release the locks.
        unLockAllItems(msg.container, true);
    } else if (moves.size() * sizeof(CellMove) < cells.size() * sizeof(ItemCell)) {
        // Sends whichever list takes fewer bytes. If a move is as large as two cells, then for 10
        // items 4 moves are sent as moves, while 5 moves tie and the full list goes out.
        const NET_SIC_item_reorder_extend request{.npcId = keeper, .count = static_cast<uint16_t>(moves.size())};
        sendMessage(MessageWriter(request).appendList(moves));
    } else {
        const NET_SIC_item_reorder request{.npcId = keeper, .count = static_cast<uint16_t>(cells.size())};
        sendMessage(MessageWriter(request).appendList(cells));
    }
    return 0;
}

/// Changes nothing if a cell is empty, is named twice, would take two items or lies beyond the container.
bool PackageHandlers::reorder(EItemConType con, std::span<const CellMove> moves) {
    // All moves are checked and collected before place() is called, so a bad move late in the list
    // leaves the earlier items untouched.
    std::vector<Placement> placements;
    for (const CellMove move : moves) {
        f_item* item = getItemAt(con, move.from);
        if (!item || !container(con)->hasCell(move.to))
            return false;
        placements.push_back({item, con, move.to, item->count()});
    }
    if (!place(placements))
        return false;
    refreshGrids();
    playSound(kSoundTidied);
    return true;
}

unsigned PackageHandlers::onReorderItem(const NET_SIS_item_reorder& msg, MessageReader& tail) {
    // The locks go before the error is looked at, so a refused order also frees the items.
    unLockAllItems(msg.container, true);
    if (msg.error != 0)
        return 0;
    const auto cells = tail.readList<ItemCell>(tail.read<int16_t>());
    // The answer names only source cells, so the targets are rebuilt with the same ranking as in
    // the request. A message that ends too early moves nothing.
    if (tail.ok() && !reorder(msg.container, movesToRank(cells)))
        return dropMessage(msg, "the cells do not fit the container");
    return 0;
}

unsigned PackageHandlers::onReorderItemEx(const NET_SIS_item_reorder_extend& msg, MessageReader& tail) {
    unLockAllItems(msg.container, true);
    if (msg.error != 0)
        return 0;
    // Here each move carries its own target, and items that are not named stay where they are.
    const auto moves = tail.readList<CellMove>(tail.read<int16_t>());
    if (tail.ok() && !reorder(msg.container, moves))
        return dropMessage(msg, "the cells do not fit the container");
    return 0;
}
