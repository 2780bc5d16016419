// The textured four-cornered patch that everything on screen is made of.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"

namespace engine {

/// The texture coordinates of a whole texture: u runs to the right, v from the top row down.
inline constexpr Rect kWholeTexture{0, 0, 1, 1};

struct Vertex {
    Vec2 position;
    /// Multiplies the texture. Not premultiplied: the renderer does that.
    ColorRGBA color;
    Vec2 uv;
};

struct Quad {
    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;

    /// An upright quad over `area` that shows the texture coordinates `uv`.
    static Quad of(const Rect& area, const Rect& uv = kWholeTexture, ColorRGBA color = {}) {
        return {{{area.x, area.y}, color, {uv.x, uv.maxY()}},
                {{area.maxX(), area.y}, color, {uv.maxX(), uv.maxY()}},
                {{area.x, area.maxY()}, color, {uv.x, uv.y}},
                {{area.maxX(), area.maxY()}, color, {uv.maxX(), uv.y}}};
    }

    void setArea(const Rect& area) {
        bottomLeft.position = {area.x, area.y};
        bottomRight.position = {area.maxX(), area.y};
        topLeft.position = {area.x, area.maxY()};
        topRight.position = {area.maxX(), area.maxY()};
    }

    /// The origin of `uv` goes to the top left corner. A negative width or height mirrors the picture.
    void setUv(const Rect& uv) {
        bottomLeft.uv = {uv.x, uv.maxY()};
        bottomRight.uv = {uv.maxX(), uv.maxY()};
        topLeft.uv = {uv.x, uv.y};
        topRight.uv = {uv.maxX(), uv.y};
    }

    void setColor(ColorRGBA color) { bottomLeft.color = bottomRight.color = topLeft.color = topRight.color = color; }
};

} // namespace engine
