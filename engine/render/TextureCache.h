// Shares the textures of image files, by path.
#pragma once

#include "core/Singleton.h"
#include "render/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

class TextureCache {
public:
    static TextureCache& instance() { return singleton<TextureCache>(); }

    /// The texture of an image file, read on first use. A missing or damaged file gives null and a log line.
    Texture* load(const std::string& path);
    /// As load(), for a picture whose pixels are not needed at once: those of a PNG in strips decode on the workers
    /// from now until the texture is first drawn or its pixels are read, which then waits for them, so that the caller
    /// goes on meanwhile. Its size and density are known at once. Damage found while decoding gives a log line then,
    /// and a clear texture, as a file that cannot be read again does.
    Texture* loadInBackground(const std::string& path);

    /// Null when nothing is cached under the key.
    Texture* find(const std::string& key) const;
    void add(const std::string& key, Texture* texture);

    /// Sets the density of a file's texture, now and whenever the file is read again.
    void setDensity(const std::string& path, float density);

    /// Drops the textures that nothing else holds.
    void purgeUnused();
    /// Drops the texture of one key if nothing else holds it.
    void purgeUnused(const std::string& key);
    /// Drops the texture of one key; whoever holds it keeps it.
    void forget(const std::string& key) { textures_.erase(key); }
    void clear();
    size_t size() const { return textures_.size(); }

private:
    /// A texture of decoded pixels that reads its file again when it needs them again.
    static Ref<Texture> decoded(const std::string& path, Image image);
    /// Caches a texture just made from a file, with the density that its sheet gives.
    Texture* keep(const std::string& path, Ref<Texture> texture);

    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::unordered_map<std::string, float> densities_;
};

} // namespace engine
