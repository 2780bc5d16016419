// A read-only SQLite file system that decrypts pages as they are read, so that no plain copy ever reaches the disk.
#pragma once

#include "foundation/db/PageCipher.h"

#include <memory>
#include <string>

struct sqlite3_vfs;

/// Registered under name() while it lives, which must be for longer than every connection opened on it.
class CipherVfs {
public:
    explicit CipherVfs(std::string_view password);
    ~CipherVfs();

    const char* name() const { return name_.c_str(); }

private:
    struct Registration;

    std::string name_;
    std::unique_ptr<Registration> registration_;
};
