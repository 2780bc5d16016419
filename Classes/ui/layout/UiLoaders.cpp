/*
 * Turns a type's runtime name into the bare class name under which loaders are registered and
 * errors are logged, and caches the result per type.
 */
#include "ui/layout/UiLoaders.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

std::string classNameOf(const std::type_info& type) {
    // Every reading of a layout names its classes, so each is worked out once.
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, added] = names.try_emplace(type);
    if (added) {
        // The demangler allocates its result with malloc, so it has to be released with free. When
        // it fails it gives null, and the raw name is used.
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
        const std::string name = readable ? readable.get() : type.name();
        const size_t scopeEnd = name.rfind(':');
        // "engine::Sprite" becomes "Sprite".
        entry->second = scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 1);
    }
    return entry->second;
}
