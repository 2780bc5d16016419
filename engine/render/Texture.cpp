#include "render/Texture.h"

#include "core/Log.h"
#include "render/ImageHeader.h"
#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <bit>
#include <functional>

namespace engine {
namespace {

/// The height of the strips in which pixels are cleared where the card cannot clear them itself.
constexpr int kClearedRows = 64;

/// Clears pixels of the bound texture by sending transparent ones, a strip at a time, so that clearing a large area
/// needs little memory besides the card's.
void sendClearPixels(const PixelRect& area) {
    const Image clear(area.width, std::min(kClearedRows, area.height));
    for (int row = area.y; row < area.y + area.height; row += clear.height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, row, clear.width(),
                        std::min(clear.height(), area.y + area.height - row), GL_RGBA, GL_UNSIGNED_BYTE,
                        clear.pixels().data());
    }
}

/// Runs `use` with a framebuffer on `texture` bound, where the card can draw into such a texture, and then binds the
/// framebuffer that was bound before again; false where the card cannot.
bool onFramebufferOf(GLuint texture, const std::function<void()>& use) {
    GLint outerFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFramebuffer);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete)
        use();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outerFramebuffer));
    glDeleteFramebuffers(1, &framebuffer);
    return complete;
}

/// Has the card clear pixels of a texture by drawing into it, which sends nothing and costs far less than sending
/// transparent pixels; false where the card cannot draw into such a texture. Every batch sets its own scissor box, and
/// each clear of the screen its own colour, so neither is restored.
bool clearOnCard(GLuint texture, const PixelRect& area) {
    return onFramebufferOf(texture, [&] {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.width, area.height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    });
}

/// Reads the pixels of a texture on the card, first row at the bottom as GL has them, into `pixels`, which are as
/// large; false where the card cannot read such a texture.
bool readOnCard(GLuint texture, Image& pixels) {
    return onFramebufferOf(texture, [&] {
        glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.row(0).data());
    });
}

} // namespace

Ref<Texture> Texture::create(Image image) {
    return image.width() > 0 ? make<Texture>(std::move(image)) : nullptr;
}

Ref<Texture> Texture::create(int pixelWidth, int pixelHeight, ColorRGBA fill) {
    return create(Image(pixelWidth, pixelHeight, fill));
}

Ref<Texture> Texture::fromSource(int pixelWidth, int pixelHeight, PixelSource source) {
    if (!ensure(pixelWidth > 0 && pixelHeight > 0 && (source.make || source.makeInStrips)))
        return nullptr;
    Ref<Texture> texture = make<Texture>(Image::withoutPixels(pixelWidth, pixelHeight));
    texture->source_ = std::move(source);
    return texture;
}

Texture::Texture(Image image) : image_(std::move(image)), density_(image_.density()) {}

Texture::~Texture() {
    if (const GLuint name = name_.get())
        glDeleteTextures(1, &name);
}

void Texture::setDensity(float density) {
    if (ensure(isValidDensity(density)))
        density_ = density;
}

Rect Texture::uvOf(const Rect& rect) const {
    const Size whole = size();
    return {rect.x / whole.width, rect.y / whole.height, rect.width / whole.width, rect.height / whole.height};
}

// Sampling is applied again only for a change: for a texture with mipmaps that also makes them again.
void Texture::setFilter(TextureFilter filter) {
    samplingChanged_ |= filter != filter_;
    filter_ = filter;
}

void Texture::setWrap(TextureWrap wrap) {
    samplingChanged_ |= wrap != wrap_;
    wrap_ = wrap;
}

void Texture::update(int x, int y, const Image& patch) {
    // Quads that are still waiting were submitted for the old pixels.
    Renderer::instance().flush();
    updateUnused(x, y, patch);
}

void Texture::setSource(PixelSource source) {
    source_ = std::move(source);
    if (name_.get())
        releasePixels();
}

void Texture::updateUnused(int x, int y, const Image& patch) {
    if (patch.width() == 0 || !ensure(image_.contains({x, y, patch.width(), patch.height()})))
        return;
    sendQueued();
    keepPatch(x, y, patch);
    if (!name_.get())
        return;
    glBindTexture(GL_TEXTURE_2D, name_.get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width(), patch.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels().data());
    samplingChanged_ |= filter_ == TextureFilter::Trilinear;
}

void Texture::keepPatch(int x, int y, const Image& patch) {
    // A source that follows changes gives the patch too when the pixels are made again.
    if (!keepsPixels() && source_.followsChanges)
        return;
    restorePixels();
    image_.copy(x, y, patch, {0, 0, patch.width(), patch.height()});
    if (!source_.followsChanges)
        source_ = {};
}

void Texture::queueUnused(int x, int y, Image patch) {
    if (patch.width() == 0 || !ensure(image_.contains({x, y, patch.width(), patch.height()})))
        return;
    const PixelRect area{x, y, patch.width(), patch.height()};
    const auto overlaps = [&](const Band& band) {
        return area.x < band.x + band.width && band.x < area.x + area.width && area.y < band.y + band.height &&
               band.y < area.y + area.height;
    };
    // Patches go to the card in the order queued wherever they overlap.
    if (std::ranges::any_of(queued_, overlaps))
        sendQueued();
    keepPatch(x, y, patch);
    if (!name_.get())
        return;
    const auto beside = std::ranges::find_if(queued_, [&](const Band& band) {
        return band.y == y && band.height == patch.height() && band.x + band.width == x;
    });
    Band& band = beside != queued_.end() ? *beside : queued_.emplace_back(Band{x, y, 0, patch.height(), {}});
    band.width += patch.width();
    band.patches.push_back(std::move(patch));
}

void Texture::sendQueued() {
    const std::vector<Band> bands = std::exchange(queued_, {});
    if (bands.empty() || !name_.get())
        return;
    glBindTexture(GL_TEXTURE_2D, name_.get());
    for (const Band& band : bands) {
        Image joined;
        const Image* pixels = &band.patches.front();
        if (band.patches.size() > 1) {
            joined = Image(band.width, band.height);
            int left = 0;
            for (const Image& patch : band.patches) {
                joined.copy(left, 0, patch, {0, 0, patch.width(), patch.height()});
                left += patch.width();
            }
            pixels = &joined;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, band.x, band.y, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels->pixels().data());
    }
    samplingChanged_ |= filter_ == TextureFilter::Trilinear;
}

void Texture::clearUnused(const PixelRect& area) {
    if (area.width <= 0 || area.height <= 0 || !ensure(image_.contains(area)))
        return;
    sendQueued();
    if (keepsPixels() || !source_.followsChanges) {
        restorePixels();
        for (int row = area.y; row < area.y + area.height; ++row)
            std::ranges::fill(image_.row(row).subspan(area.x, area.width), ColorRGBA{0, 0, 0, 0});
        if (!source_.followsChanges)
            source_ = {};
    }
    if (!name_.get())
        return;
    if (!clearOnCard(name_.get(), area)) {
        glBindTexture(GL_TEXTURE_2D, name_.get());
        sendClearPixels(area);
    }
    samplingChanged_ |= filter_ == TextureFilter::Trilinear;
}

Image Texture::copyPixels(const PixelRect& rect) {
    if (!ensure(image_.contains(rect)))
        return {};
    restorePixels();
    Image copy(rect.width, rect.height);
    copy.copy(0, 0, image_, rect);
    if (name_.get())
        releasePixels();
    return copy;
}

Image Texture::takePixels() {
    restorePixels();
    if (!hasSource() && image_.encoded_.empty())
        return copyPixels({0, 0, pixelWidth(), pixelHeight()});
    Image taken = std::exchange(image_, Image::withoutPixels(pixelWidth(), pixelHeight()));
    if (!hasSource())
        image_.encoded_ = taken.encoded_;
    return taken;
}

void Texture::extend(int pixelHeight) {
    if (pixelHeight <= this->pixelHeight())
        return;
    Renderer::instance().flush();
    sendQueued();
    ++coordinatesVersion_;
    if (!keepsPixels() && source_.followsChanges && name_.get() && extendOnCard(pixelHeight)) {
        image_ = Image::withoutPixels(pixelWidth(), pixelHeight);
        return;
    }
    restorePixels();
    Image taller(pixelWidth(), pixelHeight);
    taller.copy(0, 0, image_, {0, 0, pixelWidth(), this->pixelHeight()});
    image_ = std::move(taller);
    if (!source_.followsChanges)
        source_ = {};
    if (const GLuint name = name_.get())
        glDeleteTextures(1, &name);
    name_.set(0);
}

bool Texture::extendOnCard(int pixelHeight) {
    GLuint taller = 0;
    const bool readable = onFramebufferOf(name_.get(), [&] {
        glGenTextures(1, &taller);
        glBindTexture(GL_TEXTURE_2D, taller);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth(), pixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, pixelWidth(), this->pixelHeight());
    });
    if (!readable)
        return false;
    // A new texture's pixels are undefined until written.
    const PixelRect added{0, this->pixelHeight(), pixelWidth(), pixelHeight - this->pixelHeight()};
    if (!clearOnCard(taller, added)) {
        glBindTexture(GL_TEXTURE_2D, taller);
        sendClearPixels(added);
    }
    const GLuint shorter = name_.get();
    glDeleteTextures(1, &shorter);
    name_.set(taller);
    samplingChanged_ = true;
    return true;
}

unsigned Texture::bind(TextureSampling sampling) {
    if (name_.get()) {
        glBindTexture(GL_TEXTURE_2D, name_.get());
        sendQueued();
    } else {
        // The pixels or the source have what was queued.
        queued_.clear();
        upload();
    }
    if (samplingChanged_)
        applySampling();
    applyFilter(sampling);
    return name_.get();
}

void Texture::upload() {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (std::max(pixelWidth(), pixelHeight()) > maxSide)
        logError("texture of {} x {} pixels: this device takes {} a side", pixelWidth(), pixelHeight(), maxSide);

    GLuint name = 0;
    glGenTextures(1, &name);
    name_.set(name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (!keepsPixels() && image_.encoded_.empty() && source_.makeInStrips) {
        sendStrips();
    } else {
        restorePixels();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth(), pixelHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image_.pixels().data());
    }
    releasePixels();
    samplingChanged_ = true;
}

void Texture::sendStrips() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth(), pixelHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    int filled = 0;
    source_.makeInStrips([&](int y, const PixelRows& strip) {
        if (y == 0)
            filled = 0;
        if (!ensure(y == filled && strip.width == pixelWidth() && strip.height <= pixelHeight() - y))
            return;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, strip.width, strip.height, GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels);
        filled = y + strip.height;
    });
    // Where the source failed, the rest is clear, as a picture that cannot be made again is.
    const PixelRect rest{0, filled, pixelWidth(), pixelHeight() - filled};
    if (rest.height > 0 && !clearOnCard(name_.get(), rest)) {
        glBindTexture(GL_TEXTURE_2D, name_.get());
        sendClearPixels(rest);
    }
}

std::optional<Image> Texture::pixelsFromStrips() const {
    Image whole(pixelWidth(), pixelHeight());
    const bool complete = source_.makeInStrips([&](int y, const PixelRows& strip) {
        if (!ensure(strip.width == pixelWidth() && y >= 0 && strip.height <= pixelHeight() - y))
            return;
        for (int row = 0; row < strip.height; ++row)
            std::copy_n(strip.pixels + static_cast<ptrdiff_t>(row) * strip.width, strip.width,
                        whole.row(y + row).begin());
    });
    return complete ? std::optional(std::move(whole)) : std::nullopt;
}

void Texture::applySampling() {
    samplingChanged_ = false;
    // ES 2 draws any other texture black if it repeats or has mipmaps.
    const bool powerOfTwo = std::has_single_bit<unsigned>(pixelWidth()) && std::has_single_bit<unsigned>(pixelHeight());
    const bool mipmapped = powerOfTwo && filter_ == TextureFilter::Trilinear;
    const GLint wrap = powerOfTwo && wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    // Set again below, for the draw that binds the texture.
    cardFilter_ = 0;
    if (mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        cardFilter_ = GL_LINEAR_MIPMAP_LINEAR;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::applyFilter(TextureSampling sampling) {
    // Mipmaps are left as they are: which level a sample takes depends on more than where it falls.
    if (cardFilter_ == GL_LINEAR_MIPMAP_LINEAR)
        return;
    const bool nearest = filter_ == TextureFilter::Nearest || sampling == TextureSampling::TexelCentres;
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    if (filter == cardFilter_)
        return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    cardFilter_ = filter;
}

void Texture::keepCardPicture() {
    if (!std::exchange(pictureUnkept_, false) || !name_.get())
        return;
    if (!keepsPixels())
        image_ = Image(pixelWidth(), pixelHeight());
    if (!readOnCard(name_.get(), image_))
        logError("texture of {} x {} pixels: its picture cannot be read back", pixelWidth(), pixelHeight());
}

void Texture::restorePixels() {
    keepCardPicture();
    if (keepsPixels())
        return;
    std::optional<Image> made;
    if (!image_.encoded_.empty())
        made = Image::decode(image_.encoded_, "of a texture");
    else if (source_.make)
        made = source_.make();
    else if (source_.makeInStrips)
        made = pixelsFromStrips();
    if (made && (made->width() != pixelWidth() || made->height() != pixelHeight())) {
        logError("texture of {} x {} pixels: its source gave {} x {}", pixelWidth(), pixelHeight(), made->width(),
                 made->height());
        made.reset();
    }
    image_ = std::move(made).value_or(Image(pixelWidth(), pixelHeight()));
}

void Texture::releasePixels() {
    // Once uploaded, a texture read from a file keeps only the file, and one with a source nothing at all.
    if (hasSource())
        image_ = Image::withoutPixels(pixelWidth(), pixelHeight());
    else if (!image_.encoded_.empty())
        image_.pixels_ = RawBytes();
}

} // namespace engine
