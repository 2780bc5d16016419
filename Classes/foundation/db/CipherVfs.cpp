/*
 * Gives SQLite a file system of its own, in which a main database is opened read-only and
 * decrypted a page at a time. Opening probes the start of the file for the page size; each later
 * read fetches the pages it touches and copies out the wanted part. Other files go to the system's
 * file system.
 */
#include "foundation/db/CipherVfs.h"

#include "foundation/base/FileHandle.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>

namespace {

/// An open database, constructed in the memory that SQLite provides.
struct CipherFile : sqlite3_file {
    // Points into the registration, which therefore has to outlive the open file.
    const PageCipher* cipher;
    FileHandle file;
    /// 0 when the key is wrong.
    size_t pageSize;
};

CipherFile& fileOf(sqlite3_file* file) {
    return *static_cast<CipherFile*>(file);
}

/// SQLite also reads parts of pages, such as the header's first 100 bytes.
int readDecrypted(sqlite3_file* handle, void* buffer, int length, sqlite3_int64 offset) {
    const CipherFile& file = fileOf(handle);
    std::span wanted(static_cast<uint8_t*>(buffer), static_cast<size_t>(length));
    // SQLite expects the part that a short read could not fill to be zero.
    std::ranges::fill(wanted, 0);
    if (file.pageSize == 0)
        return SQLITE_OK; // A header of zeros makes every query fail with "not a database".

    engine::Bytes page(file.pageSize);
    // With pages of 4096 bytes, 16 bytes at offset 24 decrypt all of page 1, skip 24 bytes and
    // copy 16 of the remaining 4072. A longer range goes on at the start of the next page.
    for (auto position = static_cast<uint64_t>(offset); !wanted.empty();) {
        const uint64_t index = position / page.size();
        if (!readAt(file.file.get(), index * page.size(), page))
            return SQLITE_IOERR_SHORT_READ;
        // SQLite counts pages from 1, and the number is part of the page's key.
        if (!file.cipher->decrypt(static_cast<uint32_t>(index + 1), page))
            return SQLITE_IOERR_READ;
        const std::span rest = std::span(page).subspan(position % page.size());
        const size_t count = std::min(rest.size(), wanted.size());
        std::ranges::copy(rest.first(count), wanted.begin());
        wanted = wanted.subspan(count);
        position += count;
    }
    return SQLITE_OK;
}

int closeFile(sqlite3_file* file) {
    // Only the handle needs destroying, which closes the file; the memory belongs to SQLite.
    std::destroy_at(&fileOf(file).file);
    return SQLITE_OK;
}

int reportLength(sqlite3_file* file, sqlite3_int64* length) {
    *length = static_cast<sqlite3_int64>(fileLength(fileOf(file).file.get()));
    return SQLITE_OK;
}

int reportUnlocked(sqlite3_file*, int* reserved) {
    *reserved = 0;
    return SQLITE_OK;
}

// Version 1 tells SQLite that there are no shared-memory or mapping methods to call. Locks can do
// nothing because the file is declared immutable.
constexpr sqlite3_io_methods kMethods = {
    .iVersion = 1,
    .xClose = closeFile,
    .xRead = readDecrypted,
    .xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; },
    .xTruncate = [](sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; },
    .xSync = [](sqlite3_file*, int) { return SQLITE_OK; },
    .xFileSize = reportLength,
    .xLock = [](sqlite3_file*, int) { return SQLITE_OK; },
    .xUnlock = [](sqlite3_file*, int) { return SQLITE_OK; },
    .xCheckReservedLock = reportUnlocked,
    .xFileControl = [](sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; },
    .xSectorSize = [](sqlite3_file*) { return 0; },
    .xDeviceCharacteristics = [](sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; },
};

} // namespace

/// The system's file system with the opening of database files replaced.
struct CipherVfs::Registration : sqlite3_vfs {
    sqlite3_vfs* system;
    PageCipher cipher;

    static int open(sqlite3_vfs* vfs, const char* path, sqlite3_file* slot, int flags, int* grantedFlags) {
        const auto& self = *static_cast<Registration*>(vfs);
        if (!(flags & SQLITE_OPEN_MAIN_DB) || !path)
            return self.system->xOpen(self.system, path, slot, flags, grantedFlags);

        // SQLite calls xClose after a failed open unless this is null, and until the construction
        // below there is nothing to close.
        slot->pMethods = nullptr;
        FileHandle file = openFile(path, "rb");
        if (!file)
            return SQLITE_CANTOPEN;
        std::array<uint8_t, PageCipher::kProbeSize> start{};
        // A file too short to probe counts as one with a wrong key: it opens, and its queries
        // fail.
        const size_t pageSize = readAt(file.get(), 0, start) ? self.cipher.pageSize(start) : 0;
        std::construct_at(&fileOf(slot), CipherFile{{&kMethods}, &self.cipher, std::move(file), pageSize});
        // Tells SQLite that the file is read-only even if writing was asked for.
        if (grantedFlags)
            *grantedFlags = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY;
        return SQLITE_OK;
    }
};

// The address in the name keeps instances that live at the same time apart.
CipherVfs::CipherVfs(std::string_view password) : name_(fmt::format("cipher-{}", fmt::ptr(this))) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // Copying the system's entry keeps its other functions, such as those for paths, time and
    // randomness.
    registration_ = std::make_unique<Registration>(Registration{*system, system, PageCipher(password)});
    registration_->zName = name();
    // SQLite allocates one slot size for every file, so it has to fit both this kind and the
    // system's.
    registration_->szOsFile = std::max<int>(system->szOsFile, sizeof(CipherFile));
    registration_->xOpen = Registration::open;
    // Not made the default, so only connections that name it use it.
    sqlite3_vfs_register(registration_.get(), false);
}

CipherVfs::~CipherVfs() {
    // Must come before the members go, since SQLite's list points to the registration and its
    // name.
    sqlite3_vfs_unregister(registration_.get());
}
