/*
 * Takes quads in local coordinates, places them on the current surface, drops those outside its
 * clip and collects the rest in the DrawQueue until a flush sends them to OpenGL. The surface
 * (framebuffer, scale, origin and clip stack) and the transform stack are shared by all drawing;
 * drawInto() swaps in a texture's surface and puts the outer one back. A clear is only noted and
 * goes out at the next flush, ahead of the queued quads. beginFrame() sets this state up anew and
 * endFrame() sends what is left.
 */
#include "render/Renderer.h"

#include "core/Log.h"
#include "render/DrawQueue.h"
#include "render/Texture.h"

#include <GLES2/gl2.h>

#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr ColorRGBA kScreenBackground = withAlpha(kBlack, kOpaque);

/// The upright box around some points. A point that is not a number is left out.
struct Bounds {
    // Bounds start inside out, so that the first point sets all four sides. With no point included
    // they overlap nothing.
    static constexpr float kFar = std::numeric_limits<float>::max();

    float left = kFar;
    float bottom = kFar;
    float right = -kFar;
    float top = -kFar;

    void include(float x, float y) {
        // The comparisons are false for a value that is not a number, which keeps the old side;
        // std::min with its arguments in another order could let it in.
        left = x < left ? x : left;
        right = x > right ? x : right;
        bottom = y < bottom ? y : bottom;
        top = y > top ? y : top;
    }

    bool overlaps(const Bounds& other) const {
        return left < other.right && right > other.left && bottom < other.top && top > other.bottom;
    }

    Rect within(const Bounds& other) const {
        return Rect::between({std::max(left, other.left), std::max(bottom, other.bottom)},
                             {std::min(right, other.right), std::min(top, other.top)});
    }
};

void place(Vertex& vertex, const Transform& transform, Bounds& bounds) {
    const float x = vertex.position.x;
    const float y = vertex.position.y;
    vertex.position.x = transform.xAxis.x * x + transform.yAxis.x * y + transform.origin.x;
    vertex.position.y = transform.xAxis.y * x + transform.yAxis.y * y + transform.origin.y;
    bounds.include(vertex.position.x, vertex.position.y);
    // Premultiplying an opaque colour would change nothing, so it is skipped.
    if (vertex.color.a != kOpaque)
        vertex.color = premultiplied(vertex.color);
}

Bounds place(Quad& quad, const Transform& transform) {
    Bounds bounds;
    place(quad.bottomLeft, transform, bounds);
    place(quad.bottomRight, transform, bounds);
    place(quad.topLeft, transform, bounds);
    place(quad.topRight, transform, bounds);
    return bounds;
}

PixelRect wholeOf(Size pixelSize) {
    return {0, 0, static_cast<int>(pixelSize.width), static_cast<int>(pixelSize.height)};
}

/// Mesa's software driver allocates and frees megabytes in every frame. By default glibc hands them back to the kernel
/// each time, and faulting them in again takes several times as long as drawing a crowded scene.
void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // These settings hold for the whole process: up to 64 MB of free memory stays at the top of
    // the heap, and blocks below 4 MB come from the heap where they can, not from mappings of
    // their own that go back to the kernel when freed.
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
#endif
}

} // namespace

Renderer::Renderer() : queue_(std::make_unique<DrawQueue>()) {
    keepFreedMemory();
}

// Defined here, where DrawQueue is a complete type, as the unique_ptr needs to delete it.
Renderer::~Renderer() = default;

void Renderer::beginFrame(Size frameSize, Size designSize) {
    // What was drawn into textures between frames is finished by now, so reading it back waits for nothing. At the
    // end of a frame, it would wait for the frame's own drawing.
    keepDrawnPictures();
    queue_->discard();
    stats_ = {};
    transforms_.assign(1, Transform());
    surface_ = {};
    if (!Rect::at({}, frameSize).empty() && !Rect::at({}, designSize).empty()) {
        // The design area is fitted whole and centred. A 1024 x 768 design in a 1920 x 1080 frame
        // gets scale 1.40625 and origin (240, 0); its clip keeps quads out of the 240 pixels left
        // over on either side.
        screenScale_ = std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
        const Vec2 origin = frameSize.center() - designSize.center() * screenScale_;
        surface_ = {0, frameSize, screenScale_, origin, {Rect::at({}, designSize)}};
    }
    bindSurface();
    clearSurface(kScreenBackground);
}

void Renderer::endFrame() {
    flush();
    keepDrawnPictures();
}

void Renderer::pushClip(const Rect& localRect) {
    const Rect rect = transform().apply(localRect);
    const bool usable = isFinite(rect.origin()) && isFinite(rect.size().toVec2());
    // Clips only ever narrow. An unusable or empty one is still pushed, as an empty rectangle that
    // hides everything, so that each push keeps its matching pop.
    const Rect clip = usable ? surface_.clips.back().intersection(rect) : Rect();
    surface_.clips.push_back(clip.empty() ? Rect() : clip);
    applyClip();
}

void Renderer::popClip() {
    // The lowest clip is the surface's own and has to stay, since drawing reads the last clip
    // without asking whether there is one.
    if (!ensure(surface_.clips.size() > 1))
        return;
    surface_.clips.pop_back();
    applyClip();
}

void Renderer::drawQuads(std::span<const Quad> quads, const Material& material) {
    const Rect& clip = surface_.clips.back();
    // An empty clip becomes inside-out bounds, which no quad overlaps, so everything is culled.
    const Bounds visible = clip.empty() ? Bounds() : Bounds{clip.x, clip.y, clip.maxX(), clip.maxY()};
    const Transform& toSurface = transform();
    Bounds all;
    // Placed straight into the queue; one that is out of sight is overwritten by the next.
    const std::span<Quad> room = queue_->room(quads.size());
    size_t placed = 0;
    for (const Quad& quad : quads) {
        Quad& inRoom = room[placed] = quad;
        const Bounds bounds = place(inRoom, toSurface);
        if (!bounds.overlaps(visible))
            continue;
        all.include(bounds.left, bounds.bottom);
        all.include(bounds.right, bounds.top);
        ++placed;
    }
    stats_.quadsDrawn += static_cast<int>(placed);
    stats_.quadsCulled += static_cast<int>(quads.size() - placed);
    if (placed == 0)
        return;
    queue_->add(placed, all.within(visible), material);
    if (queue_->isFull())
        flush();
}

void Renderer::drawRect(const Rect& rect, ColorRGBA color, Blend blend) {
    drawQuad(Quad::of(rect, kWholeTexture, color), {.blend = blend});
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, ColorRGBA color) {
    const Vec2 along = normalizedOrZero(to - from);
    // From (0, 0) to (10, 0) with width 2, this is (0, 1), and the corners lie at y = -1 and y =
    // 1. Equal ends give a zero vector and a quad without area.
    const Vec2 aside = Vec2(-along.y, along.x) * (width / 2);
    drawQuad({{from - aside, color}, {to - aside, color}, {from + aside, color}, {to + aside, color}}, {});
}

bool Renderer::isVisible(const Rect& localRect) const {
    const Rect& clip = surface_.clips.back();
    return !clip.empty() && clip.intersects(transform().apply(localRect));
}

Rect Renderer::visibleRect() const {
    return transform().inverse().apply(surface_.clips.back());
}

Vec2 Renderer::snapToPixel(Vec2 localPoint) const {
    // With scale 2, no origin and no transform, 3.3 lies at pixel 6.6, which rounds to 7; the
    // missing 0.4 pixels are 0.2 units, giving 3.5.
    const Vec2 pixel = transform().apply(localPoint) * surface_.scale + surface_.origin;
    const Vec2 snapped(std::round(pixel.x), std::round(pixel.y));
    return localPoint + transform().inverse().applyToVector((snapped - pixel) / surface_.scale);
}

void Renderer::drawInto(Texture& target, ColorRGBA clearColor, const std::function<void()>& draw) {
    // What is queued, and a clear still waiting, belong to the outer surface and must go out
    // before it is swapped; the clear noted below would otherwise replace the waiting one.
    flush();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    const Size pixelSize{static_cast<float>(target.pixelWidth()), static_cast<float>(target.pixelHeight())};
    Surface outer =
        std::exchange(surface_, {framebuffer, pixelSize, target.density(), {}, {Rect::at({}, target.size())}});
    // A fresh identity transform, so that the drawing is placed relative to the texture and not to
    // the node being visited outside.
    transforms_.emplace_back();
    bindSurface();
    // Attaches to the framebuffer that is bound, so bindSurface() has to come first.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.bind(), 0);
    clearSurface(premultiplied(clearColor));

    draw();
    // Must run while the texture's surface is still bound. It also sends the clear when `draw`
    // submitted nothing.
    flush();
    glFlush();

    transforms_.pop_back();
    surface_ = std::move(outer);
    bindSurface();
    glDeleteFramebuffers(1, &framebuffer);
}

void Renderer::warmUp(std::span<const Material> onScreen, std::span<const Material> intoTextures) {
    const Quad pixel = Quad::of({0, 0, 1, 1}, kWholeTexture, withAlpha(kWhite, kOpaque));
    for (const Material& material : onScreen)
        drawQuad(pixel, material);
    flush();
    if (intoTextures.empty())
        return;
    const Ref<Texture> target = Texture::create(1, 1);
    drawInto(*target, {}, [&] {
        for (const Material& material : intoTextures)
            drawQuad(pixel, material);
    });
}

void Renderer::keepLater(Texture& target) {
    // The flag keeps a texture from being listed again while it is still waiting, however often it
    // is drawn into.
    if (!std::exchange(target.pictureUnkept_, true))
        unkept_.emplace_back(&target);
}

void Renderer::keepDrawnPictures() {
    // The list is emptied before the textures are read; those that have died meanwhile are
    // skipped.
    for (const Weak<Texture>& texture : std::exchange(unkept_, {})) {
        if (texture)
            texture->keepCardPicture();
    }
}

void Renderer::flush() {
    queue_->sendQueuedPatches();
    // The clear has to precede the quads, or it would wipe them out.
    sendClear();
    const DrawQueue::Sent sent = queue_->flush();
    stats_.drawCalls += sent.drawCalls;
    stats_.earlyFlushes += sent.earlyFlushes;
}

Image Renderer::readPixels(RowOrder order) {
    // Without this, quads still in the queue would be missing from the picture.
    flush();
    const PixelRect whole = wholeOf(surface_.pixelSize);
    Image image(whole.width, whole.height);
    if (image.width() == 0)
        return image;
    glReadPixels(0, 0, whole.width, whole.height, GL_RGBA, GL_UNSIGNED_BYTE, image.row(0).data());
    // OpenGL delivers the bottom row first.
    if (order == RowOrder::TopFirst)
        image.flipVertically();
    return image;
}

void Renderer::restoreContext() {
    // Pictures drawn since the last frame went with the old context; a pause would have read them back first. Their
    // textures show what they kept before.
    for (const Weak<Texture>& texture : std::exchange(unkept_, {})) {
        // Left set, the flag would make keepLater() pass over this texture from now on.
        if (texture)
            texture->pictureUnkept_ = false;
    }
    GlName::forgetAll();
    queue_->discard();
}

void Renderer::bindSurface() {
    const PixelRect whole = wholeOf(surface_.pixelSize);
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.framebuffer);
    glViewport(0, 0, whole.width, whole.height);
    // The view is the whole surface in its own units. With scale 1.40625 and origin (240, 0), a
    // 1920 x 1080 frame spans about 1365.3 x 768 units from x = -170.7.
    queue_->setView(Rect::at(-surface_.origin / surface_.scale, surface_.pixelSize * (1 / surface_.scale)),
                    surface_.scale);
    applyClip();
}

void Renderer::clearSurface(ColorRGBA color) {
    // Must be called before quads are queued for the surface, since the flush sends the clear
    // ahead of them all. A second call before a flush replaces the first.
    clearColor_ = color;
}

void Renderer::sendClear() {
    if (!clearColor_)
        return;
    const ColorRGBA color = *std::exchange(clearColor_, std::nullopt);
    constexpr float kFullChannel = 255;
    const PixelRect scissor = scissorFor(wholeOf(surface_.pixelSize));
    // glClear obeys the scissor, so it is set to the whole surface here, whatever the clip is.
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    glClearColor(color.r / kFullChannel, color.g / kFullChannel, color.b / kFullChannel, color.a / kFullChannel);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::applyClip() {
    const Rect& clip = surface_.clips.back();
    const Vec2 min = clip.origin() * surface_.scale + surface_.origin;
    const Vec2 max = min + clip.size().toVec2() * surface_.scale;
    const auto nearest = [](float pixel) { return static_cast<int>(std::lround(pixel)); };
    const int left = nearest(min.x);
    const int bottom = nearest(min.y);
    // The edges are rounded, not the size, so clips that share an edge meet without gap or
    // overlap. At scale 1.5, units 1 to 2 cover pixels 2 to 3, and units 2 to 3 go on from 3 to 5.
    queue_->setScissor(scissorFor({left, bottom, nearest(max.x) - left, nearest(max.y) - bottom}));
}

PixelRect Renderer::scissorFor(const PixelRect& pixels) const {
    // What goes into a texture is kept, so it is always drawn in full.
    if (rasterizing_ || surface_.framebuffer != 0)
        return pixels;
    // With rasterizing off, the screen is cut to one pixel at most while the draw calls still go
    // out; an empty scissor stays empty.
    return {pixels.x, pixels.y, std::min(pixels.width, 1), std::min(pixels.height, 1)};
}

} // namespace engine
