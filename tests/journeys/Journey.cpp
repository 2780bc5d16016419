/*
 * Runs a game client against a test server and records what a journey needs to judge it: calls to
 * Java, sounds, error lines and requests. Messages are sent to the client with a step after them,
 * and requests are picked from the server's full record by id. TearDown shuts the game down and
 * then settles the error lines, so a test has to announce the errors it provokes.
 */
#include "journeys/Journey.h"

#include "app/ClientApp.h"
#include "audio/AudioEngine.h"
#include "foundation/net/TcpClient.h"
#include "platform/FileUtils.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Drops the folder and the extension: "Audio/click.mp3" becomes "click". A name without a dot
// stays whole, because substr accepts npos as a length.
std::string soundName(std::string_view path) {
    for (const std::string_view folder : {"Audio/", "Background/"}) {
        if (path.starts_with(folder))
            path.remove_prefix(folder.size());
    }
    return std::string(path.substr(0, path.rfind('.')));
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != text.npos;
}

std::string failurePicturePath() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format("build/failures/{}.{}.png", test->test_suite_name(), test->name());
}

} // namespace

Journey::Journey() : Driver(Options()) {
    java().onCall = [this](const std::string& line) { javaCalls.push_back(line); };
    engine::AudioEngine::instance().setObserver([this](const std::string& path, bool loop) {
        sounds.push_back(soundName(path));
        if (loop)
            loopingSounds.push_back(soundName(path));
    });
}

// The picture has to be taken while the game still runs. The error lines are checked after the
// shutdown, so that those written during it count too.
void Journey::TearDown() {
    if (session().isLaunched()) {
        if (HasFailure() && saveScreen(failurePicturePath()))
            fmt::print("The last screen is in {}\n", failurePicturePath());
        shutDownGame();
    }
    checkErrorLines();
}

// Checks both ways: a line that no expected part explains fails, and so does an expected part that
// no line contains. The set reports a repeated line just once.
void Journey::checkErrorLines() {
    const std::vector<std::string> errors = log.errors();
    for (const std::string& line : std::set(errors.begin(), errors.end())) {
        if (std::ranges::none_of(expectedErrors_, [&](const std::string& part) { return contains(line, part); }))
            ADD_FAILURE() << "unexpected error line: " << line;
    }
    for (const std::string& part : expectedErrors_) {
        if (std::ranges::none_of(errors, [&](const std::string& line) { return contains(line, part); }))
            ADD_FAILURE() << "no error line contains: " << part;
    }
}

void Journey::onFailure(const std::string& reason, Where where) {
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << reason;
}

void Journey::send(const MessageWriter& message) {
    server().send(message);
    step();
}

std::optional<Bytes> Journey::nextRequest(uint32_t id) {
    const std::vector<Bytes>& requests = server().allRequests();
    // Each id has its own position in the record. A search for one name therefore does not use up
    // requests of another, and the order between different names is not checked. A request that is
    // found is passed over next time, so two equal ones need two calls.
    size_t& passed = requestsPassed_[id];
    for (passed = std::max(passed, requestsForgotten_); passed < requests.size(); ++passed) {
        if (MessageReader("a request", requests[passed]).read<uint32_t>() == id)
            return requests[passed++];
    }
    return std::nullopt;
}

Bytes Journey::expectRequestBytes(std::string_view name, Where where) {
    std::optional<Bytes> request;
    waitUntil([&] { return (request = nextRequest(message_id_crc(name))).has_value(); }, name, where);
    return request.value_or(Bytes());
}

// A closed connection counts as empty, since its queue might never drain. The step afterwards lets
// the server take in what was sent last.
void Journey::waitForEmptySendQueues() {
    const c_tcp_client* client = c_tcp_client::getSingleton();
    waitUntil([&] { return !client->isConnected() || client->traffic().messagesQueued == 0; }, "empty send queues");
    step();
}

void Journey::expectNoRequest(std::string_view name, Where where) {
    waitForEmptySendQueues();
    if (nextRequest(message_id_crc(name)))
        fail(fmt::format("the client sent {}", name), where);
}

void Journey::forgetRequests() {
    waitForEmptySendQueues();
    requestsForgotten_ = server().allRequests().size();
}

std::string Journey::homeFile(const std::string& name) {
    return std::string(engine::asText(engine::readFile(platform().writableFolder() + name).value_or(Bytes())));
}

void Journey::writeHomeFile(const std::string& name, std::string_view content) {
    std::filesystem::create_directories(platform().writableFolder());
    ASSERT_TRUE(engine::replaceFile(platform().writableFolder() + name, engine::asBytes(content)));
}

void Journey::inEarlierRun(const std::function<void()>& steps) {
    ASSERT_FALSE(session().isLaunched()) << "an earlier run comes before launch() and server()";
    // Output still in the buffers would be copied by fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The child does its own TearDown and leaves through _exit, so it never returns into the
        // test runner. Its failures stay in its own memory, and only the exit status carries them
        // to the parent.
        steps();
        TearDown();
        std::fflush(nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = EXIT_FAILURE;
    waitpid(child, &status, 0);
    if (status != 0)
        fail("the earlier run failed", Where::current());
}
