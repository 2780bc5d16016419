// The client's one observer mechanism: a typed list of callbacks that its owner calls in one go.
#pragma once

#include "core/Object.h"
#include "foundation/Connection.h"

#include <functional>
#include <type_traits>

/// Stands in the place of an argument that a signal does not take.
struct Nill {};

/// What every c_signal offers, over the arguments that it really takes.
template <class... Args>
class BasicSignal {
public:
    /// Appends `object->method`; a pair connected twice is called twice. If the object is an engine object, the
    /// connection ends by itself with it. Any other object disconnects, or keeps the result in a ScopedConnection.
    template <class T, class Method, class Class>
    Connection connect(T* object, Method Class::*method) {
        if (!object || !method)
            return {};
        auto slot = std::make_unique<Slot>([object, method](Args... args) { (object->*method)(args...); });
        slot->identity = SlotIdentity::of<Class>(object, method);
        if constexpr (std::is_convertible_v<T*, engine::Object*>)
            slot->owner.emplace(object);
        return slots_.append(std::move(slot));
    }

    /// Appends a callback that is called for as long as `owner` exists: `okSignal.connect(this, [this, id] { ... })`.
    Connection connect(engine::Object* owner, std::function<void(Args...)> callback) {
        auto slot = std::make_unique<Slot>(std::move(callback));
        slot->owner.emplace(owner);
        return slots_.append(std::move(slot));
    }

    /// Appends a callback that captures nothing shorter-lived than the signal or the ScopedConnection it is kept in.
    Connection connect(std::function<void(Args...)> callback) {
        return slots_.append(std::make_unique<Slot>(std::move(callback)));
    }

    /// Removes the first connection of this pair, if there is one.
    template <class T, class Method, class Class>
    void disconnect(T* object, Method Class::*method) {
        slots_.remove(SlotIdentity::of<Class>(object, method));
    }

    void disconnectAll() { slots_.clear(); }
    bool empty() const { return slots_.empty(); }

    /// Calls the callbacks in connection order. They may connect, disconnect, emit, and destroy the signal, which ends
    /// the emit. One connected meanwhile is called in its turn; one disconnected before its turn is not.
    void emit(Args... args) {
        for (SlotList::Walk walk(slots_); SlotBase* slot = walk.next();)
            static_cast<Slot*>(slot)->callback(args...);
    }

private:
    struct Slot final : SlotBase {
        explicit Slot(std::function<void(Args...)> function) : callback(std::move(function)) {}
        std::unique_ptr<SlotBase> clone() const override { return std::make_unique<Slot>(*this); }

        std::function<void(Args...)> callback;
    };

    SlotList slots_;
};

/// A signal of up to three arguments, such as `c_signal<void>` or `c_signal<void, bool, int>`. R is the callbacks'
/// result, which is ignored. A signal belongs to one thread; copying it copies its connections.
template <class R, class A1 = Nill, class A2 = Nill, class A3 = Nill>
class c_signal : public BasicSignal<A1, A2, A3> {};

template <class R, class A1, class A2>
class c_signal<R, A1, A2, Nill> : public BasicSignal<A1, A2> {};

template <class R, class A1>
class c_signal<R, A1, Nill, Nill> : public BasicSignal<A1> {};

template <class R>
class c_signal<R, Nill, Nill, Nill> : public BasicSignal<> {};
