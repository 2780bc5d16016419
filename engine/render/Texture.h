// A picture on the graphics card. It is uploaded when first drawn, and again after a lost context.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "render/GlName.h"
#include "render/Image.h"

namespace engine {

enum class TextureFilter {
    Nearest,
    Linear,
    /// Linear with mipmaps, for pictures drawn much smaller than they are. Needs sides that are powers of two.
    Trilinear,
};

/// Repeat needs sides that are powers of two.
enum class TextureWrap { Clamp, Repeat };

class Texture : public Object {
public:
    /// Null for an empty image.
    static Ref<Texture> create(Image image);
    /// A texture of one colour; transparent unless one is given.
    static Ref<Texture> create(int pixelWidth, int pixelHeight, ColorRGBA fill = {0, 0, 0, 0});

    explicit Texture(Image image);
    ~Texture() override;

    int pixelWidth() const { return image_.width(); }
    int pixelHeight() const { return image_.height(); }

    /// Pixels to one point. Sizes and rectangles of textures and frames are all in points.
    float density() const { return density_; }
    void setDensity(float density);
    Size size() const { return {pixelWidth() / density_, pixelHeight() / density_}; }

    /// The texture coordinates of a rectangle in points, y from the top.
    Rect uvOf(const Rect& rect) const;

    void setFilter(TextureFilter filter);
    void setWrap(TextureWrap wrap);

    /// Replaces the pixels under `patch`, whose top left corner goes to the pixel (x, y). It must fit.
    void update(int x, int y, const Image& patch);
    /// As update(), for pixels that no quad shows yet: it does not cut the present batch short.
    void updateUnused(int x, int y, const Image& patch);
    /// A copy of the pixels under `rect`, which must lie inside the texture.
    Image copyPixels(const PixelRect& rect);
    /// Adds transparent rows at the bottom. Rectangles in points keep their pixels; texture coordinates change, so
    /// what is waiting to be drawn is drawn first.
    void extend(int pixelHeight);
    /// Changes whenever extend() changes the texture coordinates, so that whoever keeps them knows to ask again.
    unsigned coordinatesVersion() const { return coordinatesVersion_; }

    /// Makes this the texture that GL draws with, uploading it if need be, and returns its GL name.
    unsigned bind();

private:
    friend class RenderTexture;

    void upload();
    void applySampling();
    void decodePixels();

    /// What a new context is filled from: the encoded file if there is one, or else the pixels.
    Image image_;
    float density_ = 1;
    TextureFilter filter_ = TextureFilter::Linear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    bool samplingChanged_ = true;
    unsigned coordinatesVersion_ = 0;
    GlName name_;
};

} // namespace engine
