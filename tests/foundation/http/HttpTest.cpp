/*
 * Checks how an HTTP response is parsed and written to a file, first by pushing text straight into
 * c_response, then by letting c_connection download from a LoopbackPeer served on a second thread.
 * The fixture gives each test a fresh folder and one target path inside it, which the tests write
 * to and read back. Each peer is declared before the thread that uses it, so the jthread has
 * joined before the peer goes away.
 */
#include "foundation/http/HttpConnection.h"

#include "foundation/support/LoopbackPeer.h"
#include "platform/FileUtils.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using State = c_response::State;

class HttpTest : public testing::Test {
protected:
    /// Feeds a text in pieces, and gives how much of it was taken.
    static size_t feed(c_response& response, std::string_view text, size_t pieceSize = 1000) {
        size_t taken = 0;
        for (size_t start = 0; start < text.size(); start += pieceSize) {
            const engine::ByteView piece = engine::asBytes(text.substr(start, pieceSize));
            // A completed response takes nothing more, so the sum shows where the message ended
            // within a longer text.
            taken += response.pump(piece.data(), static_cast<int>(piece.size()));
        }
        return taken;
    }

    // The string is built before readFile's temporary dies. Since value() needs a result, the file
    // must exist even when the body is empty.
    std::string body() const { return std::string(engine::asText(engine::readFile(file).value())); }

    engine::TemporaryFolder folder;
    // Must stay below folder, whose path it is built from.
    const std::string file = folder.path() + "body";
};

TEST_F(HttpTest, AResponseEndsExactlyWhereItsBodyDoes) {
    // In the second case the lines before HTTP/1.0 200 are passed over, and bare line feeds end
    // lines too. In the third, chunked wins over Content-Length: 1; A is hexadecimal for 10 bytes,
    // and the next chunk is 2 bytes that are themselves a line break. A 204 and the answer to HEAD
    // have no body, whatever their headers say.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"GET", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", "abc"},
        {"GET", "ICY 200\r\nHTTP/1.1 99 Low\r\nHTTP/1.1 100 Go\r\n\r\nHTTP/1.0 200\ncontent-length:1\n\nx", "x"},
        {"GET",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 1\r\n\r\n"
         "A;note=1\r\n0123456789\r\n2\r\n\r\n\r\n0\r\nTrailer: x\r\n\r\n",
         "0123456789\r\n"},
        {"GET", "HTTP/1.1 204 None\r\nContent-Length: 3\r\n\r\n", ""},
        {"GET", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", ""},
        {"HEAD", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", ""},
    };
    for (const auto& [method, text, expectedBody] : cases) {
        // Single bytes split each token and line ending across calls, while 1000 passes the whole
        // text at once.
        for (const size_t pieceSize : {1, 1000}) {
            SCOPED_TRACE(text);
            c_response response(method, file);
            EXPECT_EQ(feed(response, text + "HTTP/1.1 200 Next", pieceSize), text.size());
            EXPECT_EQ(response.state(), State::Complete);
            EXPECT_EQ(body(), expectedBody);
        }
    }
}

TEST_F(HttpTest, HeadersAreFoldedAndFoundInLowerCase) {
    c_response response("GET", file);
    // The second X-Note replaces the first, only the first colon separates name from value, and
    // the indented line is joined on with a single space.
    feed(response, " HTTP/1.1  404  Not Found\r\nX-Note: old\r\nX-NOTE:\t a:b\r\n \t c\r\n\r\n");
    EXPECT_EQ(response.status_code(), 404);
    EXPECT_EQ(response.reason(), "Not Found");
    EXPECT_EQ(response.header("x-note"), "a:b c");
}

TEST_F(HttpTest, NonsenseAndUnwritableBodiesFail) {
    // The 100000 letters never end their header line, so the failure must come without waiting for
    // a line break. The absent directory fails on opening, and Linux's /dev/full opens but refuses
    // each write.
    const std::pair<std::string, std::string> cases[] = {
        {file, "Content-Length: -1\r\n\r\n"},
        {file, "Transfer-Encoding: chunked\r\n\r\n-5\r\n"},
        {file, std::string(100000, 'x')},
        {folder.path() + "absent/body", "Content-Length: 1\r\n\r\nx"},
        {"/dev/full", "Content-Length: 1\r\n\r\nx"},
    };
    for (const auto& [target, rest] : cases) {
        c_response response("GET", target);
        feed(response, "HTTP/1.1 200 OK\r\n" + rest);
        EXPECT_EQ(response.state(), State::Failed) << target << rest.substr(0, 40);
    }
}

TEST_F(HttpTest, DownloadsOneAfterAnotherUntilTheServerCloses) {
    LoopbackPeer peer;
    const std::jthread server([&] {
        peer.accept();
        EXPECT_EQ(peer.readThrough("\r\n\r\n"),
                  "GET /a HTTP/1.1\r\nHost: localhost\r\nAccept-Encoding: identity\r\n\r\n");
        peer.write(engine::asBytes("HTTP/1.1 404 No\r\nContent-Length: 5000\r\n\r\n" + std::string(5000, 'a')));
        peer.readThrough("\r\n\r\n");
        peer.write(engine::asBytes("HTTP/1.1 200 OK\r\n\r\nto the end"));
        peer.close();
    });
    c_connection connection;
    std::vector<unsigned> progress;
    connection.progressSignal.connect([&](unsigned count) { progress.push_back(count); });
    ASSERT_TRUE(connection.login("localhost", peer.port()));

    // Refused before anything is sent: the server's first read sees only the plain request for /a.
    EXPECT_FALSE(connection.download("/a\r\nCookie:x", file));
    // True means that the whole body arrived; the 404 is told by the status alone.
    EXPECT_TRUE(connection.download("/a", file));
    EXPECT_EQ(connection.status_code(), 404);
    EXPECT_EQ(body().size(), 5000u);

    // Without a length the body runs until the server closes. The file is then whole, yet the
    // result is false.
    EXPECT_FALSE(connection.download("/b", file));
    EXPECT_EQ(body(), "to the end");
    // Even the body of 5000 bytes is reported in counts of at most 2048, and the last report is 0.
    EXPECT_EQ(std::ranges::max(progress), 2048u);
    EXPECT_EQ(progress.back(), 0u);
    connection.logout();
    EXPECT_FALSE(connection.download("/c", file));
}

TEST_F(HttpTest, AFailedWriteIsNoSuccess) {
    LoopbackPeer peer;
    const std::jthread server([&] {
        peer.accept();
        peer.readThrough("\r\n\r\n");
        peer.write(engine::asBytes("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"));
        peer.closeAfterClient();
    });
    c_connection connection;
    ASSERT_TRUE(connection.login(LoopbackPeer::kHost, peer.port()));
    EXPECT_FALSE(connection.download("/a", "/dev/full"));
    EXPECT_EQ(connection.status_code(), 200);
}

} // namespace
