/*
 * Covers the path of a message from its typed record to its handlers: ids computed from names,
 * fields of fixed width, MessageWriter, MessageReader and the dispatch by c_tcp_client. Most tests
 * register handlers, build bytes with a writer and pass them to receive, which needs no socket.
 * The client is a singleton shared by the tests, so handlers must be gone when a test ends; two
 * tests check its list of registered messages.
 */
#include "foundation/net/MessageHandlers.h"

#include "foundation/net/TcpClient.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using engine::Bytes;
using testing::ElementsAre;
using testing::IsEmpty;

static_assert(message_id_crc("") == 0xFFFFFFFF && _crc32(u"") == 0xFFFFFFFF);
// A name of up to four letters is just its bytes, highest first and padded with zeros: abc gives
// 61 62 63 00. A fifth letter brings the polynomial into play.
static_assert(message_id_crc("abc") == 0x61626300 && message_id_crc("abcde") == 0x7BF0FF0E);
// Letters above 0x7F must count as unsigned; sign extension would spoil the neighbouring bytes.
static_assert(message_id_crc("\xFF\x80") == 0xFF800000);
// The explicit length of 13 keeps the four zeros, which push the nine digits through the register
// as the published algorithm does.
static_assert(message_id_crc({"123456789\0\0\0\0", 13}) == 0xFC891918, "the published check value of CRC-32/BZIP2");
// Each UTF-16 unit counts as two bytes, the low one first, so A gives 41 00.
static_assert(_crc32(u"A") == 0x41000000 && _crc32(u"abc") == 0x2EB46334);

// Takes 17 bytes: 8 of header, 1 of flag, 4 of name and 4 of count. The sizes and byte lists in
// the tests below rest on this.
struct [[gnu::packed]] NET_SIS_probe : s_net_cmd {
    uint8_t flag;
    Utf16Field<2> name;
    int32_t count;
};
static_assert(kMessageId<NET_SIS_probe> == message_id_crc("NET_SIS_probe"));

// Without packing, count is aligned to four bytes and a gap follows flag, so the concept must
// reject the record.
struct NET_SIS_unpacked : s_net_cmd {
    uint8_t flag;
    int32_t count;
};
static_assert(!MessageRecord<NET_SIS_unpacked>);

// Registers two handlers for one message, one that takes only the record and one that also reads
// what follows it.
struct Feature {
    void init() { handlers.add(this, &Feature::onProbe, &Feature::onList); }

    unsigned onProbe(const NET_SIS_probe& message) {
        names.push_back(message.name.str());
        // Removes the handler while the dispatch that called it is still running.
        if (leaveAtOnce)
            handlers.remove(this, &Feature::onProbe);
        return 0;
    }

    unsigned onList(const NET_SIS_probe& message, MessageReader& tail) {
        const auto list = tail.readList<uint16_t>(message.count);
        const std::string text = tail.readUtf16(1);
        // One check after both reads is enough, because a failed read leaves the reader failed.
        if (tail.ok())
            tails.push_back(testing::PrintToString(list) + text);
        return 0;
    }

    MessageHandlers handlers;
    bool leaveAtOnce = false;
    std::vector<std::string> names;
    std::vector<std::string> tails;
};

// Dispatches on the caller's thread, so the handlers' results can be checked as soon as this
// returns.
void receive(const MessageWriter& message) {
    c_tcp_client::getSingleton()->dispatch(message.bytes());
}

/// The id's four bytes as a dropped message's line shows them.
template <MessageRecord Record>
std::string idInHex() {
    // The id is stored with its low byte first: 0x61626300 would read 00 63 62 61.
    const uint32_t id = kMessageId<Record>;
    return fmt::format("{:02x} {:02x} {:02x} {:02x}", id & 0xFF, (id >> 8) & 0xFF, (id >> 16) & 0xFF, id >> 24);
}

TEST(Message, AWriterLaysOutHeaderFieldsAndTail) {
    MessageWriter message(NET_SIS_probe{.name = "中文字", .count = -2});
    message.append<uint16_t>(0x0102).appendTerminatedUtf16("a");
    EXPECT_EQ(message.header()->id, kMessageId<NET_SIS_probe>);
    // Skips the id and begins with the size, 17 + 2 + 4 = 23. The name keeps one letter, as its
    // second unit is the terminator, and -2 becomes FE FF FF FF.
    EXPECT_THAT(message.bytes().subspan(4),
                ElementsAre(23, 0, 0, 0, 0, 0x2D, 0x4E, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 2, 1, 'a', 0, 0, 0));
}

TEST(Message, FieldsStayWithinTheirWidthAndRange) {
    // A stated length may fill the whole field with no terminator. Without one a place is kept for
    // it, and a length beyond the width, such as 9 in 3, is cut to the width.
    EXPECT_EQ(Utf16Field<2>("中文字", 2).str(), "中文");
    EXPECT_EQ(TextField<3>("abcd").str(), "ab");
    EXPECT_EQ(TextField<3>("abcd", 9).str(), "abc");
    EXPECT_THAT((WireArray<int16_t, 2>({-1, 300}).toArray()), ElementsAre(-1, 300));
    // Not-a-number becomes 0 and an infinity is clamped to a million.
    EXPECT_EQ(WirePoint({NAN, -INFINITY}).toVec2(), engine::Vec2(0, -1e6));
}

TEST(Message, AShortMessageIsDroppedWithOneLineAndALongOneIsFine) {
    const LogCapture log;
    Feature feature;
    feature.init();
    // One byte short of the 17 needed. Two handlers are registered, yet the log gets a single
    // line.
    receive(MessageWriter(NET_SIS_probe{}).resize(16));
    EXPECT_THAT(feature.names, IsEmpty());

    // The name fills both units without a terminator, count is 2, and 5, 6 and x follow. The final
    // 9 is left unread, which is no error.
    receive(MessageWriter(kMessageId<NET_SIS_probe>, Bytes{1, 'o', 0, 'k', 0, 2, 0, 0, 0, 5, 0, 6, 0, 'x', 0, 9}));
    EXPECT_THAT(feature.names, ElementsAre("ok"));
    EXPECT_THAT(feature.tails, ElementsAre("{ 5, 6 }x"));
    EXPECT_THAT(log.errors(), ElementsAre("dropped message NET_SIS_probe of 16 bytes [" + idInHex<NET_SIS_probe>() +
                                          " 10 00 00 00 00 00 00 00 00 00 00 00]: 17 needed"));
}

struct [[gnu::packed]] BoundedEntry {
    Below<uint8_t, 2> kind;
    // Gives references to the limited fields, so that they can be checked before a handler uses
    // them.
    auto bounds() const { return std::tie(kind); }
};

struct [[gnu::packed]] NET_SIS_bounded : s_net_cmd {
    Below<uint8_t, 3> slot;
    Below<int16_t, 10> count; ///< So many BoundedEntry follow.
    auto bounds() const { return std::tie(slot, count); }
};

TEST(Message, ABoundFitsFromZeroToOneBelowIt) {
    enum Kind : uint8_t { kFirst, kSecond, kKinds };
    EXPECT_TRUE((Below<uint8_t, 3>{2}.fits()));
    EXPECT_FALSE((Below<uint8_t, 3>{3}.fits()));
    EXPECT_TRUE((Below<int16_t, 3>{0}.fits()));
    EXPECT_FALSE((Below<int16_t, 3>{-1}.fits()));
    // The largest unsigned number must not pass as -1 in a signed comparison.
    EXPECT_FALSE((Below<uint32_t, 3>{UINT32_MAX}.fits()));
    EXPECT_TRUE((Below<Kind, kKinds>{kSecond}.fits()));
    EXPECT_FALSE((Below<Kind, kKinds>{kKinds}.fits()));

    std::array<int, 3> places{};
    EXPECT_EQ((Below<uint8_t, 3>{2}.in(places)), &places[2]);
    // An index that does not fit gives a null pointer instead of a place past the end.
    EXPECT_EQ((Below<uint8_t, 3>{3}.in(places)), nullptr);
}

TEST(Message, ANumberBeyondItsBoundDropsTheMessageBeforeItsHandler) {
    struct Bounded {
        unsigned onBounded(const NET_SIS_bounded& message, MessageReader& tail) {
            const auto entries = tail.readList<BoundedEntry>(message.count);
            // Entries are read only after the handler was called, so a bad one shows up here and
            // not before the call.
            if (tail.ok())
                handled.push_back(message.slot);
            return 0;
        }
        MessageHandlers handlers;
        std::vector<int> handled;
    } feature;
    feature.handlers.add(&feature, &Bounded::onBounded);

    // Slot 3, count 10 and count -1 each break a bound of the record itself. In the last case the
    // record fits, but its second entry has kind 2 where only 0 and 1 do.
    const std::tuple<uint8_t, int16_t, Bytes, bool> cases[] = {
        {2, 1, {1}, true}, {3, 0, {}, false}, {0, 10, {}, false}, {0, -1, {}, false}, {1, 2, {0, 2}, false},
    };
    for (const auto& [slot, count, entries, handled] : cases) {
        const LogCapture log;
        feature.handled.clear();
        receive(MessageWriter(NET_SIS_bounded{.slot = slot, .count = count}).appendList(entries));
        // The plus sign makes slot print as a number; a uint8_t would print as a character.
        EXPECT_EQ(feature.handled.size(), handled ? 1u : 0u) << +slot << " " << count;
        EXPECT_EQ(log.errors().size(), handled ? 0u : 1u) << +slot << " " << count;
    }

    const LogCapture log;
    // The 11 bytes are 8 of header, 1 of slot and 2 of count.
    receive(MessageWriter(NET_SIS_bounded{.slot = 7}));
    EXPECT_THAT(log.errors(), ElementsAre("dropped message NET_SIS_bounded of 11 bytes [" + idInHex<NET_SIS_bounded>() +
                                          " 0b 00 00 00 07 00 00]: 7 where fewer than 3 fit"));
}

TEST(Message, ACountThatDoesNotFitDropsTheMessageOnce) {
    Feature feature;
    feature.init();
    // Five bytes follow the record. Two numbers use four and leave one, too little for the letter;
    // three need six. INT32_MAX must not pass through an overflowing size, and reading on after
    // the failure must not add a second line.
    for (const int count : {2, 3, -1, INT32_MAX}) {
        const LogCapture log;
        receive(MessageWriter(NET_SIS_probe{.count = count}).appendZeros(5));
        EXPECT_EQ(log.errors().size(), 1u) << count;
    }
    EXPECT_THAT(feature.tails, IsEmpty());
}

TEST(Message, AMessageOfAnyLengthReachesItsHandlerWhole) {
    Feature feature;
    feature.init();
    // Of 255, 257 and 4,019 bytes: short and long ones are copied differently on their way to the handlers.
    for (const int count : {1, 118, 119, 2000}) {
        // The size is 17 + 2 * count + 2, so 118 and 119 fall on either side of 256.
        MessageWriter message(NET_SIS_probe{.count = count});
        std::vector<uint16_t> list;
        for (int index = 0; index < count; ++index) {
            list.push_back(static_cast<uint16_t>(index * 7));
            message.append(list.back());
        }
        message.append<uint16_t>('z');
        receive(message);
        ASSERT_FALSE(feature.tails.empty()) << count;
        EXPECT_EQ(feature.tails.back(), testing::PrintToString(list) + "z") << count;
    }
    // One entry per message: none was delivered twice.
    EXPECT_EQ(feature.tails.size(), 4u);
}

TEST(Message, ATextWithoutATerminatorEndsWithTheMessage) {
    // readText takes all three bytes but stops at the zero, so i is lost. The last text ends with
    // the message, and the odd byte c after b is ignored without an error.
    const Bytes bytes{'h', 0, 'i', 'a', 0, 0, 0, 'b', 0, 'c'};
    MessageReader reader("probe", bytes);
    EXPECT_EQ(reader.readText(3), "h");
    EXPECT_EQ(reader.readTerminatedUtf16(), "a");
    EXPECT_EQ(reader.readTerminatedUtf16(), "b");
    EXPECT_TRUE(reader.ok());
}

TEST(Message, AHandlerListCanBeAddedAndClearedRepeatedlyAndFromAHandler) {
    // The two zeros are the one letter that onList reads after its empty list.
    const auto message = MessageWriter(NET_SIS_probe{}).appendZeros(2);
    Feature feature;
    feature.init();
    feature.init();
    const auto registered = c_tcp_client::getSingleton()->registeredMessages();
    // Counts messages and not handlers, and a second init adds nothing. A handler left over from
    // another test would show here.
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].name, "NET_SIS_probe");
    EXPECT_EQ(registered[0].leastSize, 17u);

    feature.leaveAtOnce = true;
    // The first dispatch calls both handlers although onProbe removes itself; the second reaches
    // only onList. Hence one name and two tails.
    receive(message);
    receive(message);
    feature.handlers.clear();
    feature.handlers.clear();
    receive(message);
    EXPECT_EQ(feature.names.size(), 1u);
    EXPECT_EQ(feature.tails.size(), 2u);
    EXPECT_THAT(c_tcp_client::getSingleton()->registeredMessages(), IsEmpty());
}

} // namespace

namespace {

// Takes the bare header, without the record checks of MessageHandlers, and notes the order of
// calls as letters.
struct RawListener {
    unsigned first(s_net_cmd*) {
        calls += 'a';
        return 0;
    }
    unsigned second(s_net_cmd*) {
        calls += 'b';
        return 0;
    }
    std::string calls;
};

TEST(Message, RawHandlersOfTheEmptyNameAreCalledOncePerRegistration) {
    c_tcp_client& client = *c_tcp_client::getSingleton();
    RawListener listener;
    client.register_net_cmd("", &listener, &RawListener::first);
    client.register_net_cmd("", &listener, &RawListener::second);
    client.register_net_cmd("", &listener, &RawListener::first);
    const MessageWriter message(0xFFFFFFFF);
    const auto received = [&] {
        receive(message);
        // Hands over the letters and clears them, so each check sees one dispatch.
        return std::exchange(listener.calls, {});
    };
    EXPECT_EQ(received(), "aba");
    // Removes only the earlier of the two registrations, so aba becomes ba.
    client.unregister_net_cmd("", &listener, &RawListener::first);
    EXPECT_EQ(received(), "ba");
    client.unregister_net_cmd("", &listener, &RawListener::second);
    // Nothing is left to remove here, and the remaining handler is unaffected.
    client.unregister_net_cmd("", &listener, &RawListener::second);
    EXPECT_EQ(received(), "a");
    client.unregister_net_cmd("", &listener, &RawListener::first);
    EXPECT_EQ(received(), "");
    EXPECT_THAT(client.registeredMessages(), IsEmpty());
}

} // namespace
