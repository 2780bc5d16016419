// Writes the minidump of a crashing thread from inside its signal handler: no allocation, no locks, only system calls.
#pragma once

#include <csignal>
#include <ucontext.h>

namespace engine {

/// Records the signal, the thread's registers and stack, and the loaded modules. It uses static buffers, so only one
/// thread may be in here at a time.
bool writeMinidump(int file, const siginfo_t& signal, const ucontext_t& thread);

} // namespace engine
