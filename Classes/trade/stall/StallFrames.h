// The pop-up frames of the stall window, which ask for a price, a count and a title, and the rows of its sales log.
#pragma once

#include "items/model/ItemRecords.h"
#include "ui/dialogs/NumKeypad.h"
#include "ui/lists/ListItem.h"
#include "ui/widgets/FrameSprite.h"

class ItemNode;
class MarkupTextField;
struct tagStallGoodsLog;

/// While it is shown, it takes every touch.
class StallFrame : public FromLayout<FrameSprite> {
public:
    /// In the middle of the screen, or beyond its left edge.
    virtual void show(bool shown);

    void onNodeLoaded() override;
    void onExit() override;
};

/// An item with a number that is typed on the keypad.
class StallItemFrame : public StallFrame {
public:
    void setItemTypeId(ItemTypeId typeId);
    void setItemName(const std::string& name);

    void onNodeLoaded() override;
    void onExit() override;

protected:
    enum Tag : int { kTagCellPlace, kTagName, kTagField, kTagNumber, kTagDetail, kTagCell = 10 };

    /// 0 while the field is empty.
    int number() const;
    void openKeypad(int maximum);

private:
    ItemNode* cell_ = nullptr;
    std::unique_ptr<NumKeyPadLabelDelegate> keypadDelegate_;
};

class StallUiSellSetFrame : public StallItemFrame {
public:
    /// Shows the item in that cell of the bag, as yet without a price.
    void setPackageIndex(ItemCell cell);
    ItemCell packageIndex() const { return packageIndex_; }
    void setItemNum(int count);
    int getPrice() const { return number(); }

    bool ccTouchBegan(const engine::Touch& touch) override;

    /// Where on the stall the item is to go.
    uint8_t slot = 0;

private:
    ItemCell packageIndex_ = kNoCell;
};

/// For a layout that asks for the count itself; the window leaves that to BuySetUi.
class StallUiBuyFrame : public StallItemFrame {
public:
    void setPrice(int64_t price) { price_ = price; }
    void setBuyCount(int count);
    int getBuyCount() const { return number(); }
    void setBuySumPrice(int64_t sum);

private:
    int64_t price_ = 0;
};

class StallStallNameFrame : public StallFrame {
public:
    std::string getStallName() const;

    void show(bool shown) override;
    void onNodeLoaded() override;
    bool ccTouchBegan(const engine::Touch& touch) override;

private:
    MarkupTextField* field_ = nullptr;
};

class StallLogItem : public ListItem {
public:
    explicit StallLogItem(const tagStallGoodsLog& sale);

    Size getContentSize() const override { return size_; }

private:
    Size size_;
};
