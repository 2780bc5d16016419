#include "social/chat/ChatMessages.h"

#include "foundation/net/MessageReader.h"
#include "foundation/text/Utf.h"

std::string readChatText(MessageReader& tail) {
    constexpr unsigned kMaxBytes = 500;
    const std::u16string units = toUtf16(tail.readTerminatedUtf16());
    std::string text(kMaxBytes, '\0');
    text.resize(Utf16ToUtf8(units.c_str(), text.data(), kMaxBytes));
    return text;
}
