// The records of a minidump file, as debuggers read them. All are little-endian and packed to four bytes.
#pragma once

#include <array>
#include <cstdint>

namespace engine::minidump {

inline constexpr uint32_t kSignature = 0x504D444D; // "MDMP"
inline constexpr uint32_t kVersion = 0xA793;
inline constexpr uint32_t kPlatformLinux = 0x8201;
// Goes before the raw bytes of a build id in the record that Module::identity points to.
inline constexpr uint32_t kElfBuildIdSignature = 0x4270454C;
inline constexpr uint32_t kMiscHasProcessId = 1;

// The values are part of the file format and must not be renumbered.
enum class StreamType : uint32_t {
    Threads = 3,
    Modules = 4,
    Memory = 5,
    Exception = 6,
    SystemInfo = 7,
    MiscInfo = 15,
    // Holds the plain text of /proc/self/maps, with no count in front.
    LinuxMaps = 0x47670009,
};

#pragma pack(push, 4)

/// A run of bytes of the file.
struct Location {
    uint32_t size = 0;
    // Counted from the start of the file.
    uint32_t offset = 0;
};

struct Header {
    uint32_t signature = kSignature;
    uint32_t version = kVersion;
    uint32_t streamCount = 0;
    uint32_t directoryOffset = 0;
    uint32_t checksum = 0;
    uint32_t time = 0;
    uint64_t flags = 0;
};
// Records are written straight from memory, so a changed size would shift everything a debugger
// reads after it.
static_assert(sizeof(Header) == 32);

struct DirectoryEntry {
    StreamType type{};
    Location location;
};

struct MemoryRange {
    uint64_t address = 0;
    Location bytes;
};

struct Thread {
    uint32_t id = 0;
    std::array<uint32_t, 3> scheduling{};
    uint64_t environmentBlock = 0;
    MemoryRange stack;
    Location context;
};
static_assert(sizeof(Thread) == 48);

struct Module {
    uint64_t address = 0;
    uint32_t size = 0;
    uint32_t checksum = 0;
    uint32_t time = 0;
    // Points at the length in front of the text, as appendText() returns it.
    uint32_t nameOffset = 0;
    std::array<uint32_t, 13> versionInfo{};
    // Stays empty when no build id is found; a size of zero also tells describeModule() to keep
    // looking.
    Location identity;
    Location miscRecord;
    std::array<uint64_t, 2> reserved{};
};
// Relies on the packing: with natural alignment `reserved` would move from 92 to 96 and the record
// would grow to 112 bytes.
static_assert(sizeof(Module) == 108);

struct Exception {
    uint32_t threadId = 0;
    uint32_t padding = 0;
    uint32_t signal = 0;
    uint32_t signalCode = 0;
    uint64_t nestedRecord = 0;
    uint64_t address = 0;
    // Stays zero, so the parameters below carry nothing.
    uint32_t parameterCount = 0;
    uint32_t padding2 = 0;
    std::array<uint64_t, 15> parameters{};
    Location context;
};
static_assert(sizeof(Exception) == 168);

struct SystemInfo {
    uint16_t architecture = 0;
    std::array<uint16_t, 3> processorDetails{};
    std::array<uint32_t, 3> systemVersion{};
    uint32_t platform = kPlatformLinux;
    uint32_t descriptionOffset = 0;
    uint32_t suite = 0;
    std::array<uint32_t, 6> cpu{};
};
static_assert(sizeof(SystemInfo) == 56);

struct MiscInfo {
    uint32_t size = sizeof(MiscInfo);
    // Names the fields that are filled in: the process id, but not the times.
    uint32_t flags = kMiscHasProcessId;
    uint32_t processId = 0;
    std::array<uint32_t, 3> times{};
};

#if defined(__x86_64__)

inline constexpr uint16_t kArchitecture = 9;

struct Context {
    std::array<uint64_t, 6> parameterHomes{};
    uint32_t flags = 0x00100003; // x86-64, with the control and the integer registers.
    uint32_t mxCsr = 0;
    std::array<uint16_t, 6> segments{};
    uint32_t eflags = 0;
    std::array<uint64_t, 6> debugRegisters{};
    // contextOf() fills these by position, so its order and this one must change together.
    std::array<uint64_t, 17> registers{}; ///< rax, rcx, rdx, rbx, rsp, rbp, rsi, rdi, r8 to r15, rip.
    // Left zero; `flags` does not claim these registers.
    std::array<uint8_t, 976> vectorState{};
};
static_assert(sizeof(Context) == 1232);

#elif defined(__aarch64__)

inline constexpr uint16_t kArchitecture = 0x8003;

struct Context {
    uint64_t flags = 0x80000002; // ARM64, with the integer registers.
    // x0 to x30, so the link register is the last one.
    std::array<uint64_t, 31> registers{};
    uint64_t sp = 0;
    uint64_t pc = 0;
    uint32_t cpsr = 0;
    std::array<uint8_t, 520> vectorState{};
};

#else
#error "Minidumps are written for x86-64 and ARM64 only"
#endif

#pragma pack(pop)

} // namespace engine::minidump
