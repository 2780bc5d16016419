// Collects the quads that nodes submit and sends them to OpenGL ES 2 in as few draw calls as it can.
#pragma once

#include "core/Object.h"
#include "core/Singleton.h"
#include "render/Material.h"
#include "render/Quad.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class DrawQueue;
class Image;
struct PixelRect;
class Texture;

/// Counted from the start of the latest frame.
struct RenderStats {
    int drawCalls = 0;
    int quadsDrawn = 0;
    int quadsCulled = 0;
    /// How often the driver was told to start on what it had, before the end of what was submitted.
    int earlyFlushes = 0;
};

class Renderer {
public:
    static Renderer& instance() { return singleton<Renderer>(); }

    /// Clears the screen of `frameSize` pixels and shows `designSize` points on it: whole, centred, scaled uniformly.
    void beginFrame(Size frameSize, Size designSize);
    void endFrame();

    /// Until the matching pop, coordinates are local to `toParent`.
    void pushTransform(const Transform& toParent) { transforms_.push_back(transforms_.back() * toParent); }
    void popTransform() { transforms_.pop_back(); }
    /// From local coordinates to the points of the screen, or of the texture that is being drawn into.
    const Transform& transform() const { return transforms_.back(); }

    /// Until the matching pop, draws only inside the bounds of this local rectangle and of every enclosing clip.
    void pushClip(const Rect& localRect);
    void popClip();

    /// Draws in local coordinates, over everything submitted before. Quads out of sight are dropped.
    void drawQuads(std::span<const Quad> quads, const Material& material);
    void drawQuad(const Quad& quad, const Material& material) { drawQuads({&quad, 1}, material); }
    void drawRect(const Rect& rect, ColorRGBA color, Blend blend = kBlendNormal);
    void drawLine(Vec2 from, Vec2 to, float width, ColorRGBA color);

    /// Whether any of a local rectangle can be seen, so that a node can skip preparing what cannot.
    bool isVisible(const Rect& localRect) const;
    /// The local bounds of all that can be seen.
    Rect visibleRect() const;

    /// Pixels to one point on the screen of the latest frame (1 before the first).
    float pixelsPerPoint() const { return screenScale_; }
    /// The local point nearest to this one that falls on a corner of a pixel.
    Vec2 snapToPixel(Vec2 localPoint) const;

    /// Clears `target` and runs `draw` with the texture in place of the screen, inside a frame or outside one. The
    /// driver starts on the picture at once and draws it while the caller goes on. Most callers want RenderTexture.
    void drawInto(Texture& target, ColorRGBA clearColor, const std::function<void()>& draw);

    /// Reads the picture just drawn into `target` back into its pixels, which bring it back after a lost context: as
    /// the next frame begins, at the end of the frame it was drawn in, when the game pauses, or when the pixels are
    /// next used, whichever comes first. Reading it at once would keep the caller waiting until the driver has drawn
    /// it.
    void keepLater(Texture& target);
    /// Reads back every picture that keepLater() left waiting. Once it returns, the context may be lost.
    void keepDrawnPictures();

    /// Has the driver prepare for drawing with each of `onScreen` on the screen and each of `intoTextures` into a
    /// texture, by drawing a pixel that the next frame clears or that nobody keeps. A driver may compile code the first
    /// time it meets a program with a blend, a kind of texture and a kind of surface: a loading phase hides that, and a
    /// window's first frame would not. Call it between frames, after the first.
    void warmUp(std::span<const Material> onScreen, std::span<const Material> intoTextures);

    /// Sends what has been submitted so far.
    void flush();

    enum class RowOrder { TopFirst, BottomFirst };
    /// The pixels drawn so far, top row first unless asked otherwise. Read a finished frame before the host presents
    /// it.
    Image readPixels(RowOrder order = RowOrder::TopFirst);

    const RenderStats& stats() const { return stats_; }

    /// When off, frames are submitted in full but touch next to no pixels: for fast tests and for measuring the CPU.
    void setRasterizing(bool rasterizing) { rasterizing_ = rasterizing; }

    /// Call once a new GL context has replaced a lost one. Every texture and program comes back when next used.
    void restoreContext();

private:
    friend Renderer& singleton<Renderer>();

    /// The screen or a texture.
    struct Surface {
        unsigned framebuffer = 0;
        Size pixelSize;
        /// A point's place in pixels is point * scale + origin.
        float scale = 1;
        Vec2 origin;
        /// In points; the first is the whole drawable area.
        std::vector<Rect> clips{Rect()};
    };

    Renderer();
    ~Renderer();

    void bindSurface();
    /// The surface is cleared with the next flush, after the patches queued for the textures that it draws from have
    /// been sent: a driver may finish what was submitted before it changes a texture, and so finish the clear of a
    /// whole screen first.
    void clearSurface(ColorRGBA color);
    void sendClear();
    void applyClip();
    PixelRect scissorFor(const PixelRect& pixels) const;

    std::vector<Transform> transforms_{Transform()};
    Surface surface_;
    /// The colour that the surface is still to be cleared with.
    std::optional<ColorRGBA> clearColor_;
    float screenScale_ = 1;
    bool rasterizing_ = true;
    RenderStats stats_;
    std::unique_ptr<DrawQueue> queue_;
    /// Drawn into and not yet read back; one that is let go meanwhile needs no copy.
    std::vector<Weak<Texture>> unkept_;
};

} // namespace engine
