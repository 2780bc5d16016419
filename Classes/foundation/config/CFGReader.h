// The built-in table of resource folders, from which every resource path is built.
#pragma once

#include "core/Singleton.h"

#include <string>
#include <string_view>

class CFGReader {
public:
    static CFGReader* instance() { return &engine::singleton<CFGReader>(); }

    /// A folder with its closing slash: ("Art", "UI") gives "Art/UI/".
    std::string get_profile_string(std::string_view section, std::string_view key,
                                   std::string_view fallback = {}) const;
};

/// The path of a file in one of the folders of section "Art": artPath("ICON", "1001.png").
std::string artPath(std::string_view key, std::string_view fileName);
