// The full-screen map: the current map with its marks and destinations, and the picture of the whole world.
#pragma once

#include "ui/windows/Window.h"

class WorldMapUiLayer;

class WorldMapUi : public Window<kUiWorldMap, WorldMapUiLayer> {
public:
    Ref<Node> openUi() override;

    /// What the list of destinations holds; kept from one opening to the next.
    bool showNpcs = true;
    bool showMonsters = true;
};
