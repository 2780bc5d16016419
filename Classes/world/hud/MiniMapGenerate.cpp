#include "world/hud/MiniMapGenerate.h"

// TODO(hud): all of it.
void MiniMapGenerate::setTMXLayer(engine::TileLayer*, float, bool) {}
engine::Texture* MiniMapGenerate::getTexture() const {
    return nullptr;
}
