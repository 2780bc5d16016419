// The base of one feature's side of the stand-in server: its answers to requests, over a little state.
#pragma once

#include "server/StandInServer.h"

/// A subclass has a constructor from `StandInServer&`, and a RegisterAnswers in its .cpp.
class Answers {
public:
    virtual ~Answers() = default;
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    /// Called on every pump while the client is on the game server.
    virtual void tick(float /*elapsed*/) {}
    /// Called whenever a connection has ended, the one to the login server too.
    virtual void onDisconnected() {}

protected:
    /// Where several features answer one request, the lower order goes first.
    explicit Answers(StandInServer& server, int order = 0);

    /// Registers member functions that take `(const Record&)` or `(const Record&, MessageReader& tail)`.
    template <class... Methods>
    void answer(Methods... methods) {
        (addAnswer(methods), ...);
    }

    StandInServer& server() const { return server_; }
    void send(const MessageWriter& message) const { server_.send(message); }

    /// Another feature's state.
    template <class Feature>
    Feature& feature() const {
        return server_.feature<Feature>();
    }

private:
    template <class Feature, MessageRecord Record, std::same_as<MessageReader&>... Tail>
    void addAnswer(void (Feature::*method)(const Record&, Tail...)) {
        const auto call = [self = static_cast<Feature*>(this), method](const Record& request, Tail... tail) {
            (self->*method)(request, tail...);
        };
        server_.routes_[kMessageId<Record>].answers.emplace(order_, StandInServer::typedHandler<Record>(call));
    }

    StandInServer& server_;
    int order_;
};

/// What creates each feature's answers, by the name of its type, so that the order does not depend on the linker.
std::multimap<std::string_view, void (*)(StandInServer&)>& registeredAnswers();

/// `const RegisterAnswers<StallAnswers> registration;` makes every stand-in server create those answers.
template <class Feature>
struct RegisterAnswers {
    RegisterAnswers() {
        registeredAnswers().emplace(typeid(Feature).name(), [](StandInServer& server) { server.feature<Feature>(); });
    }
};
