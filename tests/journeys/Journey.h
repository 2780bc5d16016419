// The fixture of a journey: the whole client and the stand-in server, in a fresh folder. docs/testing.md shows its use.
#pragma once

#include "driver/Driver.h"
#include "foundation/net/Message.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <map>

/// To the Driver's steps it adds the server's side and what the client did besides drawing. A journey fails at its
/// first step that cannot be done, and on every error line that it has not expected.
class Journey : public testing::Test, public Driver {
protected:
    Journey();
    void TearDown() override;

    // The wire.

    /// Sends a message from the server and runs the frame in which the client handles it.
    void send(const MessageWriter& message);

    /// Waits for the oldest request of this type that has not been taken yet, and takes it. Zeroes after a failure.
    template <MessageRecord Request>
    Request expectRequest(Where where = Where::current()) {
        Bytes bytes = expectRequestBytes(kMessageName<Request>, where);
        bytes.resize(sizeof(Request));
        return MessageReader(kMessageName<Request>, bytes).template read<Request>();
    }
    /// The same as it was on the wire, header and tail included.
    Bytes expectRequestBytes(std::string_view name, Where where = Where::current());

    /// Fails if such a request is there to be taken, now or once the send queues have emptied.
    template <MessageRecord Request>
    void expectNoRequest(Where where = Where::current()) {
        expectNoRequest(kMessageName<Request>, where);
    }
    void expectNoRequest(std::string_view name, Where where = Where::current());

    /// Lets the send queues empty, and then counts every request so far as taken.
    void forgetRequests();

    // The client's other traces.

    /// Says that an error line containing `part` is due, once or more, before the end of the test.
    void expectError(std::string_view part) { expectedErrors_.emplace_back(part); }

    /// A file of the writable folder; empty when it is not there.
    std::string homeFile(const std::string& name);
    void writeHomeFile(const std::string& name, std::string_view content);

    /// Plays `steps`, from launch() on, in a process of its own, so that this one can then launch as after a restart.
    /// Only the files of that run remain.
    void inEarlierRun(const std::function<void()>& steps);

    /// "METHOD ARGUMENTS" of each call into Java, with passwords masked.
    std::vector<std::string> javaCalls;
    /// Each effect and piece of music that started, by the name that the game uses: "UISound/check", "intro".
    std::vector<std::string> sounds;
    /// Those of them that were asked to loop, music included.
    std::vector<std::string> loopingSounds;
    LogCapture log;

private:
    void onFailure(const std::string& reason, Where where) override;
    std::optional<Bytes> nextRequest(uint32_t id);
    void waitForEmptySendQueues();
    void checkErrorLines();

    /// For each message id, how many of the server's requests lie behind.
    std::map<uint32_t, size_t> requestsPassed_;
    size_t requestsForgotten_ = 0;
    std::vector<std::string> expectedErrors_;
};
