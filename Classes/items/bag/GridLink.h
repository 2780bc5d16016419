// Reaches the grid that shows a container, if one is on the screen.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

class PackageUiLayer;

class GridLink {
public:
    void attach(PackageUiLayer* grid) { grid_ = grid; }
    /// A window opens before the one that it displaces closes, so the grid that leaves may not be the linked one.
    void detach(const PackageUiLayer* grid);
    PackageUiLayer* grid() const { return grid_; }

    void updateData();
    void updateItemCd(ItemTypeId typeId, float share);

private:
    PackageUiLayer* grid_ = nullptr;
};
