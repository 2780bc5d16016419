// Every message that has a handler, in each game state that handles it, cut short and with extreme, random and
// not-a-number fields, with frames running in between. The sanitizers judge what the client does with them; the
// client must go on drawing and answering touches afterwards.
#include "app/ClientUpdate.h"
#include "foundation/net/TcpClient.h"
#include "fuzz/Hostile.h"
#include "journeys/WorldJourney.h"

#include <fmt/format.h>

namespace {

/// The world handles several hundred messages; each shard takes every n-th of them.
constexpr int kWorldShards = 6;
/// Each spoiling is sent this often, a frame after each.
constexpr int kRounds = 4;
/// Carries the address of the next server. Spoiled, it would send the client to some address on the network.
constexpr std::string_view kServerAddress = "NET_L2C_proof_result";

struct Shard {
    GameState state;
    int index = 0;
    int count = 1;
};

std::string nameOf(const testing::TestParamInfo<Shard>& info) {
    static constexpr std::array kStates{"Login", "CreateRole", "SelectRole", "World"};
    return fmt::format("{}{}", kStates.at(static_cast<size_t>(info.param.state)), info.param.index);
}

GameState currentState() {
    return ClientUpdate::getInstance()->currentState();
}

class HostileMessages : public WorldJourney, public testing::WithParamInterface<Shard> {
protected:
    void reach(GameState state) {
        if (state == GameState::World)
            return enterWorld();
        launch();
        if (state == GameState::CreateRole)
            account().roles.clear();
        if (state == GameState::Login)
            reachServerList();
        else
            reachRoleList();
    }

    /// This shard's part of the messages handled now, in a fixed order.
    std::vector<c_tcp_client::RegisteredMessage> messages() const {
        auto all = c_tcp_client::getSingleton()->registeredMessages();
        std::erase_if(all, [](const auto& message) { return message.name == kServerAddress; });
        std::ranges::sort(all, {}, &c_tcp_client::RegisteredMessage::name);
        std::vector<c_tcp_client::RegisteredMessage> mine;
        for (size_t at = static_cast<size_t>(GetParam().index); at < all.size();
             at += static_cast<size_t>(GetParam().count))
            mine.push_back(all[at]);
        return mine;
    }
};

TEST_P(HostileMessages, LeaveTheClientRunning) {
    const Shard shard = GetParam();
    reach(shard.state);
    waitUntil([&] { return currentState() == shard.state; }, "the state to spoil messages in");
    const auto targets = messages();
    hostile::Mischief mischief(
        hostile::seed(testing::UnitTest::GetInstance()->current_test_info()->name(),
                      static_cast<uint64_t>(shard.index) * 7919 + static_cast<uint64_t>(shard.state)));
    // Refusals and drops are written as error lines: here they are the point.
    expectError("");

    // A spoiled message may move the client on to another state. The rest then go to the handlers of that one.
    size_t inState = 0;
    for (const auto& target : targets) {
        if (currentState() == shard.state)
            ++inState;
        const uint32_t id = message_id_crc(target.name);
        for (int round = 0; round < kRounds; ++round) {
            for (int spoil = 0; spoil < static_cast<int>(hostile::Spoil::kCount); ++spoil) {
                c_tcp_client::getSingleton()->dispatch(mischief.message(id, target.leastSize, hostile::Spoil(spoil)));
                step();
            }
        }
    }
    fmt::print(stderr, "spoiled {} messages, {} of them in the state\n", targets.size(), inState);
    EXPECT_GT(inState, 0U);

    // Still drawing and still listening.
    wait(1);
    tap({400, 240});
    back();
    wait(1);
    EXPECT_FALSE(hasFailed());
}

std::vector<Shard> shards() {
    std::vector<Shard> all{{GameState::Login}, {GameState::CreateRole}, {GameState::SelectRole}};
    for (int index = 0; index < kWorldShards; ++index)
        all.push_back({GameState::World, index, kWorldShards});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Each, HostileMessages, testing::ValuesIn(shards()), nameOf);

} // namespace
