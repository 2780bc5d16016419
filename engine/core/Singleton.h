// The one way in which process-wide objects are created.
#pragma once

namespace engine {

/// The process's only T, created on first use. It is never destroyed, so no order of destruction can go wrong when
/// the process ends; whatever must be shut down has a function for that.
template <class T>
T& singleton() {
    static T& instance = *new T;
    return instance;
}

} // namespace engine
