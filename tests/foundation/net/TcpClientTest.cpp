/*
 * Runs c_tcp_client against a LoopbackPeer and checks connecting, the order and pace of requests,
 * unpacking of incoming blocks, and what happens when the line is lost, replaced or shut down.
 * Signals and notes each add a letter to events while the test calls step, so one string shows
 * what happened and in which order. Requests are paced by a frozen Clock that moves only when a
 * test advances it. The last two tests use the socket and the packer without the client.
 */
#include "foundation/net/TcpClient.h"

#include "foundation/net/CmdAdapter.h"
#include "foundation/net/Message.h"
#include "foundation/net/TcpSocket.h"
#include "foundation/support/LoopbackPeer.h"
#include "foundation/time/Clock.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::Bytes;
using testing::IsEmpty;

constexpr std::string_view kNote = "NET_SIS_note";
// The 8 bytes of header and the one letter make 9, the size that the expected frames rest on.
constexpr size_t kMarkedSize = sizeof(s_net_cmd) + 1;

Bytes join(std::initializer_list<Bytes> pieces) {
    Bytes all;
    for (const Bytes& piece : pieces)
        std::ranges::copy(piece, std::back_inserter(all));
    return all;
}

Bytes u32(size_t value) {
    // Keeps the low 32 bits in the machine's own byte order, which matches the wire on a
    // little-endian one.
    const auto bytes = std::bit_cast<std::array<uint8_t, 4>>(static_cast<uint32_t>(value));
    return {bytes.begin(), bytes.end()};
}

/// A message whose body is one letter.
Bytes marked(std::string_view name, char mark, size_t size = kMarkedSize) {
    // The stated size may differ from the true one, which lets a test build a damaged message.
    return join({u32(message_id_crc(name)), u32(size), {static_cast<uint8_t>(mark)}});
}

/// A block made by hand: one LZO1X run of literals and the end marker.
Bytes block(const Bytes& plain, std::optional<size_t> statedLength = {}) {
    // The first byte is 17 plus the length of the run, so 9 bytes start with 26. One byte leaves
    // room for runs of at most 238. The stated plain length can be made false on purpose.
    const Bytes compressed = join({{static_cast<uint8_t>(17 + plain.size())}, plain, {0x11, 0, 0}});
    return join({u32(compressed.size()), u32(statedLength.value_or(plain.size())), compressed});
}

class TcpClientTest : public testing::Test {
protected:
    // Freezes the clock before the client starts. With these flags requests go out plain behind
    // their size and incoming data comes in LZO blocks.
    TcpClientTest() {
        Clock::freeze();
        client.initialize(15, false, true);
        client.connectedSignal.connect([this] { events += '+'; });
        client.disconnectedSignal.connect([this] { events += '-'; });
        client.register_net_cmd(kNote, this, &TcpClientTest::onNote);
    }
    // The peer closes first, so the shutdown need not wait for an answer. It happens here in the
    // body, while events, which the signal handlers write to, still exists.
    ~TcpClientTest() override {
        peer.close();
        client.shutdown();
    }

    unsigned onNote(s_net_cmd* message) {
        // The mark is noted before the action runs, so it comes before events the action causes.
        // The exchange makes each action run once.
        events += static_cast<char>(bytesOfMessage(message).back());
        if (const auto action = std::exchange(onNextNote, nullptr))
            action();
        return 0;
    }

    void stopListening() { client.unregister_net_cmd(kNote, this, &TcpClientTest::onNote); }

    // Waits until the connection is reported and then clears events, so a test sees only what
    // follows.
    void connect() {
        client.connect(LoopbackPeer::kHost, peer.port());
        peer.accept();
        ASSERT_TRUE(stepUntil("+"));
        events.clear();
    }

    // Compares the whole string, so an extra or misplaced event keeps it from matching. It stops
    // at the first match; a test that must rule out a later event steps once more.
    testing::AssertionResult stepUntil(std::string_view expected) {
        const bool reached = eventually([&] {
            client.step();
            return events == expected;
        });
        return testing::AssertionResult(reached) << "events: " << events;
    }

    void send(std::string_view name, char mark) {
        // The bytes are a temporary that dies with this statement.
        client.send_net_cmd(reinterpret_cast<const s_net_cmd*>(marked(name, mark).data()));
    }

    /// The marks of the requests that leave once so much time has passed.
    std::string sentAfter(Clock::Duration elapsed) {
        Clock::advance(elapsed);
        client.sendDueMessages();
        std::string marks;
        // requestsRead carries over between calls, so only new requests are read. Each is taken as
        // 4 bytes of size and 9 of message with the mark last, so this suits only plain requests
        // made by marked.
        for (; requestsRead < client.traffic().messagesSent; ++requestsRead)
            marks += static_cast<char>(peer.read(4 + kMarkedSize).back());
        return marks;
    }

    LogCapture log;
    LoopbackPeer peer;
    c_tcp_client client;
    /// "+" for connected, "-" for disconnected, and the mark of each note.
    std::string events;
    std::function<void()> onNextNote;
    size_t requestsRead = 0;
};

TEST_F(TcpClientTest, TheSendThreadFramesARequestWithItsSizeOnceItsTurnComes) {
    // Sent without a connection, so it is dropped: the first frame the peer reads is the one
    // marked a.
    send("NET_SIC_before_connecting", 'x');
    connect();
    send("NET_SIC_any", 'a');
    // At 220 ms the turn has not come yet; one more millisecond brings it. sendDueMessages is not
    // called after that, so the frame must come from the client's own thread.
    EXPECT_EQ(sentAfter(220ms), "");
    Clock::advance(1ms);
    EXPECT_EQ(peer.read(4 + kMarkedSize), join({{9, 0, 0, 0}, marked("NET_SIC_any", 'a')}));
}

TEST_F(TcpClientTest, SkillsLeaveAtOnceAndTheRestOnePerTurnByQueue) {
    connect();
    // Queued first but sent last, as its queue comes after the other two.
    send("NET_SIC_role_set_some_name", 'l');
    send("NET_SIC_any", 'm');
    send("NET_SIC_any", 'n');
    send("NET_SIC_mouse_walk", 'x');
    send("NET_SIC_use_item", 'u');
    send("NET_SIC_use_item", 'v');
    send("NET_SIC_mouse_walk", 'y');
    send("NET_SIC_stop_walk", 's');
    send("NET_SIC_mouse_walk", 'w');
    send("NET_SIC_skill", 'A');
    send("NET_SIC_skill", 'B');
    // Both skills leave without time passing, although they were queued last.
    EXPECT_EQ(sentAfter(0ms), "AB");
    // One request leaves per turn, even after 10 seconds. Items and walking go first in their
    // order, then the ordinary requests. The walks x and y never leave, while w, queued after the
    // stop, does.
    for (const char* expected : {"u", "v", "s", "w", "m", "n", "l", ""})
        EXPECT_EQ(sentAfter(10s), expected);

    // The last round above found nothing to send but still used its turn, so z has to wait.
    send("NET_SIC_any", 'z');
    EXPECT_EQ(sentAfter(200ms), "") << "an empty turn is a turn too";
}

TEST_F(TcpClientTest, ClearingDropsOnlyFromTheWalkAndNormalQueues) {
    connect();
    // The letter after the eight of NET_SIC_ serves as the mark: u, u, a and g.
    for (const char* name : {"NET_SIC_use_item", "NET_SIC_use_item", "NET_SIC_any", "NET_SIC_get_remote_role_state"})
        send(name, name[8]);
    // Takes out both items. The next two calls remove nothing: a waits in another queue than the
    // one named, and the low queue is not cleared.
    client.clear_cmd(message_id_crc("NET_SIC_use_item"), e_network_priority::Walk);
    client.clear_cmd(message_id_crc("NET_SIC_any"), e_network_priority::Walk);
    client.clear_cmd(message_id_crc("NET_SIC_get_remote_role_state"), e_network_priority::Low);
    for (const char* expected : {"a", "g", ""})
        EXPECT_EQ(sentAfter(1s), expected);
}

TEST_F(TcpClientTest, ABlockMayArriveOneByteAtATime) {
    connect();
    // Splits the lengths, the packed data and thus each message between reads. The unknown message
    // in the middle has no handler and is passed over without an error.
    for (const uint8_t byte : block(join({marked(kNote, 'a'), marked("NET_SIS_unknown", 'x'), marked(kNote, 'b')}))) {
        peer.write({&byte, 1});
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(stepUntil("ab"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(TcpClientTest, DamageInsideABlockCostsOnlyTheRestOfThatBlock) {
    connect();
    // A size of 0 would never move past the message, so the x after it is given up with it.
    peer.write(block(join({marked(kNote, 'a'), marked(kNote, 'x', 0), marked(kNote, 'x')})));
    // States 10 bytes where only 9 are left in the block.
    peer.write(block(join({marked(kNote, 'b'), marked(kNote, 'x', 10)})));
    // The data unpacks to 9 bytes, one more than stated, so the whole block is dropped. The next
    // block states the largest length there is.
    peer.write(block(marked(kNote, 'x'), 8));
    peer.write(block(marked(kNote, 'x'), UINT32_MAX));
    peer.write(join({u32(0), u32(0)}));
    // The second of these reuses the first one's buffer, whose stale message must not come again.
    peer.write(block(join({marked(kNote, 'c'), marked(kNote, 'd')})));
    // States 18 bytes but holds 9. What the reused buffer still has in its second half is d, which
    // must not be delivered again.
    peer.write(block(marked(kNote, 'e'), 2 * kMarkedSize));
    peer.write(block(marked(kNote, 'f')));
    EXPECT_TRUE(stepUntil("abcdef"));
    EXPECT_EQ(log.errors().size(), 5u);
}

TEST_F(TcpClientTest, ALostLineIsReportedOnceAndCanBeConnectedAgain) {
    // An orderly close, a reset, and a block length that the client does not accept.
    const std::function<void()> losses[] = {
        [&] { peer.close(); },
        [&] { peer.reset(); },
        [&] { peer.write(u32(0xFC0FC0C0)); },
    };
    for (const auto& lose : losses) {
        connect();
        lose();
        // Keeps sending on the dead line, so that sending and receiving can both notice the loss.
        // It must still be reported once.
        for (int count = 0; count < 20; ++count) {
            send("NET_SIC_skill", 's');
            client.sendDueMessages();
        }
        EXPECT_TRUE(stepUntil("-"));
        // Gives a second report the chance to appear before events is compared.
        client.step();
        EXPECT_EQ(std::exchange(events, {}), "-");
        peer.close();
    }
}

TEST_F(TcpClientTest, AHandlerMayReconnectWhichDiscardsTheOldConnectionsMessages) {
    connect();
    LoopbackPeer gameServer;
    // The request marked x waits on the old connection and must not reach the new server.
    onNextNote = [&] {
        send("NET_SIC_any", 'x');
        client.connect(LoopbackPeer::kHost, gameServer.port());
    };
    peer.write(block(join({marked(kNote, 'a'), marked(kNote, 'x')})));
    // Replacing the connection closes the old line inside the handler, so the old peer has to
    // answer from another thread.
    const std::jthread loginServer([&] { peer.closeAfterClient(); });
    // The x that follows in the same block is discarded, and the replaced connection reports no
    // loss.
    ASSERT_TRUE(stepUntil("a+"));

    gameServer.accept();
    gameServer.write(block(marked(kNote, 'b')));
    EXPECT_TRUE(stepUntil("a+b"));
    EXPECT_EQ(client.traffic().messagesQueued, 0u);
}

TEST_F(TcpClientTest, AHandlerMayShutTheClientDown) {
    connect();
    // Runs inside the dispatch of a. The client must neither deliver the x that follows nor trip
    // over its handler being removed. The fixture's destructor shuts down a second time.
    onNextNote = [&] {
        peer.close();
        client.shutdown();
        stopListening();
    };
    peer.write(block(join({marked(kNote, 'a'), marked(kNote, 'x')})));
    EXPECT_TRUE(stepUntil("a"));
    EXPECT_THAT(client.registeredMessages(), IsEmpty());
}

TEST_F(TcpClientTest, AFailedAttemptIsSilentUnlessItReplacedALiveConnection) {
    // Two hundred digits are no address, so the attempt fails with no connection to lose.
    client.connect(std::string(200, '1'), peer.port());
    ASSERT_TRUE(eventually([&] { return !client.traffic().connecting; }));
    client.step();
    EXPECT_EQ(events, "");

    connect();
    const std::jthread server([&] { peer.closeAfterClient(); });
    // The temporary peer is gone after this statement, so nothing listens on its port.
    const uint16_t closedPort = LoopbackPeer().port();
    client.connect(LoopbackPeer::kHost, closedPort);
    // The failed attempt cost the live connection, so this time the loss is reported.
    EXPECT_TRUE(stepUntil("-"));
}

TEST_F(TcpClientTest, FramesGoOnWhileAServerDoesNotAnswerTheAttempt) {
    // A listener whose backlog is full ignores further callers, as an unreachable host does.
    LoopbackPeer unreachable;
    c_mem_pool pool;
    c_tcp_socket backlog[] = {c_tcp_socket(&pool), c_tcp_socket(&pool)};
    for (c_tcp_socket& caller : backlog)
        ASSERT_TRUE(caller.open() && caller.connect(LoopbackPeer::kHost, unreachable.port(), 15) == SocketResult::Ok);

    connect();
    {
        // The inner scope ends by joining this thread, so the old line is closed before the steps
        // below.
        const std::jthread server([&] { peer.closeAfterClient(); });
        client.connect(LoopbackPeer::kHost, unreachable.port());
    }
    std::this_thread::sleep_for(50ms);
    client.step();
    // The attempt is still open, yet step has returned and nothing is reported.
    EXPECT_TRUE(client.traffic().connecting);
    EXPECT_EQ(events, "");

    connect(); // The player need not wait for that attempt to try another server.
}

TEST_F(TcpClientTest, ClosingGivesUpOnAPeerThatNeverAnswers) {
    connect();
    // The steady clock measures real time, as Clock stands still.
    const auto start = std::chrono::steady_clock::now();
    client.shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // A shutdown of one's own is not reported as a loss.
    client.step();
    EXPECT_EQ(events, "");
}

TEST_F(TcpClientTest, TheOtherFramingModesMirrorTheUsualOnes) {
    // Swaps the flags: incoming messages come plain behind their size, and requests leave as LZO
    // blocks.
    client.initialize(15, true, false);
    connect();
    peer.write(join({u32(kMarkedSize), marked(kNote, 'a')}));
    EXPECT_TRUE(stepUntil("a"));

    send("NET_SIC_skill", 's');
    // So short a message is packed as a single run of literals, which makes the packer's output
    // equal to the handmade block byte for byte.
    const Bytes expected = block(marked("NET_SIC_skill", 's'));
    EXPECT_EQ(peer.read(expected.size()), expected);
}

TEST(TcpSocket, SendingToAPeerThatHasGoneFailsWithoutASignal) {
    LoopbackPeer peer;
    c_mem_pool pool;
    c_tcp_socket socket(&pool);
    ASSERT_TRUE(socket.open());
    ASSERT_EQ(socket.connect(LoopbackPeer::kHost, peer.port(), 15), SocketResult::Ok);
    peer.accept();
    peer.close();
    // The first sends only draw the peer's reset; the later ones meet a broken pipe, which by default kills a process.
    const Bytes message = marked("NET_SIC_any", 'a');
    std::vector<SocketResult> results;
    // The pauses give the reset time to arrive. Early results may vary, so only the last is
    // checked.
    for (int attempt = 0; attempt < 20; ++attempt) {
        results.push_back(socket.send(reinterpret_cast<const s_net_cmd*>(message.data()), false));
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(results.back(), SocketResult::Error);
}

TEST(CmdAdapter, PacksDataThatDoesNotCompress) {
    MessageWriter message(1);
    // The generator wraps at 32 bits, and its top byte is used because the low bits repeat soon.
    // Such noise grows when packed, so the output needs more room than the 60000 bytes of input.
    for (uint32_t noise = 1; message.bytes().size() < 60000; noise = noise * 1664525 + 1013904223)
        message.append<uint8_t>(noise >> 24);
    c_mem_pool pool;
    c_cmd_adapter adapter(&pool);
    uint32_t length = 0;
    Pooled<uint8_t> packed;
    MessageList messages;
    adapter.pack(message.bytes(), length, packed);
    // The plain length travels apart from the packed data and is taken from the message's header
    // here.
    adapter.unpack({packed.get(), length}, message.header()->size, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(std::ranges::equal(bytesOfMessage(messages.front().get()), message.bytes()));
}

} // namespace
