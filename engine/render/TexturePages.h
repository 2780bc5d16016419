// Shared textures into which many pictures are packed, so that quads of different pictures can share a draw call.
#pragma once

#include "render/SpriteFrame.h"
#include "render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

/// Pages are as wide as `side` and grow downwards as pictures arrive, so that they hold little empty space until they
/// are first drawn. Once on the card, a page that needs more room grows by what it needs and half its side besides:
/// growing there copies the page into a new texture, so that the card holds the old and the new one together for a
/// moment, and a wide margin makes that rare, where growing step by step would make a peak of the old and the new page
/// at every step, while the rows beyond the margin, which most pages never need, are not held. The border pixels of
/// every picture are repeated into the padding around it, so that linear filtering at its edges sees what a texture of
/// its own would have clamped to. A picture's area is taken back by remove(), and a page goes once the last picture in
/// it is removed. A page's pixels are only on the card: it keeps what was put into it (a picture's file where it has
/// one, or else its pixels), so that a lost context rebuilds it from that.
class TexturePages {
public:
    static constexpr int kDefaultSide = 4096;
    static constexpr int kDefaultPadding = 2;

    struct Place {
        /// Null when the picture is empty or too large for a page.
        Ref<Texture> page;
        /// Where the picture lies in the page.
        PixelRect pixels;
    };

    /// The pages that the glyphs and the game's pictures share.
    static TexturePages& shared();

    explicit TexturePages(int side = kDefaultSide, int padding = kDefaultPadding);

    /// The picture's density is the one that it was decoded with unless one is given.
    Place add(const Image& picture) { return add(picture, picture.density()); }
    Place add(const Image& picture, float density) { return add(picture, std::optional(density)); }
    /// A picture that `remake` makes again for a new context, so that the pages keep neither its pixels nor its file.
    /// Its owner may also draw into its area through the page's texture, as long as `remake` makes that too.
    Place add(const Image& picture, std::function<std::optional<Image>()> remake);
    /// Room of `width` × `height` pixels, transparent, in a page of `density`, that its owner draws into through the
    /// page's texture and that `remake` makes again for a new context, as for add(). Nothing is built or sent for it.
    Place reserve(int width, int height, float density, std::function<std::optional<Image>()> remake);
    /// Into a page of any density, for a picture whose frames give their own size in points (see
    /// SpriteFrame::pictureSize), so that pictures of every density can share a draw call. `remake` makes it again for
    /// a new context. A page opened for it is measured in pixels, one to a point.
    Place addToAnyPage(const Image& picture, std::function<std::optional<Image>()> remake);
    /// Whether addToAnyPage() takes a picture of that size.
    bool fitsAnyPage(int width, int height) const;
    /// A frame of the same picture, size and offset, whose pixels are copied into the pages, into a page of any
    /// density; null when they do not fit. The area stays taken for as long as the pages live. A frame that lies in
    /// the pages already is its own copy.
    Ref<SpriteFrame> addFrame(SpriteFrame& frame);
    void remove(const Place& place);
    /// Whether the texture is one of the pages.
    bool holds(const Texture* texture) const;

    size_t pageCount() const { return pages_.size(); }
    size_t pictureCount() const;

private:
    /// A row of pictures, from the top of the page down.
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
        int pictures = 0;
        /// What lies right of this has never been taken, so that it is as clear as the page grew.
        int takenWidth = 0;
    };

    /// Taken for a picture with its padding.
    struct Space {
        PixelRect area;
        /// Whether nothing was ever drawn there since the page was made.
        bool clear = false;
    };

    /// What was put into a page, from which its pixels are made again.
    struct Piece {
        /// The top left corner of its padding in the page.
        int x = 0;
        int y = 0;
        /// What makes the picture again where its owner gave that, or else its file where it has one, or else its
        /// pixels.
        std::function<std::optional<Image>()> remake;
        Bytes file;
        Image pixels;
    };

    struct Contents {
        int width = 0;
        int height = 0;
        std::vector<Piece> pieces;
    };

    struct Page {
        Ref<Texture> texture;
        /// Shared with the texture's source, which may outlive the pages.
        std::shared_ptr<Contents> contents;
        std::vector<Shelf> shelves;
        /// Free areas between and below pictures, padding included: those of removed pictures, and the room below a low
        /// picture on a tall shelf.
        std::vector<Space> freed;
        int pictures = 0;
    };

    /// Into a page of `density`, or any page when none is given.
    Place add(const Image& picture, std::optional<float> density,
              std::function<std::optional<Image>()> remake = nullptr);
    /// Space for a picture of that size with its padding around it, counted as one in its page and shelf, in a page of
    /// `density` or any page, or else in a new page of `newDensity`; a null page where it cannot have any.
    std::pair<Page*, Space> take(int width, int height, std::optional<float> density, float newDensity);
    std::optional<Space> takeSpace(Page& page, int width, int height);
    std::optional<Space> takeFreed(Page& page, int width, int height);
    Page& openPage(float density);
    void makeRoom(Page& page, int bottom);
    static Shelf* shelfAt(Page& page, int y);
    /// Puts the picture with its padding into the page, its top left corner, padding included, at (x, y).
    void placePadded(Texture& page, int x, int y, const Image& picture) const;
    static Image padded(const Image& picture, int padding);
    static Image made(const Contents& contents, int padding);

    int side_;
    int padding_;
    std::vector<Page> pages_;
};

} // namespace engine
