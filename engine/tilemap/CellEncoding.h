// Decodes the texts in which a .tmx file stores a layer's cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// `encoding` is "csv" or "base64", and `compression` empty, "zlib" or "gzip". Anything else, and a text that does not
/// hold exactly `count` cells, gives nothing.
std::optional<std::vector<uint32_t>> decodeCells(std::string_view text, std::string_view encoding,
                                                 std::string_view compression, size_t count);

} // namespace engine
