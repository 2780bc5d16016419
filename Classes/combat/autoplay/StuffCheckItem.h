// A row of the settings window's potion picker: the potion, how many the bag holds, and a tick while it is selected.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/lists/ListItem.h"

class CheckButton;
class ItemNode;

class StuffCheckItem : public ListItem {
public:
    StuffCheckItem();

    void setData(ItemTypeId typeId);
    ItemTypeId typeId() const { return typeId_; }
    Rect worldRect() const;

    Size getContentSize() const override;
    void onSelectChanged(bool selected) override;

private:
    MarkupLabel* name_ = nullptr;
    ItemNode* cell_ = nullptr;
    MarkupLabel* none_ = nullptr;
    CheckButton* check_ = nullptr;
    ItemTypeId typeId_ = kNoId;
};
