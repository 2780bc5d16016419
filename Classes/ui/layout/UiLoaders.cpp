#include "ui/layout/UiLoaders.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string classNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    const size_t scopeEnd = name.rfind(':');
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 1);
}
