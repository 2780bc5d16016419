// Reference-counted engine objects, the strong and weak pointers that hold them, and deferred destruction.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything the engine shares. Create one with make<T>() and hold it through Ref<T> or Weak<T>.
/// Objects belong to the GL thread: neither the count nor the pointers are thread-safe.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many Refs hold this object. A cache that sees 1 is the only holder.
    int referenceCount() const { return references_; }

    /// How many objects exist, for leak checks.
    static size_t liveCount();

protected:
    Object();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend auto make(Args&&... args);
    friend class DispatchScope;

    /// What an object shares with its weak pointers: whether it still lives, and how many of them and it hold this.
    /// Counted without atomics, as the references are: a role's actions take and drop one at every walk report.
    struct Life {
        bool alive = true;
        unsigned holders = 1;
    };

    void retain() { ++references_; }
    void release();
    void destroy();
    /// Made when the first weak pointer is.
    Life* life();
    static void hold(Life* life) {
        if (life)
            ++life->holders;
    }
    static void letGo(Life* life) {
        if (life && --life->holders == 0)
            delete life;
    }

    /// Starts at 1 so that an object that make() did not create (a member, a singleton) is never deleted by a Ref.
    int references_ = 1;
    bool awaitingDestruction_ = false;
    Life* life_ = nullptr;
};

/// A strong pointer to an Object. It converts to and from T*, so functions that only borrow take plain pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.get()) {}
    ~Ref() {
        if (object_)
            object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    void reset() { *this = nullptr; }

private:
    void retain() {
        if (object_)
            object_->retain();
    }

    /// Kept as the base so that a class can hold a Ref to a type that it only forward-declares.
    Object* object_ = nullptr;
};

/// A pointer that keeps nothing alive and reads as null once its object has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), life_(object ? static_cast<Object*>(object)->life() : nullptr) {
        Object::hold(life_);
    }
    template <class U>
    Weak(const Ref<U>& object) requires std::convertible_to<U*, T*> : Weak(object.get()) {}
    Weak(const Weak& other) : object_(other.object_), life_(other.life_) { Object::hold(life_); }
    Weak(Weak&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
    ~Weak() { Object::letGo(life_); }

    Weak& operator=(Weak other) noexcept {
        std::swap(object_, other.object_);
        std::swap(life_, other.life_);
        return *this;
    }

    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    /// Asks for the memory that get() and the object's first bytes lie in, without waiting for it or reading it.
    void prefetch() const {
        __builtin_prefetch(life_);
        __builtin_prefetch(object_);
    }

    void reset() { *this = nullptr; }

private:
    T* object_ = nullptr;
    Object::Life* life_ = nullptr;
};

/// Creates a T. If T has a `bool init()`, that runs next, and a failure gives null.
template <class T, class... Args>
auto make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    object->Object::release();
    if constexpr (requires(T & created) { !created.init(); }) {
        if (!object->init())
            object.reset();
    }
    return object;
}

/// While any scope is open, objects that lose their last Ref stay alive; closing the outermost scope destroys them.
/// Every frame and every input event runs in one, so a window may close itself from its own button.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

} // namespace engine
