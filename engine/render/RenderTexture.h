// A texture that nodes can be drawn into.
#pragma once

#include "render/Texture.h"

#include <functional>

namespace engine {

class Node;

/// The origin of what is drawn lands in the texture's first row, so a sprite shows the picture upside down unless it
/// is flipped in y, and the y of a texture rectangle is the y at which that part was drawn.
class RenderTexture : public Object {
public:
    /// `size` is in points; pass Renderer::pixelsPerPoint() as the density for a picture as sharp as the screen.
    /// A size without pixels, or too large, gives null and a log line.
    static Ref<RenderTexture> create(Size size, float density = 1);

    explicit RenderTexture(Texture& texture) : texture_(&texture) {}

    /// May outlive this object, and keeps its picture through a lost context.
    Texture* texture() const { return texture_; }

    /// Clears the texture and draws the node with its children, placed as if the texture were its parent. The copy that
    /// brings the picture back after a lost context is read by the end of the frame (Renderer::keepLater).
    void render(Node& node, ColorRGBA clearColor = {0, 0, 0, 0});
    /// Clears the texture and runs `draw`, which visits nodes or submits quads.
    void render(const std::function<void()>& draw, ColorRGBA clearColor = {0, 0, 0, 0});

    /// For a picture that is drawn anew every frame: saves the copy that would bring it back after a lost context.
    void setTransient(bool transient) { transient_ = transient; }

private:
    Ref<Texture> texture_;
    bool transient_ = false;
};

} // namespace engine
