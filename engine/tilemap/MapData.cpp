/*
 * Looks up map properties and objects by name, and reads numbers from the stored text each time
 * they are asked for.
 */
#include "tilemap/MapData.h"

#include <charconv>
#include <limits>

namespace engine {
namespace {

/// Held to what T can represent.
template <class T>
T parseNumber(const std::string& text) {
    double value = 0;
    // Leaves `value` at 0 when no number leads the text; what follows a number is ignored, so
    // "12px" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (!std::isfinite(value))
        return 0;
    // Casting a double outside T's range is undefined, so 3000000000 as int becomes 2147483647
    // first.
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

} // namespace

const std::string& MapProperties::text(std::string_view name) const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const std::string kAbsent;
    const auto found = values_.find(name);
    return found != values_.end() ? found->second : kAbsent;
}

float MapProperties::number(std::string_view name) const {
    return parseNumber<float>(text(name));
}

int MapProperties::integer(std::string_view name) const {
    return parseNumber<int>(text(name));
}

const MapObject* ObjectGroup::find(std::string_view objectName) const {
    const auto found = std::ranges::find(objects, objectName, &MapObject::name);
    return found != objects.end() ? &*found : nullptr;
}

} // namespace engine
