#include "render/TextureCache.h"

#include "core/Log.h"

namespace engine {

Texture* TextureCache::load(const std::string& path) {
    if (Texture* cached = find(path))
        return cached;
    std::optional<Image> image = Image::load(path);
    if (!image)
        return nullptr;
    const Ref<Texture> texture = Texture::create(std::move(*image));
    // The file is read again for a new context, rather than kept beside the card's copy.
    texture->setSource({[path] { return Image::load(path); }});
    if (const auto density = densities_.find(path); density != densities_.end())
        texture->setDensity(density->second);
    add(path, texture);
    return texture;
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
