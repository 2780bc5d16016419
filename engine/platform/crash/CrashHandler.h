// Turns a fatal signal into a minidump, for the hosts' Platform::installCrashHandler.
#pragma once

#include "platform/Platform.h"

namespace engine {

/// Creates `folder` if need be. After the dump and the callback the signal goes to whoever handled it before, so the
/// process still ends as it would have. A stack overflow is caught on the calling thread only.
void catchFatalSignals(const std::string& folder, Platform::CrashCallback callback);

} // namespace engine
