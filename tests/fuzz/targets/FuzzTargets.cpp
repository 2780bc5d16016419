/*
 * Binds each target's name to its setup and its input function in one constant table, and hands
 * that table out whole or by name. A caller runs the chosen entry's setup once, then feeds it
 * inputs. Apart from the table, the message dictionary is built from what the TCP client has
 * registered at the time of the call.
 */
#include "foundation/net/MessageId.h"
#include "foundation/net/TcpClient.h"
#include "fuzz/targets/DispatchTargets.h"
#include "fuzz/targets/FuzzTarget.h"
#include "fuzz/targets/ReaderTargets.h"
#include "fuzz/targets/StreamTarget.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

namespace {

using namespace fuzz;

// Entries may share a function: the dispatch targets differ only in the state they set up, while
// png and jpeg differ only in name and so keep separate corpus folders.
constexpr std::array kTargets{
    FuzzTarget{"stream", setUpStream, readStream},
    FuzzTarget{"dispatch_login", setUpLogin, dispatchMessage},
    FuzzTarget{"dispatch_create_role", setUpCreateRole, dispatchMessage},
    FuzzTarget{"dispatch_select_role", setUpSelectRole, dispatchMessage},
    FuzzTarget{"dispatch_world", setUpWorld, dispatchMessage},
    FuzzTarget{"dispatch_world_window", setUpWorldWithWindow, dispatchMessage},
    FuzzTarget{"pack", setUpFiles, readPack},
    FuzzTarget{"patch", setUpFiles, readPatch},
    FuzzTarget{"animation", setUpScreen, readAnimation},
    FuzzTarget{"png", setUpScreen, readImage},
    FuzzTarget{"jpeg", setUpScreen, readImage},
    FuzzTarget{"map", setUpScreen, readMap},
    FuzzTarget{"layout", setUpLayouts, readLayout},
    FuzzTarget{"settings", setUpFiles, readSettings},
    FuzzTarget{"server_list", setUpFiles, readServerList},
    FuzzTarget{"markup", setUpScreen, readMarkup},
    FuzzTarget{"database", setUpFiles, readDatabase},
    FuzzTarget{"http_response", setUpFiles, readHttpResponse},
};

} // namespace

std::span<const FuzzTarget> fuzzTargets() {
    return kTargets;
}

const FuzzTarget* findFuzzTarget(std::string_view name) {
    const auto found = std::ranges::find(kTargets, name, &FuzzTarget::name);
    // The pointer leads into the static table, so it stays valid and the caller must not free it.
    return found == kTargets.end() ? nullptr : &*found;
}

size_t writeMessageDictionary(const std::string& path) {
    // The set drops repeated ids and sorts them, so the order of registration does not affect the
    // file.
    std::set<uint32_t> ids;
    for (const auto& message : c_tcp_client::getSingleton()->registeredMessages())
        ids.insert(message_id_crc(message.name));
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return 0;
    // The lowest byte goes first: id 0x12345678 becomes "\x78\x56\x34\x12".
    for (const uint32_t id : ids) {
        // libFuzzer's dictionary: one quoted entry a line, bytes as \xNN, in the order they stand on the wire.
        fmt::print(file, "\"\\x{:02X}\\x{:02X}\\x{:02X}\\x{:02X}\"\n", id & 0xFF, id >> 8 & 0xFF, id >> 16 & 0xFF,
                   id >> 24);
    }
    std::fclose(file);
    return ids.size();
}
