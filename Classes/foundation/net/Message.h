// All that a feature needs to declare, read and send messages. docs/adding-a-message.md shows how.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/MessageId.h"
#include "foundation/net/MessageReader.h"
#include "foundation/net/MessageWriter.h"
#include "foundation/net/WireTypes.h"

#include <cstddef>

/// A zeroed record with its id and size, to be filled in field by field.
template <MessageRecord Record>
Record makeMessage() {
    Record record{};
    static_cast<s_net_cmd&>(record) = {kMessageId<Record>, sizeof(Record)};
    return record;
}

/// Queues a request for the server: `sendMessage(NET_SIC_x{.roleId = id})`, or a writer for one with a tail.
void sendMessage(const MessageWriter& request);
