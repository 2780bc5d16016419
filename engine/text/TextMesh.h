// The quads of a laid-out text, made for the pixels of the screen and kept from frame to frame.
#pragma once

#include "render/Quad.h"
#include "render/Texture.h"
#include "text/GlyphAtlas.h"

#include <vector>

namespace engine {

class ShaderProgram;
struct TextItem;
struct TextLayout;

class TextMesh {
public:
    /// Call when the layout has changed.
    void invalidate() { valid_ = false; }

    /// Draws in the renderer's present space, after making the quads anew if the text, its tint or its scale changed.
    void draw(const TextLayout& layout, ColorRGBA tint, ShaderProgram* shader);

    /// The glyphs that the next draw would make the quads from, if the quads are to be made anew, with `scaleNow` as
    /// what the renderer's scale is expected to be then.
    void addWantedGlyphs(const TextLayout& layout, float scaleNow, std::vector<GlyphAtlas::Wanted>& wanted) const;

private:
    /// All the quads of one texture.
    struct Batch {
        Ref<Texture> texture;
        /// The texture's coordinates version that the quads were made for.
        unsigned version = 0;
        std::vector<Quad> quads;
    };

    float chooseScale(float scaleNow) const;
    bool texturesChanged() const;
    void build(const TextLayout& layout);
    void addCharacter(const TextItem& item);
    void addQuad(Texture* texture, const Rect& area, const Rect& uv, ColorRGBA color);

    std::vector<Batch> batches_;
    bool valid_ = false;
    ColorRGBA tint_;
    /// Pixels to one local point: what the glyphs were made for, and what the previous frame had.
    float scale_ = 0;
    float previousScale_ = 0;
};

} // namespace engine
