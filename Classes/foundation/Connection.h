// Handles to a signal's connections, and the untyped list that every signal keeps them in.
#pragma once

#include "core/Object.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <list>
#include <memory>
#include <optional>

/// An (object, member function) pair in a form that can be compared whatever its types were.
struct SlotIdentity {
    const void* object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method{};

    template <class Class, class Method>
    static SlotIdentity of(const Class* object, Method method) {
        SlotIdentity identity{object};
        static_assert(sizeof method <= sizeof identity.method);
        std::memcpy(identity.method.data(), &method, sizeof method);
        return identity;
    }

    bool operator==(const SlotIdentity&) const = default;
};

/// One connected callback, without its argument types.
struct SlotBase {
    virtual ~SlotBase() = default;
    virtual std::unique_ptr<SlotBase> clone() const = 0;

    bool isLive() const { return connected && (!owner || *owner); }

    SlotIdentity identity;
    std::optional<engine::Weak<engine::Object>> owner;
    bool connected = true;
};

/// Names one connection. It may outlive the signal, and dropping it leaves the connection in place.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<SlotBase> slot) : slot_(std::move(slot)) {}

    bool isConnected() const;
    void disconnect();

private:
    std::weak_ptr<SlotBase> slot_;
};

/// A connection that ends when this member is destroyed or assigned another: `tick_ = signal.connect(...)`.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ~ScopedConnection() { disconnect(); }

    bool isConnected() const { return connection_.isConnected(); }
    void disconnect() { connection_.disconnect(); }

private:
    Connection connection_;
};

/// The slots of one signal, in connection order. Ended slots are only marked, and swept out when nobody walks the list.
class SlotList {
    struct Shared;
    using Slots = std::list<std::shared_ptr<SlotBase>>;

public:
    /// One pass over the live slots. It survives any change to the list, and ends when the list is destroyed.
    class Walk {
    public:
        explicit Walk(const SlotList& list);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        /// The next live slot, or null at the end.
        SlotBase* next();

    private:
        std::shared_ptr<Shared> shared_;
        std::optional<Slots::iterator> current_;
    };

    SlotList() = default;
    SlotList(const SlotList& other);
    SlotList& operator=(const SlotList& other);
    ~SlotList();

    Connection append(std::unique_ptr<SlotBase> slot);
    void remove(const SlotIdentity& identity);
    void clear();
    bool empty() const;

private:
    std::shared_ptr<Shared> shared_;
};
