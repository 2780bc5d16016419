// Draws a small picture of where one can walk on a map, for the mini map and the map window.
#pragma once

#include "foundation/EngineNames.h"

namespace engine {
class Texture;
class TileLayer;
} // namespace engine

class MiniMapGenerate {
public:
    /// Draws the map's block layer at `scale`; a null layer changes nothing. With `powerOfTwo` the texture is enlarged
    /// to such sides, and repeats.
    void setTMXLayer(const engine::TileLayer* layer, float scale, bool powerOfTwo);

    /// Null until a picture has been drawn. Sprites show it flipped in y.
    engine::Texture* getTexture() const;
    /// The part of the texture that holds the picture.
    Rect getRect() const { return rect_; }

    /// The smallest power of two that is at least `n`, and at least 2.
    static int converToPOT(int n);

private:
    Ref<engine::Texture> texture_;
    Rect rect_;
};
