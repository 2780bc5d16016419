#include "render/TextureCache.h"

#include "core/Log.h"
#include "platform/FileUtils.h"
#include "render/ImageHeader.h"
#include "render/PngStrips.h"

namespace engine {
namespace {

/// A picture's pixels decoding in the background, shared by the copies of its texture's source.
struct PendingPicture {
    std::unique_ptr<StripDecode> decode;
    std::string path;
    int width = 0;
    int height = 0;

    /// Waits for the decode, the first time; later, after a lost context, the file is read again.
    std::optional<Image> pixels() {
        if (!decode)
            return Image::load(path);
        const std::unique_ptr<StripDecode> taken = std::move(decode);
        if (std::optional<StripPixels> strips = taken->take())
            return Image::fromPremultiplied(strips->width, strips->height, std::move(strips->rgba));
        // The general decoder reads it again and says what is wrong.
        return Image::decode(taken->file(), path);
    }

    /// As pixels(), but strip by strip, each as soon as it is inflated, so that the texture is filled on the card while
    /// the rest inflate and the picture is never whole in memory.
    bool sendInStrips(const StripSink& send) {
        if (!decode) {
            std::optional<Image> image = Image::load(path);
            if (image)
                send(0, *image);
            return image.has_value();
        }
        const std::unique_ptr<StripDecode> taken = std::move(decode);
        const bool sent = taken->takeInStrips(send);
        if (sent)
            return true;
        // The strips sent before the fault showed are sent again from the top, by the general decoder, which says what
        // is wrong; where it cannot read the file either, the texture is clear, as one whose file cannot be read again
        // is.
        const std::optional<Image> image = Image::decode(taken->file(), path);
        send(0, image ? *image : Image(width, height));
        return true;
    }
};

/// A texture whose pixels decode on the workers from now until it is first drawn or its pixels are read, whichever
/// comes first, which then waits for them; null for a file that cannot decode so, which `file` then still holds.
Ref<Texture> decodingInBackground(const std::string& path, Bytes& file) {
    const std::optional<ImageHeader> header = readImageHeader(file);
    if (!header || header->format != ImageFormat::Png)
        return nullptr;
    std::unique_ptr<StripDecode> decode = StripDecode::start(file, Image::kMaxSide);
    if (!decode)
        return nullptr;
    auto pending =
        std::make_shared<PendingPicture>(PendingPicture{std::move(decode), path, header->width, header->height});
    Ref<Texture> texture =
        Texture::fromSource(header->width, header->height,
                            {.make = [pending] { return pending->pixels(); },
                             .makeInStrips = [pending](const StripSink& send) { return pending->sendInStrips(send); }});
    if (texture)
        texture->setDensity(header->density);
    return texture;
}

} // namespace

Texture* TextureCache::load(const std::string& path) {
    if (Texture* cached = find(path))
        return cached;
    std::optional<Image> image = Image::load(path);
    return image ? keep(path, decoded(path, std::move(*image))) : nullptr;
}

Texture* TextureCache::loadInBackground(const std::string& path) {
    if (Texture* cached = find(path))
        return cached;
    std::optional<Bytes> file = FileUtils::instance().getFileData(path);
    if (!file) {
        logError("image {}: not found", path);
        return nullptr;
    }
    if (Ref<Texture> texture = decodingInBackground(path, *file))
        return keep(path, std::move(texture));
    std::optional<Image> image = Image::decode(*file, path);
    return image ? keep(path, decoded(path, std::move(*image))) : nullptr;
}

Ref<Texture> TextureCache::decoded(const std::string& path, Image image) {
    Ref<Texture> texture = Texture::create(std::move(image));
    // The file is read again for a new context, rather than kept beside the card's copy.
    if (texture)
        texture->setSource({[path] { return Image::load(path); }});
    return texture;
}

Texture* TextureCache::keep(const std::string& path, Ref<Texture> texture) {
    if (!texture)
        return nullptr;
    if (const auto density = densities_.find(path); density != densities_.end())
        texture->setDensity(density->second);
    add(path, texture.get());
    return texture.get();
}

Texture* TextureCache::find(const std::string& key) const {
    const auto found = textures_.find(key);
    return found != textures_.end() ? found->second.get() : nullptr;
}

void TextureCache::add(const std::string& key, Texture* texture) {
    if (ensure(texture))
        textures_[key] = texture;
}

void TextureCache::setDensity(const std::string& path, float density) {
    densities_[path] = density;
    if (Texture* texture = find(path))
        texture->setDensity(density);
}

void TextureCache::purgeUnused() {
    // One texture may be cached under several keys.
    std::unordered_map<const Texture*, int> keyCounts;
    for (const auto& [key, texture] : textures_)
        ++keyCounts[texture];
    std::erase_if(keyCounts, [](const auto& entry) { return entry.first->referenceCount() > entry.second; });
    std::erase_if(textures_, [&](const auto& entry) { return keyCounts.contains(entry.second); });
}

void TextureCache::purgeUnused(const std::string& key) {
    const auto found = textures_.find(key);
    if (found != textures_.end() && found->second->referenceCount() == 1)
        textures_.erase(found);
}

void TextureCache::clear() {
    textures_.clear();
}

} // namespace engine
