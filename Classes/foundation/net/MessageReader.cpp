/*
 * Reads a message front to back through one offset, which moves only after a bounds check. The
 * reads of counted bytes and texts all come down to readBytes(), which asks expect() first, and
 * each failure ends in drop(), which leaves the reader failed for good.
 */
#include "foundation/net/MessageReader.h"

#include "core/Log.h"
#include "foundation/net/WireTypes.h"

#include <fmt/format.h>

namespace {

/// Enough to tell the id, the size and the first fields.
constexpr size_t kShownBytes = 16;

} // namespace

void logDroppedMessage(std::string_view name, size_t size, engine::ByteView bytes, std::string_view reason) {
    const engine::ByteView shown = bytes.first(std::min(bytes.size(), kShownBytes));
    engine::logError("dropped message {} of {} bytes [{:02x}{}]: {}", name, size, fmt::join(shown, " "),
                     shown.size() < bytes.size() ? " ..." : "", reason);
}

MessageReader::MessageReader(std::string_view name, engine::ByteView message, size_t offset)
    : name_(name), message_(message) {
    seek(offset);
}

void MessageReader::seek(size_t offset) {
    if (offset > message_.size())
        drop(fmt::format("{} needed", offset));
    else if (ok_)
        offset_ = offset;
}

bool MessageReader::expect(int64_t count, size_t elementSize) {
    // Dividing what remains, rather than multiplying the count, cannot overflow: with 10 bytes
    // left, 3 elements of 4 bytes fail because 10 / 4 gives 2. An element size of 0 counts as 1.
    if (count < 0 || static_cast<uint64_t>(count) > remaining() / std::max<size_t>(elementSize, 1))
        drop(fmt::format("{} x {} needed at offset {}", count, elementSize, offset_));
    return ok_;
}

engine::ByteView MessageReader::readBytes(int64_t byteCount) {
    if (!expect(byteCount, 1))
        return {};
    const engine::ByteView bytes = message_.subspan(offset_, static_cast<size_t>(byteCount));
    offset_ += bytes.size();
    return bytes;
}

std::string MessageReader::readUtf16(int64_t unitCount) {
    if (!expect(unitCount, sizeof(char16_t)))
        return {};
    // The count has passed the check above, so doubling it cannot overflow.
    return readUtf16Bytes(unitCount * static_cast<int64_t>(sizeof(char16_t)));
}

std::string MessageReader::readUtf16Bytes(int64_t byteCount) {
    return decodeUtf16(readBytes(byteCount));
}

std::string MessageReader::readTerminatedUtf16() {
    // Taken before the loop, which moves the offset past the terminator.
    const engine::ByteView rest = message_.subspan(offset_);
    while (remaining() >= sizeof(char16_t) && read<char16_t>() != 0) {
    }
    return decodeUtf16(rest);
}

std::string MessageReader::readText(int64_t byteCount) {
    const std::string_view text = engine::asText(readBytes(byteCount));
    return std::string(text.substr(0, text.find('\0')));
}

void MessageReader::drop(std::string_view reason) {
    if (ok_)
        logDroppedMessage(name_, message_.size(), message_, reason);
    ok_ = false;
    // With nothing remaining, a loop that runs on remaining() ends after a failure too.
    offset_ = message_.size();
}
