// One mercenary's attributes, its three equipment cells, and a page of the equipment in the bag to put on it.
#pragma once

#include "ui/windows/Window.h"

class MercenaryAttUiLayer;

class MercenaryAttUi : public Window<kUiMercenaryAtt, MercenaryAttUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Shows the mercenary of that list row.
    void setData(int row);
    /// The equipment cells.
    void initEquip();
    /// The bag page.
    void updateDate();
};
