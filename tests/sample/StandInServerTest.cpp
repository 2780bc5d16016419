/*
 * Runs the game's own network client against a StandInServer in the same process, joined by a
 * loopback connection. Two small answer features defined here handle a probe request: one adds up
 * amounts, the other sends the sum back. Time is frozen and moves only in the fixture's run(),
 * which advances the clock, lets the server exchange data and then steps the client. The tests
 * cover the order and pacing of answers, replacing and holding them, and losing, remaking and
 * closing the line.
 */
#include "server/Answers.h"

#include "foundation/net/MessageHandlers.h"
#include "foundation/net/TcpClient.h"
#include "foundation/time/Clock.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Packed, so that the amount follows the header without padding, as the bytes on the line do.
struct [[gnu::packed]] NET_SIC_probe_add : s_net_cmd {
    int32_t amount;
};

struct [[gnu::packed]] NET_SIS_probe_total : s_net_cmd {
    int32_t total;
};

// The order -1 puts this feature ahead of ReportAnswers, which relies on the sum already
// containing the current request.
class SumAnswers : public Answers {
public:
    explicit SumAnswers(StandInServer& server) : Answers(server, -1) { answer(&SumAnswers::onAdd); }

    int total = 0;

private:
    // Bytes after the fixed part count too: an amount of 10 followed by a single byte 1 adds 11.
    void onAdd(const NET_SIC_probe_add& request, MessageReader& tail) {
        total += request.amount;
        while (tail.remaining() > 0)
            total += tail.read<uint8_t>();
    }
};

class ReportAnswers : public Answers {
public:
    explicit ReportAnswers(StandInServer& server) : Answers(server) { answer(&ReportAnswers::onAdd); }

private:
    void onAdd(const NET_SIC_probe_add&) { send(NET_SIS_probe_total{.total = feature<SumAnswers>().total}); }
};

// Registered before SumAnswers although it must run after it, so the test shows that the order
// number decides and not the order of registration.
const RegisterAnswers<ReportAnswers> reportRegistration;
const RegisterAnswers<SumAnswers> sumRegistration;

class StandInServerTest : public testing::Test {
protected:
    static constexpr float kFrame = 0.1f;
    /// The first frame that is more than 220 ms after the last paced turn.
    static constexpr int kFramesPerTurn = 3;

    StandInServerTest() {
        Clock::freeze();
        client->initialize(15, false, true);
        handlers.add(this, &StandInServerTest::onTotal);
        client->connect(StandInServer::kHost, server.gamePort());
    }
    // The client is a singleton that outlives the test, so it lets go of the line while the server
    // member still exists.
    ~StandInServerTest() override { client->shutdown(); }

    void onTotal(const NET_SIS_probe_total& message) { totals.push_back(message.total); }

    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Clock::advanceSeconds(kFrame);
            server.exchange(kFrame);
            client->step();
        }
    }

    StandInServer server;
    c_tcp_client* client = c_tcp_client::getSingleton();
    MessageHandlers handlers;
    std::vector<int> totals;
};

TEST_F(StandInServerTest, FeaturesAnswerInOrderInTheFrameThatTheRequestLeaves) {
    for (int turn = 1; turn <= 50; ++turn) {
        sendMessage(MessageWriter(NET_SIC_probe_add{.amount = 10}).append<uint8_t>(1));
        run(kFramesPerTurn - 1);
        ASSERT_THAT(totals, IsEmpty());
        run(1);
        // The sum runs on over the turns, 11, 22, 33 and so forth. Taking the list out with
        // exchange leaves it empty for the next turn's check that nothing came early.
        ASSERT_THAT(std::exchange(totals, {}), ElementsAre(turn * 11));
    }
    EXPECT_EQ(server.requests<NET_SIC_probe_add>().size(), 50u);
    EXPECT_EQ(server.lastRequest<NET_SIC_probe_add>()->amount, 10);
}

TEST_F(StandInServerTest, AnAnswerCanBeReplacedDelayedAndHeldBack) {
    // The replacement takes the place of both features, so the amount 1 never enters the sum. It
    // puts the normal answer back itself and thus serves one request only.
    server.replaceAnswer<NET_SIC_probe_add>([this](const NET_SIC_probe_add&) {
        server.after(1, [this] { server.send(NET_SIS_probe_total{.total = -1}); });
        server.restoreAnswer<NET_SIC_probe_add>();
    });
    sendMessage(NET_SIC_probe_add{.amount = 1});
    // Eight frames are 0.8 seconds, too short for an answer delayed by a second.
    run(kFramesPerTurn + 5);
    EXPECT_THAT(totals, IsEmpty());

    server.holdAnswer<NET_SIC_probe_add>();
    sendMessage(NET_SIC_probe_add{.amount = 2});
    run(10);
    EXPECT_THAT(totals, ElementsAre(-1));
    server.releaseAnswer<NET_SIC_probe_add>();
    run(1);
    // The sum is 2 and not 3, because the first request went to the replacement.
    EXPECT_THAT(totals, ElementsAre(-1, 2));
}

TEST_F(StandInServerTest, ADroppedLineIsNoticedInTheNextFrame) {
    int losses = 0;
    // The connection ends with the test. The callback refers to a local variable, while the client
    // and its signal live on.
    const ScopedConnection counting = client->disconnectedSignal.connect([&] { ++losses; });
    run(1);
    server.dropLine();
    run(1);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(server.isClientOnGameServer());
}

TEST_F(StandInServerTest, ReconnectingDoesNotWaitForAPump) {
    const LogCapture log;
    run(1);
    // The game clock is frozen, so real time is measured here. Nothing pumps the server during
    // connect, and a client that waited for its reply would hang.
    const auto start = std::chrono::steady_clock::now();
    client->connect(StandInServer::kHost, server.loginPort());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    run(1);
    EXPECT_TRUE(server.isClientOnLoginServer());
    // The four bytes are the total in little-endian order: 7 + 1 * 256 = 263.
    server.send(MessageWriter(kMessageId<NET_SIS_probe_total>, engine::Bytes{7, 1, 0, 0}));
    run(1);
    EXPECT_THAT(totals, ElementsAre(263));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(StandInServerLine, ClosesWhenTheClientHalfClosesAndNotBefore) {
    StandInServer server;
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server.gamePort())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The system completes the connection for a listening socket by itself, so this succeeds
    // before the server has run a frame.
    ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // A readable socket from which recv gets 0 bytes has reached the end of the stream. Waiting
    // data would give 1 instead, and the call would consume that byte.
    const auto hasClosed = [&] {
        pollfd readable{.fd = peer, .events = POLLIN};
        char byte = 0;
        return poll(&readable, 1, 0) == 1 && recv(peer, &byte, 1, MSG_DONTWAIT) == 0;
    };
    for (int frame = 0; frame < 20; ++frame)
        server.exchange(0.1F);
    EXPECT_TRUE(server.isClientOnGameServer());
    EXPECT_FALSE(hasClosed());

    // Only the sending side closes. The receiving side stays open, so the test can still see the
    // server close its end.
    shutdown(peer, SHUT_WR);
    for (int frame = 0; frame < 20 && server.isClientOnGameServer(); ++frame)
        server.exchange(0.1F);
    EXPECT_FALSE(server.isClientOnGameServer());
    pollfd readable{.fd = peer, .events = POLLIN};
    // The close may take a moment to arrive, and hasClosed does not wait, so this allows it up to
    // a second.
    EXPECT_EQ(poll(&readable, 1, 1000), 1);
    EXPECT_TRUE(hasClosed());
    close(peer);
}

} // namespace
