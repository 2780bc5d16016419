// The client's items and equipment: the server's record, what may be done with it, and the lock of a pending request.
#pragma once

#include "items/model/ItemRecords.h"

#include <memory>

class MessageReader;
class f_equipment;

class f_item {
public:
    f_item() = default;
    explicit f_item(const tagItem& record);
    /// A copy is not locked, and takes its permissions from the record again.
    f_item(const f_item& other) : f_item(other.record_) {}
    f_item& operator=(const f_item&) = delete;
    virtual ~f_item() = default;

    virtual std::unique_ptr<f_item> clone() const { return std::make_unique<f_item>(*this); }
    /// Null for a plain item.
    f_equipment* asEquipment();
    const f_equipment* asEquipment() const;

    tagItem& record() { return record_; }
    const tagItem& record() const { return record_; }
    ItemSerial serial() const { return record_.serial; }
    ItemTypeId typeId() const { return record_.typeId; }
    int16_t count() const { return record_.count; }
    EItemConType container() const { return record_.container; }
    ItemCell cell() const { return record_.cell; }

    void set_operable(bool allowed) { allow(kOperate, allowed); }
    void set_movable(bool allowed) { allow(kMove, allowed); }
    void set_wearable(bool allowed) { allow(kWear, allowed); }
    void set_useable(bool allowed) { allow(kUse, allowed); }
    void set_droppable(bool allowed) { allow(kDrop, allowed); }
    void set_vendible(bool allowed) { allow(kSell, allowed); }
    void set_tradeable(bool allowed) { allow(kTrade, allowed); }
    void set_stackable(bool allowed) { allow(kStack, allowed); }

    bool is_operable() const { return allows(kOperate); }
    bool is_movable() const { return allows(kOperate | kMove); }
    bool is_wearable() const { return allows(kOperate | kMove | kWear); }
    bool is_useable() const { return allows(kOperate | kUse); }
    bool is_vendible() const;
    bool is_tradeable() const { return allows(kOperate | kMove | kTrade); }
    /// Also tells how many the stack holds.
    bool is_stackable(int16_t& stackCount) const;

    /// Forbids everything until unlock(). Locks do not nest.
    void lock();
    void unlock();
    bool isLocked() const { return locked_; }

    virtual bool is_posy() const { return false; }
    virtual bool is_upstar() const { return false; }

private:
    enum Action : uint32_t {
        kOperate = 1 << 0,
        kMove = 1 << 1,
        kWear = 1 << 2,
        kUse = 1 << 3,
        kDrop = 1 << 4,
        kSell = 1 << 5,
        kTrade = 1 << 6,
        kStack = 1 << 7,
    };

    void allow(Action action, bool allowed) { forbidden_ = allowed ? forbidden_ & ~action : forbidden_ | action; }
    bool allows(uint32_t actions) const { return (forbidden_ & actions) == 0; }

    uint32_t forbidden_ = 0;
    tagItem record_{};
    bool locked_ = false;
    uint32_t forbiddenBeforeLock_ = 0;
};

class f_equipment : public f_item {
public:
    f_equipment() = default;
    explicit f_equipment(const tagEquip& record);
    f_equipment(const f_equipment& other) : f_equipment(tagEquip{other.record(), other.spec_}) {}

    std::unique_ptr<f_item> clone() const override { return std::make_unique<f_equipment>(*this); }

    const tagEquipSpec& spec() const { return spec_; }
    void setSpec(const tagEquipSpec& spec) { spec_ = spec; }

    bool is_upstar() const override { return spec_.starLevel != 0; }
    virtual uint8_t get_item_quality() const { return spec_.quality; }

private:
    tagEquipSpec spec_{};
};

/// Reads a tagItem or a tagEquip, as the type id in it says. Ask the reader afterwards whether it fitted.
std::unique_ptr<f_item> readItem(MessageReader& reader);
