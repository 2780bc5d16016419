// A picture on the graphics card. It is uploaded when first drawn, and again after a lost context.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "render/GlName.h"
#include "render/Image.h"

#include <functional>

namespace engine {

enum class TextureFilter {
    Nearest,
    Linear,
    /// Linear with mipmaps, for pictures drawn much smaller than they are. Needs sides that are powers of two.
    Trilinear,
};

/// Repeat needs sides that are powers of two.
enum class TextureWrap { Clamp, Repeat };

/// How one draw samples a texture.
enum class TextureSampling {
    /// With the texture's own filter.
    AsSet,
    /// Every sample falls on the centre of a texel, where linear filtering gives the texel itself: a linear texture is
    /// then sampled as nearest, which gives the same pixels for less work.
    TexelCentres,
};

/// Takes a strip of whole rows of a texture's pixels, with the y of its top row, while they are there.
using StripSink = std::function<void(int y, const PixelRows& strip)>;

/// Makes a texture's pixels again once the texture no longer keeps them: for a new context, or for a change.
struct PixelSource {
    std::function<std::optional<Image>()> make;
    /// Whether make() also gives what update() and extend() have changed since, so that the texture never needs to
    /// keep pixels of its own. Otherwise the first change makes the texture keep its pixels from then on.
    bool followsChanges = false;
    /// In place of make(): sends the pixels to its argument a strip at a time, top strip first, each as wide as the
    /// texture, and tells whether all of them came. The texture is then filled on the card strip by strip, so that its
    /// pixels are never whole in memory beside the card's. A strip at the top after others starts the pixels over, for
    /// a source that finds a fault only after it has sent some.
    std::function<bool(const StripSink&)> makeInStrips;
};

class Texture : public Object {
public:
    /// Null for an empty image.
    static Ref<Texture> create(Image image);
    /// A texture of one colour; transparent unless one is given.
    static Ref<Texture> create(int pixelWidth, int pixelHeight, ColorRGBA fill = {0, 0, 0, 0});
    /// A texture that keeps no pixels: its source makes them whenever they are needed, first when it is first drawn.
    static Ref<Texture> fromSource(int pixelWidth, int pixelHeight, PixelSource source);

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

    /// From now on the pixels are let go once they are uploaded, and made again by `source` when they are needed.
    void setSource(PixelSource source);
    /// Whether the pixels are in memory beside the card's copy, or (when not uploaded yet) in place of it.
    bool keepsPixels() const { return !image_.pixels().empty(); }

    void setFilter(TextureFilter filter);
    void setWrap(TextureWrap wrap);

    /// Replaces the pixels under `patch`, whose top left corner goes to the pixel (x, y). It must fit.
    void update(int x, int y, const Image& patch);
    /// As update(), for pixels that no quad shows yet: it does not cut the present batch short.
    void updateUnused(int x, int y, const Image& patch);
    /// As updateUnused(), but the pixels go to the card only with the next bind() or change, in one transfer with the
    /// patches of the same height queued right beside them in the same rows, so that a row of small patches costs
    /// what one does.
    void queueUnused(int x, int y, Image patch);
    /// As updateUnused() with transparent pixels, which the card clears itself where it can, so that none are sent.
    void clearUnused(const PixelRect& area);
    /// A copy of the pixels under `rect`, which must lie inside the texture.
    Image copyPixels(const PixelRect& rect);
    /// All of the pixels. A texture that can make them again (from its file or its source) lets them go, so that
    /// they are not held twice; it makes them again when it next needs them. Any other keeps a copy.
    Image takePixels();
    /// Adds transparent rows at the bottom. Rectangles in points keep their pixels; texture coordinates change, so
    /// what is waiting to be drawn is drawn first.
    void extend(int pixelHeight);
    /// Changes whenever extend() changes the texture coordinates, so that whoever keeps them knows to ask again.
    unsigned coordinatesVersion() const { return coordinatesVersion_; }

    /// Makes this the texture that GL draws with, uploading it if need be, and returns its GL name.
    unsigned bind(TextureSampling sampling = TextureSampling::AsSet);
    /// Sends now what queueUnused() has queued, rather than at the next bind(). A new context has it from the pixels or
    /// the source instead.
    void sendQueued();
    /// Whether the pixels are on the card in the present context.
    bool isUploaded() const { return name_.get() != 0; }

private:
    friend class RenderTexture;
    friend class Renderer;

    /// Reads the picture drawn on the card into the pixels, where one is waiting for that.
    void keepCardPicture();

    void upload();
    /// Fills the bound texture on the card from the source's strips; what they leave out is cleared.
    void sendStrips();
    void applySampling();
    /// Sets the filter on the card where it is not already what `sampling` needs.
    void applyFilter(TextureSampling sampling);
    /// Whether the source makes the pixels again, whole or in strips.
    bool hasSource() const { return source_.make || source_.makeInStrips; }
    /// The whole picture from the source's strips; nothing where they did not all come.
    std::optional<Image> pixelsFromStrips() const;
    /// Brings back the pixels that were let go.
    void restorePixels();
    /// Lets the pixels go where they can be made again.
    void releasePixels();
    /// Grows the texture on the card alone, copying what it shows there; false where the card cannot.
    bool extendOnCard(int pixelHeight);
    /// Copies a patch into the pixels kept here, where they are kept or the source cannot give it when they are made
    /// again.
    void keepPatch(int x, int y, const Image& patch);

    /// Patches queued side by side, left to right, their top left corner at (x, y).
    struct Band {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<Image> patches;
    };

    /// What a new context is filled from: the pixels, or else the encoded file or the source that makes them.
    Image image_;
    PixelSource source_;
    float density_ = 1;
    TextureFilter filter_ = TextureFilter::Linear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    bool samplingChanged_ = true;
    /// Whether the card's copy has been drawn into since the pixels here were read from it.
    bool pictureUnkept_ = false;
    /// The filter of the card's copy, which a draw of texel centres may have set to nearest; 0 before it is set.
    int cardFilter_ = 0;
    unsigned coordinatesVersion_ = 0;
    GlName name_;
    std::vector<Band> queued_;
};

} // namespace engine
