/*
 * Drives the features from the events of the line. A pump takes in events, routes each request to
 * its handlers by message id, runs due timers, ticks the features and sends the collected outbox
 * as one block. Handlers only add to that outbox, so their answers keep their order. exchange()
 * wraps a pump in two waits that compare the client's traffic counters with the line's.
 */
#include "server/StandInServer.h"

#include "core/Log.h"
#include "foundation/net/TcpClient.h"
#include "server/Answers.h"
#include "server/ServerLine.h"

#include <thread>

namespace {

/// In real time: loopback takes microseconds, so only a fault gets near this.
constexpr std::chrono::seconds kPatience{20};
constexpr std::chrono::microseconds kWaitStep{50};

uint32_t idOf(const engine::Bytes& request) {
    return MessageReader("request", request).read<s_net_cmd>().id;
}

} // namespace

StandInServer::StandInServer(uint16_t loginPort) : line_(std::make_unique<ServerLine>(loginPort)) {
    // Each creator calls feature(), which makes a feature only if its slot is empty, so one that
    // another feature has already asked for is not made twice.
    for (const auto& [type, create] : registeredAnswers())
        create(*this);
}

// Defined here because unique_ptr needs the complete ServerLine, which the header only declares.
StandInServer::~StandInServer() = default;

uint16_t StandInServer::loginPort() const {
    return line_->port(ServerRole::Login);
}

uint16_t StandInServer::gamePort() const {
    return line_->port(ServerRole::Game);
}

void StandInServer::pump(float elapsed) {
    takeEvents();
    // Follows the requests, so an action that an answer schedules with after(0) still runs in this
    // pump, and its messages join the same block.
    runTimers(elapsed);
    for (const auto& [order, feature] : featuresInOrder_) {
        if (isClientOnGameServer())
            feature->tick(elapsed);
    }
    flush();
}

void StandInServer::exchange(float elapsed) {
    waitForClient();
    pump(elapsed);
    waitForClient();
}

void StandInServer::waitForClient() {
    c_tcp_client* client = c_tcp_client::getSingleton();
    const auto isSettled = [&] {
        if (client->traffic().connecting)
            return false;
        client->sendDueMessages();
        // A running clock may let more leave at any moment: what had left by now is enough.
        const c_tcp_client::Traffic traffic = client->traffic();
        const ServerLine::Status line = line_->status();
        // For example, 5 messages sent and 5 received, 2 frames sent and 2 taken in. Without
        // line.open, a new client that has sent nothing would match the zeroed counts before it is
        // accepted.
        return !client->isConnected() || (line.open && line.requestsReceived >= traffic.messagesSent &&
                                          line.framesSent <= traffic.blocksReceived);
    };
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!isSettled()) {
        // Giving up only logs, and exchange() then carries on.
        if (std::chrono::steady_clock::now() > deadline)
            return engine::logError("the stand-in server gave up waiting for the client");
        std::this_thread::sleep_for(kWaitStep);
    }
}

void StandInServer::takeEvents() {
    for (ServerLine::Event& event : line_->takeEvents()) {
        switch (event.kind) {
        case ServerLine::Event::Kind::Opened:
            // Later sends carry this number. It lags behind the line's own until the events are
            // taken, and the line drops what is sent for an ended connection.
            connection_ = event.connection;
            place_ = event.role == ServerRole::Login ? Place::Login : Place::Game;
            break;
        case ServerLine::Event::Kind::Request:
            // Recorded before routing, so held, replaced and unanswered requests are found here
            // too.
            requests_.push_back(event.request);
            answer(event.request);
            break;
        case ServerLine::Event::Kind::Closed:
            place_ = Place::Nowhere;
            for (const auto& [order, feature] : featuresInOrder_)
                feature->onDisconnected();
            // Cleared after the features were told, so whatever they send or schedule in
            // onDisconnected() is dropped as well. The routes stay: replacements and held requests
            // outlast the connection.
            outbox_.clear();
            timers_.clear();
            break;
        }
    }
}

void StandInServer::answer(const engine::Bytes& request) {
    // Holding wins over a replacement, and a replacement over the features. An unknown id gets an
    // empty route, and so no answer.
    Route& route = routes_[idOf(request)];
    if (route.holding) {
        route.held.push_back(request);
    } else if (const Handler replacement = route.replacement) {
        replacement(request); // A copy, since it may restore or replace itself.
    } else {
        for (const auto& [order, handler] : route.answers)
            handler(request);
    }
}

void StandInServer::release(uint32_t id) {
    Route& route = routes_[id];
    // Must be cleared before the requests come round again, or answer() would hold them once more.
    route.holding = false;
    // Goes through the timers so that the answers run inside a pump. Equal times keep their order
    // of insertion, so the oldest request is answered first.
    for (engine::Bytes& request : std::exchange(route.held, {}))
        after(0, [this, request = std::move(request)] { answer(request); });
}

void StandInServer::after(float seconds, std::function<void()> action) {
    timers_.emplace(time_ + seconds, std::move(action));
}

void StandInServer::runTimers(float elapsed) {
    time_ += elapsed;
    // Those that an action adds wait for the next pump, however soon they are due.
    std::vector<std::function<void()>> due;
    // At time 1.0, after(0.5) is due at 1.5: a pump of 0.25 leaves it waiting, and a second one
    // runs it. Several due actions run from the earliest to the latest.
    while (!timers_.empty() && timers_.begin()->first <= time_)
        due.push_back(std::move(timers_.extract(timers_.begin()).mapped()));
    for (const auto& action : due)
        action();
}

void StandInServer::sendBytes(engine::ByteView message) {
    // A copy, so that tamper can change or resize this one message without touching its neighbours
    // in the outbox.
    engine::Bytes bytes(message.begin(), message.end());
    if (tamper)
        tamper(bytes);
    outbox_.insert(outbox_.end(), bytes.begin(), bytes.end());
}

void StandInServer::sendFrame(engine::ByteView frame) {
    // What was queued earlier must reach the client before this frame. The frame itself bypasses
    // tamper.
    flush();
    line_->sendFrame(connection_, frame);
}

void StandInServer::flush() {
    if (!outbox_.empty())
        line_->sendBlock(connection_, std::exchange(outbox_, {}));
}

void StandInServer::dropLine() {
    // The place and the timers change only when the next pump takes the Closed event.
    line_->drop();
}

std::vector<engine::Bytes> StandInServer::requestsWithId(uint32_t id) const {
    std::vector<engine::Bytes> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [id](const engine::Bytes& request) { return idOf(request) == id; });
    return found;
}
