// The cipher of the game-data database: AES-128-CBC, with a key and an IV for each page. See docs/formats/database.md.
#pragma once

#include "foundation/base/Md5.h"

#include <span>
#include <string_view>

class PageCipher {
public:
    /// How much of page 1 tells the page size.
    static constexpr size_t kProbeSize = 32;

    explicit PageCipher(std::string_view password);

    /// The page size of the file that starts with these bytes; 0 when the password is wrong.
    size_t pageSize(std::array<uint8_t, kProbeSize> start) const;

    /// Decrypts a page, counted from 1, in place.
    [[nodiscard]] bool decrypt(uint32_t pageNumber, std::span<uint8_t> page) const;

    /// What a page's AES key and IV are made from. Both follow from the password and the page's number alone.
    const Md5Digest& fileKey() const { return fileKey_; }
    Md5Digest pageKey(uint32_t pageNumber) const;
    static Md5Digest pageIv(uint32_t pageNumber);

private:
    bool decryptRun(uint32_t pageNumber, std::span<uint8_t> run) const;

    Md5Digest fileKey_;
};
