// A rectangle of a texture, and where it sits in the picture that it was trimmed from.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

#include <optional>
#include <string>

namespace engine {

class Texture;

/// The widths of the borders that a nine-slice sprite does not stretch, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// The borders that a picture of `size` has around `middle` (y from the top).
    static Insets around(const Rect& middle, Size size) {
        return {middle.x, middle.y, size.width - middle.maxX(), size.height - middle.maxY()};
    }

    bool operator==(const Insets&) const = default;
};

/// Every measure is in points, whatever the density of the texture. All the create functions give null for a null
/// texture.
class SpriteFrame : public Object {
public:
    /// The whole texture.
    static Ref<SpriteFrame> create(Texture* texture);
    static Ref<SpriteFrame> create(Texture* texture, const Rect& rect);
    static Ref<SpriteFrame> create(Texture* texture, const Rect& rect, Vec2 offset, Size untrimmedSize);
    /// A whole image file, through the texture cache.
    static Ref<SpriteFrame> createFromFile(const std::string& path);

    SpriteFrame(Texture& texture, const Rect& rect, Vec2 offset, Size untrimmedSize);

    Texture* texture() const;
    /// In the texture, y from the top.
    const Rect& rect() const { return rect_; }
    /// From the centre of the untrimmed picture to the centre of rect(), y up.
    Vec2 offset() const { return offset_; }
    /// The untrimmed size.
    Size size() const { return size_; }

    /// Where rect() lies in the untrimmed picture, from its bottom left corner.
    Rect area() const { return Rect::at(offset_ + size_.center() - pictureSize_.center(), pictureSize_); }
    /// The size that rect() is drawn at: its own, unless the picture was copied into a texture of another density.
    Size pictureSize() const { return pictureSize_; }
    void setPictureSize(Size size) { pictureSize_ = size; }
    /// The texture coordinates of rect(), asked of the texture each time, since a shared page can grow.
    Rect uv() const;

    /// The nine-slice borders that the frame's sheet gives it.
    const std::optional<Insets>& insets() const { return insets_; }
    void setInsets(const Insets& insets) { insets_ = insets; }

private:
    Ref<Texture> texture_;
    Rect rect_;
    Vec2 offset_;
    Size size_;
    Size pictureSize_;
    std::optional<Insets> insets_;
};

} // namespace engine
