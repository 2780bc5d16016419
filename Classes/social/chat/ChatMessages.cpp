/*
 * Reads a received line's text and limits it in bytes, not in characters.
 */
#include "social/chat/ChatMessages.h"

#include "foundation/net/MessageReader.h"
#include "foundation/text/CutText.h"

std::string readChatText(MessageReader& tail) {
    constexpr unsigned kMaxBytes = 500;
    return cutToBytes(tail.readTerminatedUtf16(), kMaxBytes);
}
