// A node that shows one sprite frame. It is anchored at its centre, and valid without a picture.
#pragma once

#include "render/Material.h"
#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace engine {

class Grid;

class Sprite : public Node {
public:
    /// Never null; without a frame the sprite shows nothing.
    static Ref<Sprite> create(SpriteFrame* frame = nullptr);
    static Ref<Sprite> createWithTexture(Texture* texture);
    /// A name that the frame cache lacks gives null and a log line.
    static Ref<Sprite> createWithFrameName(const std::string& name);
    /// A missing or damaged image gives null and a log line.
    static Ref<Sprite> createFromFile(const std::string& path);

    explicit Sprite(SpriteFrame* frame = nullptr);

    SpriteFrame* frame() const { return frame_; }
    /// Also makes the content size the frame's untrimmed size. Null leaves the sprite empty.
    virtual void setFrame(SpriteFrame* frame);
    /// Shows a frame of the cache; when there is none, changes nothing, writes a log line and gives false.
    bool setFrameName(const std::string& name);

    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    /// Shows the whole texture.
    void setTexture(Texture* texture);
    Rect textureRect() const { return frame_ ? frame_->rect() : Rect(); }
    /// Shows another rectangle (points, y from the top) of the present texture.
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture, with its offset, inside the content size. Children are not affected.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    /// While a grid is set the picture is drawn bent over it.
    Grid* grid() const;
    void setGrid(Grid* grid);

    /// Where the picture lies in the node and its texture coordinates, with the flips applied.
    Rect pictureArea() const;
    Rect pictureUv() const;
    Material material() const;

    void draw() override;

private:
    Ref<SpriteFrame> frame_;
    Ref<Grid> grid_;
    Blend blend_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
