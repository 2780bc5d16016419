// Builds a tree of nodes from a layout file. docs/formats/layouts.md describes the format.
#pragma once

#include "core/Object.h"
#include "layout/LayoutListener.h"
#include "layout/NodeLoader.h"

#include <set>
#include <string>

namespace engine {

/// Paths of sprite sheets, from the resource root.
using SheetSet = std::set<std::string>;

struct Layout {
    /// Null, after an error line, when the file is missing or bad. `Timelines::of(root)` gives its timelines.
    Ref<Node> root;
    /// Every sheet that the file, its styles and its includes use, whether or not it was already cached.
    SheetSet sheets;
};

/// A file is parsed on its first use only. `onNodeLoaded` may read further layouts.
Layout readLayout(const std::string& path, const LoaderMap& loaders = {});

} // namespace engine
