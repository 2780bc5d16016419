/*
 * Collects buff ids from a message's tail, and gives none at all once a read has failed.
 */
#include "world/roles/RemoteStateMessages.h"

std::vector<uint32_t> readBuffIds(MessageReader& tail, int64_t count) {
    if (count == 0)
        return {};
    // With 3 buffs, two whole records and then one bare id are read.
    std::vector<uint32_t> ids;
    for (const WireBuff& buff : tail.readList<WireBuff>(count - 1))
        ids.push_back(buff.buffId);
    ids.push_back(tail.read<uint32_t>());
    return tail.ok() ? ids : std::vector<uint32_t>();
}
