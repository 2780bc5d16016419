/*
 * Builds items from the server's records and keeps what may be done with each in a mask of
 * forbidden actions. Permissions start from the record; lock() saves the mask and forbids
 * everything, and unlock() brings it back. readItem() chooses between a plain item and equipment
 * by the type id.
 */
#include "items/model/Item.h"

#include "foundation/net/MessageReader.h"

namespace {

constexpr uint32_t kEverything = 0xFFFFFFFF;

} // namespace

f_item::f_item(const tagItem& record) : record_(record) {
    set_wearable(isEquipType(record.typeId));
    set_tradeable(!record.isBound());
}

f_equipment* f_item::asEquipment() {
    return dynamic_cast<f_equipment*>(this);
}

const f_equipment* f_item::asEquipment() const {
    return dynamic_cast<const f_equipment*>(this);
}

bool f_item::is_vendible() const {
    return allows(kOperate | kMove | kSell) && record_.bindState != kBoundToRole && record_.bindState != kBoundBySystem;
}

bool f_item::is_stackable(int16_t& stackCount) const {
    stackCount = count();
    return allows(kStack);
}

void f_item::lock() {
    // A second lock would save the full mask as the old one, and unlock() could then restore
    // nothing.
    if (locked_)
        return;
    forbiddenBeforeLock_ = forbidden_;
    forbidden_ = kEverything;
    locked_ = true;
}

void f_item::unlock() {
    if (!locked_)
        return;
    forbidden_ = forbiddenBeforeLock_;
    locked_ = false;
}

f_equipment::f_equipment(const tagEquip& record) : f_item(record.item), spec_(record.spec) {
    set_wearable(true);
    set_stackable(false);
}

std::unique_ptr<f_item> readItem(MessageReader& reader) {
    const auto item = reader.read<tagItem>();
    if (isEquipType(item.typeId))
        return std::make_unique<f_equipment>(tagEquip{item, reader.read<tagEquipSpec>()});
    return std::make_unique<f_item>(item);
}
