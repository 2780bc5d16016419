// A login and game server on loopback that speaks the real protocol. docs/stand-in-server.md shows how to use it.
#pragma once

#include "foundation/net/Message.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

class Answers;
class ServerLine;

/// Answers run on the thread that calls pump() or exchange(), and only inside those calls.
class StandInServer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    /// Starts listening, on any free port for 0, and creates every feature's answers.
    explicit StandInServer(uint16_t loginPort = 0);
    ~StandInServer();

    /// 0 if the port could not be opened.
    uint16_t loginPort() const;
    uint16_t gamePort() const;
    bool isClientOnLoginServer() const { return place_ == Place::Login; }
    bool isClientOnGameServer() const { return place_ == Place::Game; }

    /// Answers what has arrived, lets `elapsed` seconds pass for the features, and sends. Never waits.
    void pump(float elapsed);

    /// The same in lock step with this process's client: first takes in all that is due to leave it by the Clock, and
    /// afterwards waits until it holds the answers, so that its next frame handles them on every run.
    void exchange(float elapsed);

    /// A feature's answers and state.
    template <class Feature>
    Feature& feature() {
        std::shared_ptr<Answers>& slot = features_[typeid(Feature)];
        if (!slot)
            slot = std::make_shared<Feature>(*this);
        return static_cast<Feature&>(*slot);
    }

    // Sending. All that one pump sends leaves as one block; without a client it is lost.

    /// A record, or a writer for one with a tail or with a literal body.
    void send(const MessageWriter& message) { sendBytes(message.bytes()); }
    /// The literal bytes of a message, header included, right or wrong.
    void sendBytes(engine::ByteView message);
    /// One whole frame as it is to stand on the wire, at once.
    void sendFrame(engine::ByteView frame);
    /// Runs an action in so many seconds, unless the connection ends first.
    void after(float seconds, std::function<void()> action);
    void dropLine();
    /// Sees every message before it leaves, and may change it.
    std::function<void(engine::Bytes& message)> tamper;

    // The requests received so far, oldest first.

    const std::vector<engine::Bytes>& allRequests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

    template <MessageRecord Record>
    std::vector<engine::Bytes> requestBytes() const {
        return requestsWithId(kMessageId<Record>);
    }

    template <MessageRecord Record>
    std::vector<Record> requests() const {
        std::vector<Record> records;
        for (const engine::Bytes& bytes : requestBytes<Record>())
            records.push_back(MessageReader(kMessageName<Record>, bytes).read<Record>());
        return records;
    }

    template <MessageRecord Record>
    std::optional<Record> lastRequest() const {
        const std::vector<Record> records = requests<Record>();
        return records.empty() ? std::nullopt : std::optional(records.back());
    }

    // Changing how a request is answered.

    /// Answers with `answer(const Record&)` or `answer(const Record&, MessageReader& tail)` in place of the features.
    template <MessageRecord Record, class Function>
    void replaceAnswer(Function answer) {
        routes_[kMessageId<Record>].replacement = typedHandler<Record>(std::move(answer));
    }

    template <MessageRecord Record>
    void restoreAnswer() {
        routes_[kMessageId<Record>].replacement = nullptr;
    }

    /// Requests of this kind are recorded but not answered until they are released.
    template <MessageRecord Record>
    void holdAnswer() {
        routes_[kMessageId<Record>].holding = true;
    }

    template <MessageRecord Record>
    void releaseAnswer() {
        release(kMessageId<Record>);
    }

private:
    friend class Answers;

    using Handler = std::function<void(engine::ByteView request)>;

    enum class Place { Nowhere, Login, Game };

    struct Route {
        /// By their feature's order.
        std::multimap<int, Handler> answers;
        Handler replacement;
        bool holding = false;
        std::vector<engine::Bytes> held;
    };

    template <MessageRecord Record, class Function>
    static Handler typedHandler(Function answer) {
        return [answer](engine::ByteView request) mutable {
            MessageReader tail(kMessageName<Record>, request);
            const auto record = tail.read<Record>();
            if (!tail.ok())
                return;
            if constexpr (std::is_invocable_v<Function, const Record&, MessageReader&>)
                answer(record, tail);
            else
                answer(record);
        };
    }

    void takeEvents();
    void answer(const engine::Bytes& request);
    void release(uint32_t id);
    void runTimers(float elapsed);
    void flush();
    void waitForClient();
    std::vector<engine::Bytes> requestsWithId(uint32_t id) const;

    std::unique_ptr<ServerLine> line_;
    unsigned connection_ = 0;
    Place place_ = Place::Nowhere;
    engine::Bytes outbox_;
    std::vector<engine::Bytes> requests_;
    std::map<uint32_t, Route> routes_;

    double time_ = 0;
    std::multimap<double, std::function<void()>> timers_;

    std::multimap<int, Answers*> featuresInOrder_;
    std::map<std::type_index, std::shared_ptr<Answers>> features_;
};
