// A picture that fills its content size by stretching its middle and keeping its borders. Anchored at its centre.
#pragma once

#include "render/Material.h"
#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace engine {

class NineSliceSprite : public Node {
public:
    /// Never null; without a frame the sprite shows nothing. It starts at the size of the frame.
    static Ref<NineSliceSprite> create(SpriteFrame* frame = nullptr);
    static Ref<NineSliceSprite> create(SpriteFrame* frame, const Insets& insets);
    /// A name that the frame cache lacks gives null and a log line.
    static Ref<NineSliceSprite> createWithFrameName(const std::string& name);

    explicit NineSliceSprite(SpriteFrame* frame = nullptr);

    SpriteFrame* frame() const { return frame_; }
    /// Keeps the content size, unless that is still zero.
    void setFrame(SpriteFrame* frame);
    /// Shows a frame of the cache; when there is none, changes nothing, writes a log line and gives false.
    bool setFrameName(const std::string& name);

    /// Those that were set, or else the frame's own, or else a third of each side. Borders shrink in proportion when
    /// the node is too small for them.
    Insets insets() const;
    void setInsets(const Insets& insets) { insets_ = insets; }

    void setBlend(Blend blend) { blend_ = blend; }

    void draw() override;

private:
    Ref<SpriteFrame> frame_;
    std::optional<Insets> insets_;
    Blend blend_;
};

} // namespace engine
