// A feature's one list of message handlers, which registers them with the TCP client and removes them again.
#pragma once

#include "foundation/Connection.h"
#include "foundation/net/Message.h"

#include <functional>
#include <vector>

/// Keep one as a member: `handlers_.add(this, &StallMgr::onOpen, &StallMgr::onGoods)` in init, `handlers_.clear()` in
/// destroy. A handler takes `(const Record&)` or `(const Record&, MessageReader& tail)`; its record names the message,
/// and a message shorter than the record, or one that breaks a bound that the record lists, is dropped before any
/// handler runs.
class MessageHandlers {
public:
    MessageHandlers() = default;
    MessageHandlers(const MessageHandlers&) = delete;
    MessageHandlers& operator=(const MessageHandlers&) = delete;
    ~MessageHandlers() { clear(); }

    /// Registers the handlers in this order, except those that this list already holds.
    template <class T, class... Methods>
    void add(T* object, Methods... methods) {
        (addMethod(object, methods), ...);
    }

    /// Removes one handler, or all of them. Either is harmless when repeated, and from inside a handler.
    template <class T, class Method, class Class>
    void remove(T* object, Method Class::*method) {
        remove(SlotIdentity::of<Class>(object, method));
    }
    void clear();

    bool empty() const { return entries_.empty(); }

private:
    using Handler = std::function<void(MessageReader&)>;

    struct Entry {
        SlotIdentity identity;
        uint32_t id;
        Connection connection;
    };

    template <class T, class Result, class Class, MessageRecord Record, std::same_as<MessageReader&>... Tail>
    void addMethod(T* object, Result (Class::*method)(const Record&, Tail...)) {
        addHandler(SlotIdentity::of<Class>(object, method), kMessageName<Record>, sizeof(Record),
                   [object, method](MessageReader& reader) {
                       // A record that breaks one of its bounds has been dropped already.
                       if (const auto record = reader.read<Record>(); reader.ok())
                           (object->*method)(record, static_cast<Tail>(reader)...);
                   });
    }

    void addHandler(const SlotIdentity& identity, std::string_view name, size_t leastSize, Handler handler);
    void remove(const SlotIdentity& identity);

    std::vector<Entry> entries_;
};
