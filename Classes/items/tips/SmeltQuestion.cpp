#include "items/tips/SmeltQuestion.h"

#include "items/inventory/PackageManager.h"

#include <utility>

ShownBox askToSmelt(const f_item& item) {
    const std::string& name = PackageManager::getInstance()->getItemTypeData(item.typeId()).name;
    return showConfirmBox(fmt::format("您确定要熔炼{}*{}", name, item.count()));
}

void SmeltQuestion::delete_item(ItemSerial serial) {
    if (serial == kNoSerial)
        return;
    const f_item* item = PackageManager::getInstance()->getItem(serial);
    if (!item) {
        forgetSmelting();
        return;
    }
    close();
    pending_ = serial;
    askToSmelt(*item).onOk(this, &SmeltQuestion::onPutDownMessageBoxOk);
}

void SmeltQuestion::onPutDownMessageBoxOk() {
    PackageManager::getInstance()->deleteItem(std::exchange(pending_, kNoSerial));
}
