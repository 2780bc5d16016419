/*
 * Ties each handler to a connection in the TCP client and finds it again by its identity. An entry
 * keeps the id hashed from the name and the connection, which together are all that unregistering
 * needs.
 */
#include "foundation/net/MessageHandlers.h"

#include "foundation/net/CmdAdapter.h"
#include "foundation/net/TcpClient.h"

#include <algorithm>

void MessageHandlers::addHandler(const SlotIdentity& identity, std::string_view name, size_t leastSize,
                                 Handler handler) {
    if (std::ranges::find(entries_, identity, &Entry::identity) != entries_.end())
        return;
    // The name is kept as a view, so its text must outlive the registration.
    const auto readAndHandle = [name, handler = std::move(handler)](s_net_cmd* message) {
        MessageReader reader(name, bytesOfMessage(message));
        handler(reader);
    };
    entries_.push_back({identity, message_id_crc(name),
                        c_tcp_client::getSingleton()->register_net_cmd(name, leastSize, readAndHandle)});
}

void MessageHandlers::remove(const SlotIdentity& identity) {
    const auto entry = std::ranges::find(entries_, identity, &Entry::identity);
    if (entry == entries_.end())
        return;
    c_tcp_client::getSingleton()->unregister_net_cmd(entry->id, entry->connection);
    entries_.erase(entry);
}

void MessageHandlers::clear() {
    // The list is emptied before the first handler goes, so a repeated or nested call finds
    // nothing left to remove.
    for (Entry& entry : std::exchange(entries_, {}))
        c_tcp_client::getSingleton()->unregister_net_cmd(entry.id, entry.connection);
}
