/*
 * Loads the whole file on construction, so that later reads only walk through memory.
 */
#include "foundation/pack/FileInputStream.h"

#include "platform/FileUtils.h"

FileInputStream::FileInputStream(const std::string& path, eEndianMode order) : swap_(order != eEndianMode::Little) {
    if (auto file = engine::FileUtils::instance().getFileData(path))
        stream_.reset(std::move(*file));
}
