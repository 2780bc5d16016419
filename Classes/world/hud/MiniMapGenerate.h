// Draws the picture of the mini map.
#pragma once

#include "tilemap/TileLayer.h"

class MiniMapGenerate {
public:
    engine::Texture* getTexture() const;
    void setTMXLayer(engine::TileLayer* layer, float scale, bool powerOfTwo);
};
