/*
 * Asks before smelting: delete_item() closes the tip and keeps the serial in pending_ until OK on
 * the box hands it to deleteItem().
 */
#include "items/tips/SmeltQuestion.h"

#include "items/inventory/PackageManager.h"
#include "items/tips/TipTexts.h"

#include <utility>

using namespace tip_texts;

ShownBox askToSmelt(const f_item& item) {
    const std::string& name = PackageManager::getInstance()->getItemTypeData(item.typeId()).name;
    return showConfirmBox(fmt::format(kAskSmelt, name, item.count()));
}

void SmeltQuestion::delete_item(ItemSerial serial) {
    if (serial == kNoSerial)
        return;
    const f_item* item = PackageManager::getInstance()->getItem(serial);
    if (!item) {
        forgetSmelting();
        return;
    }
    // Must come before the assignment, because ItemTip::close() clears pending_.
    close();
    pending_ = serial;
    askToSmelt(*item).onOk(this, &SmeltQuestion::onPutDownMessageBoxOk);
}

void SmeltQuestion::onPutDownMessageBoxOk() {
    // The exchange empties pending_, so a serial is handed over once.
    PackageManager::getInstance()->deleteItem(std::exchange(pending_, kNoSerial));
}
