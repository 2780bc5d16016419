/*
 * Keeps the message as one growing byte array with its header in front. Each way of adding bytes
 * ends in resize(), the one place that writes the size field, so the header is right after every
 * step.
 */
#include "foundation/net/MessageWriter.h"

#include "foundation/text/Utf.h"

#include <algorithm>
#include <cstring>

MessageWriter::MessageWriter(uint32_t id, engine::ByteView body) : bytes_(sizeof(s_net_cmd)) {
    std::memcpy(bytes_.data() + offsetof(s_net_cmd, id), &id, sizeof id);
    appendBytes(body);
}

MessageWriter& MessageWriter::appendBytes(engine::ByteView bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    // The length stays as it is; the call only refreshes the size field, even for an empty body.
    return resize(bytes_.size());
}

MessageWriter& MessageWriter::appendUtf16(std::string_view text) {
    return appendList(toUtf16(text));
}

MessageWriter& MessageWriter::appendTerminatedUtf16(std::string_view text) {
    return appendUtf16(text).append(u'\0');
}

MessageWriter& MessageWriter::resize(size_t size) {
    bytes_.resize(std::max(size, sizeof(s_net_cmd)));
    const auto wireSize = static_cast<uint32_t>(bytes_.size());
    std::memcpy(bytes_.data() + offsetof(s_net_cmd, size), &wireSize, sizeof wireSize);
    return *this;
}
