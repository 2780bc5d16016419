/*
 * Writes a minidump front to back into an open file. writeMinidump() reserves the header, appends
 * the stack, the registers and the streams, then the directory that points at them, and fills in
 * the header last. DumpFile returns a Location for what it appends, and later records store it as
 * their reference. Memory that may be unmapped is read through readMemory(), so a bad address cuts
 * one part short and does not stop the dump. The large buffers are static because the maps alone
 * would overflow a 64 KiB signal stack.
 */
#include "platform/crash/Minidump.h"

#include "platform/crash/MinidumpFormat.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <elf.h>
#include <fcntl.h>
#include <span>
#include <string_view>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utf8.h>

namespace engine {
namespace {

using namespace minidump;

constexpr uint64_t kPageSize = 4096;
constexpr uint64_t kStackPages = 32;
/// A function that calls no other may keep its variables this far below the stack pointer.
constexpr uint64_t kRedZone = 128;
constexpr size_t kMostModules = 512;
constexpr size_t kLongestBuildId = 64;
constexpr size_t kLongestMaps = 512 * 1024;
constexpr int kHexadecimal = 16;

/// Fails, instead of faulting, where the memory cannot be read.
template <class T>
bool readMemory(uint64_t address, T& value, size_t size = sizeof(T)) {
    // The kernel does the copying, so a bad address gives an error or a short count where a plain
    // read would raise SIGSEGV. `size` must not exceed sizeof(T), as nothing here checks it.
    const iovec to{&value, size};
    const iovec from{reinterpret_cast<void*>(address), size};
    return syscall(SYS_process_vm_readv, getpid(), &to, 1, &from, 1, 0) == static_cast<long>(size);
}

// Appends at a running end and remembers whether a write ever fell short. The end moves on even
// after a failed write, so offsets stay consistent and the rest is still attempted.
class DumpFile {
public:
    explicit DumpFile(int file) : file_(file) {}

    bool isWhole() const { return whole_; }
    uint32_t end() const { return end_; }
    Location since(uint32_t start) const { return {end_ - start, start}; }

    void writeAt(uint32_t offset, const void* data, size_t size) {
        whole_ &= pwrite(file_, data, size, offset) == static_cast<ssize_t>(size);
    }

    Location append(const void* data, size_t size) {
        const Location location{static_cast<uint32_t>(size), end_};
        writeAt(end_, data, size);
        end_ += location.size;
        return location;
    }

    template <class Record>
    Location append(const Record& record) {
        return append(&record, sizeof record);
    }

    // The count is part of the returned location: a list of one Thread takes 4 + 48 = 52 bytes.
    template <class Record>
    Location appendList(std::span<const Record> records) {
        const uint32_t start = append(static_cast<uint32_t>(records.size())).offset;
        append(records.data(), records.size_bytes());
        return since(start);
    }

    /// Its length in bytes, then zero-terminated UTF-16.
    uint32_t appendText(std::string_view text) {
        static std::array<char16_t, kPageSize> units;
        // UTF-16 never needs more units than UTF-8 has bytes, so 4095 bytes leave room for the
        // zero. The conversion ends at the first invalid sequence, which includes a character
        // split by this cut.
        text = text.substr(0, units.size() - 1);
        char16_t* last =
            utf8::unchecked::utf8to16(text.begin(), utf8::find_invalid(text.begin(), text.end()), units.data());
        *last = 0;
        // The stored length leaves out the terminator: "Linux" gives 10, followed by 12 bytes of
        // text.
        const auto size = static_cast<uint32_t>((last - units.data()) * sizeof(char16_t));
        const uint32_t start = append(size).offset;
        append(units.data(), size + sizeof(char16_t));
        return start;
    }

private:
    int file_;
    uint32_t end_ = 0;
    bool whole_ = true;
};

#if defined(__x86_64__)

uint64_t stackPointer(const mcontext_t& machine) {
    return static_cast<uint64_t>(machine.gregs[REG_RSP]);
}

Context contextOf(const mcontext_t& machine) {
    // The order of Context::registers, which differs from that of gregs; registers[4], for
    // example, has to be rsp.
    constexpr std::array kOrder{REG_RAX, REG_RCX, REG_RDX, REG_RBX, REG_RSP, REG_RBP, REG_RSI, REG_RDI, REG_R8,
                                REG_R9,  REG_R10, REG_R11, REG_R12, REG_R13, REG_R14, REG_R15, REG_RIP};
    Context context;
    context.eflags = static_cast<uint32_t>(machine.gregs[REG_EFL]);
    for (size_t i = 0; i < kOrder.size(); ++i)
        context.registers[i] = static_cast<uint64_t>(machine.gregs[kOrder[i]]);
    return context;
}

#else

uint64_t stackPointer(const mcontext_t& machine) {
    return machine.sp;
}

Context contextOf(const mcontext_t& machine) {
    Context context{.sp = machine.sp, .pc = machine.pc, .cpsr = static_cast<uint32_t>(machine.pstate)};
    std::ranges::copy(machine.regs, context.registers.begin());
    return context;
}

#endif

/// After a stack overflow the first pages are unreadable, so the range starts at the first one that can be read.
MemoryRange appendStack(DumpFile& dump, uint64_t top) {
    static std::array<uint8_t, kPageSize> page;
    // Rounds down to a page: a stack pointer of 0x7ffd1234 less 128 is 0x7ffd11b4, so the range
    // starts at 0x7ffd1000.
    const uint64_t first = (top - kRedZone) / kPageSize * kPageSize;
    const uint32_t start = dump.end();
    uint64_t address = first;
    for (uint64_t i = 0; i < kStackPages; ++i) {
        // The range has one address and one run of bytes, so it must have no gaps. Unreadable
        // pages move the address up while nothing is written yet; after that, the first one ends
        // the range. With no readable page the range is empty.
        if (readMemory(first + i * kPageSize, page))
            dump.append(page);
        else if (dump.end() == start)
            address += kPageSize;
        else
            break;
    }
    return {address, dump.since(start)};
}

/// The build id by which a debugger finds the right binary, if this segment of notes has one.
Location appendBuildId(DumpFile& dump, uint64_t notes, uint64_t size) {
    // Names and contents of notes are padded to four bytes: a length of 5 takes 8, and 4 stays 4.
    const auto padded = [](uint64_t length) { return (length + 3) / 4 * 4; };
    Elf64_Nhdr note{};
    for (uint64_t at = notes; at + sizeof note <= notes + size && readMemory(at, note);) {
        const uint64_t content = at + sizeof note + padded(note.n_namesz);
        std::array<uint8_t, kLongestBuildId> id{};
        // An id longer than the buffer is passed over like any other note. The usual 20-byte id
        // gives a record of 24 bytes with its signature.
        if (note.n_type == NT_GNU_BUILD_ID && note.n_descsz <= id.size() && readMemory(content, id, note.n_descsz)) {
            const uint32_t start = dump.append(kElfBuildIdSignature).offset;
            dump.append(id.data(), note.n_descsz);
            return dump.since(start);
        }
        at = content + padded(note.n_descsz);
    }
    return {};
}

/// False when what is mapped at `address` is no program or library.
bool describeModule(DumpFile& dump, uint64_t address, std::string_view path, Module& module) {
    Elf64_Ehdr elf{};
    if (!readMemory(address, elf) || !std::equal(elf.e_ident, elf.e_ident + SELFMAG, ELFMAG))
        return false;

    module = {.address = address, .nameOffset = dump.appendText(path)};
    // Segment addresses count from the load address in a shared object or position-independent
    // program, but are absolute in a fixed one.
    const uint64_t bias = elf.e_type == ET_DYN ? address : 0;
    Elf64_Phdr segment{};
    for (size_t i = 0; i < elf.e_phnum && readMemory(address + elf.e_phoff + i * sizeof segment, segment); ++i) {
        // ELF sorts loadable segments by address, so the last one sets the size. A fixed program
        // at 0x400000 whose last segment starts at 0x404000 and takes 0x1000 bytes has a size of
        // 0x5000.
        if (segment.p_type == PT_LOAD)
            module.size = static_cast<uint32_t>(bias + segment.p_vaddr + segment.p_memsz - address);
        else if (segment.p_type == PT_NOTE && module.identity.size == 0)
            module.identity = appendBuildId(dump, bias + segment.p_vaddr, segment.p_memsz);
    }
    return true;
}

/// A line of the maps is "start-end access offset device inode path". The dynamic loader's own list is behind a lock.
Location appendModules(DumpFile& dump, std::string_view maps) {
    static std::array<Module, kMostModules> modules;
    size_t count = 0;
    while (!maps.empty() && count < modules.size()) {
        const std::string_view line = maps.substr(0, maps.find('\n'));
        maps.remove_prefix(std::min(line.size() + 1, maps.size()));

        const size_t path = line.find('/');
        uint64_t address = 0;
        std::from_chars(line.data(), line.data() + line.size(), address, kHexadecimal);
        // A library is mapped in several pieces, one line each, in ascending order. Its first line
        // yields a module that spans them all, so lines that start inside it are skipped.
        const bool insidePrevious = count > 0 && address < modules[count - 1].address + modules[count - 1].size;
        // `count` moves on only for a real module, so the slot of a mapped data file is used
        // again.
        if (path != line.npos && !insidePrevious && describeModule(dump, address, line.substr(path), modules[count]))
            ++count;
    }
    return dump.appendList<Module>({modules.data(), count});
}

std::string_view readMaps() {
    static std::array<char, kLongestMaps> text;
    const int file = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    size_t size = 0;
    // The kernel hands out the maps in pieces, so one read is not enough. A full buffer asks for
    // zero bytes and ends the loop too, which cuts longer maps off; a failed open leaves the text
    // empty.
    for (ssize_t got = 0; (got = read(file, text.data() + size, text.size() - size)) > 0;)
        size += static_cast<size_t>(got);
    close(file);
    return {text.data(), size};
}

} // namespace

bool writeMinidump(int file, const siginfo_t& signal, const ucontext_t& thread) {
    DumpFile dump(file);
    // Holds the first 32 bytes free, since the directory's offset is known only at the end.
    dump.append(Header());

    // The handler runs on the thread that got the signal, so the current thread id is the crashed
    // one's. Members are initialised in order, so the stack lies before the registers in the file.
    const Thread crashed{.id = static_cast<uint32_t>(syscall(SYS_gettid)),
                         .stack = appendStack(dump, stackPointer(thread.uc_mcontext)),
                         .context = dump.append(contextOf(thread.uc_mcontext))};
    const Exception exception{.threadId = crashed.id,
                              .signal = static_cast<uint32_t>(signal.si_signo),
                              .signalCode = static_cast<uint32_t>(signal.si_code),
                              .address = reinterpret_cast<uint64_t>(signal.si_addr),
                              .context = crashed.context};
    const SystemInfo system{.architecture = kArchitecture, .descriptionOffset = dump.appendText("Linux")};
    const std::string_view maps = readMaps();

    // Braces evaluate their entries from left to right, so the streams lie in this order. Module
    // names and build ids are appended before the module list, outside its location.
    const std::array<DirectoryEntry, 7> directory{{
        {StreamType::Threads, dump.appendList<Thread>({&crashed, 1})},
        {StreamType::Memory, dump.appendList<MemoryRange>({&crashed.stack, 1})},
        {StreamType::Exception, dump.append(exception)},
        {StreamType::SystemInfo, dump.append(system)},
        {StreamType::MiscInfo, dump.append(MiscInfo{.processId = static_cast<uint32_t>(getpid())})},
        {StreamType::Modules, appendModules(dump, maps)},
        {StreamType::LinuxMaps, dump.append(maps.data(), maps.size())},
    }};
    const Header header{.streamCount = directory.size(),
                        .directoryOffset = dump.append(directory).offset,
                        .time = static_cast<uint32_t>(time(nullptr))};
    // Overwrites the placeholder without moving the end. Until then the file claims to have no
    // streams.
    dump.writeAt(0, &header, sizeof header);
    return dump.isWhole();
}

} // namespace engine
