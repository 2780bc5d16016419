// The pictures and animated layouts that markup puts among its characters.
#pragma once

#include "text/MarkupTokens.h"
#include "text/TextLayout.h"

namespace engine {

/// The item of an `img` or `ccb` tag, with its size; nothing, after an error line, when its file is missing or bad.
std::optional<TextItem> makeInlineItem(const MarkupToken& tag);

} // namespace engine
