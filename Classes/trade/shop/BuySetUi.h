// The modal dialog that asks how many pieces of an item to buy. Open it, set the item, the price and then the number,
// and connect to btnSignal().
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "foundation/Signal.h"

#include <string>

class BuySetUiFrame;

/// The setters do nothing while the dialog is closed.
class BuySetUi {
public:
    /// Whether the player confirmed, and the number.
    using AnswerSignal = c_signal<void, bool, int>;

    static BuySetUi* getInstance() { return &singleton<BuySetUi>(); }

    void open();
    /// Also closes the keypad. Nobody is answered.
    void close();
    bool isOpen() const { return getFrame() != nullptr; }
    BuySetUiFrame* getFrame() const;

    /// Emitted once, just before the dialog closes. Each opening has its own; null while the dialog is closed.
    AnswerSignal* btnSignal() const;

    /// Also makes a full stack the largest number.
    void setDataId(ItemTypeId typeId);
    /// 0 while the dialog is closed.
    ItemTypeId getDataId() const;
    /// The total follows at the next change of the number.
    void setPrice(int price);
    void setNum(int number);
    /// With 1 the number cannot be changed.
    void setMaxCount(int count);
    /// The picture of the currency.
    void setChangeIcon(const std::string& frameName);
};
