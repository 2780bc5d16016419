#include "platform/crash/CrashHandler.h"

#include "platform/crash/Minidump.h"

#include <array>
#include <atomic>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr size_t kSignalStackSize = 64 * 1024;
/// A dump holds whatever was on the stack, which may be a password.
constexpr mode_t kOwnerOnly = 0600;

// Everything that the handler needs is prepared beforehand, in plain storage that outlives every destructor.
std::array<char, PATH_MAX> dumpPath;
Platform::CrashCallback dumpCallback = nullptr;
std::array<struct sigaction, kFatalSignals.size()> previousActions;
std::array<char, kSignalStackSize> signalStack;
bool installed = false;
std::atomic_flag dumpBegun;
std::atomic_flag dumpEnded;

void dumpAndReport(const siginfo_t& signal, const ucontext_t& thread) {
    const int file = open(dumpPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    const bool written = file >= 0 && writeMinidump(file, signal, thread);
    const bool closed = close(file) == 0;
    if (dumpCallback)
        dumpCallback(dumpPath.data(), written && closed);
}

void onFatalSignal(int number, siginfo_t* signal, void* thread) {
    if (!dumpBegun.test_and_set()) {
        dumpAndReport(*signal, *static_cast<const ucontext_t*>(thread));
        for (size_t i = 0; i < kFatalSignals.size(); ++i)
            sigaction(kFatalSignals[i], &previousActions[i], nullptr);
        dumpEnded.test_and_set();
    }
    // A second thread that crashes must not end the process halfway through the first one's dump.
    while (!dumpEnded.test())
        sleep(1);

    // A fault happens again on return. A signal that was sent, or a trap that has been stepped over, does not.
    if (signal->si_code <= 0 || number == SIGTRAP)
        raise(number);
}

void provideSignalStack() {
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && !(stack.ss_flags & SS_DISABLE) && stack.ss_size >= kSignalStackSize / 2)
        return;
    stack = {.ss_sp = signalStack.data(), .ss_flags = 0, .ss_size = signalStack.size()};
    sigaltstack(&stack, nullptr);
}

} // namespace

void catchFatalSignals(const std::string& folder, Platform::CrashCallback callback) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = std::filesystem::path(folder) / fmt::format("{}-{}.dmp", std::time(nullptr), getpid());
    dumpPath = {};
    path.copy(dumpPath.data(), dumpPath.size() - 1);
    dumpCallback = callback;
    if (installed)
        return;
    installed = true;

    provideSignalStack();
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int number : kFatalSignals)
        sigaddset(&action.sa_mask, number);
    for (size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &action, &previousActions[i]);
}

} // namespace engine
