// A thread that runs until it is destroyed, and the guarded containers that carry data between threads.
#pragma once

#include <pthread.h>

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <optional>

using c_mutex = std::mutex;

/// A list and a map with a mutex of their own. They take no lock themselves: `std::lock_guard lock(list);`.
template <class T>
class c_safe_list : public std::list<T>, public c_mutex {};

template <class Key, class Value>
class c_safe_map : public std::map<Key, Value>, public c_mutex {};

class c_thread {
public:
    /// Both routines are given the c_thread.
    using StartRoutine = void* (*)(void*);
    using StopRoutine = void (*)(void*);

    /// Starts the thread. `stop` may be null. If no thread can be created, the object does nothing.
    c_thread(StartRoutine start, StopRoutine stop, void* userData);
    /// Clears the running flag, calls the stop routine and waits for the start routine to return.
    ~c_thread();

    /// The start routine loops while this holds.
    bool is_running() const { return running_; }

    /// Sleeps for a millisecond.
    static void yield();

    /// Gives the user data, and unless it is null holds the lock on it until unlock_user_data().
    void* lock_user_data();
    void unlock_user_data();

private:
    StopRoutine stop_;
    void* userData_;
    c_mutex mutex_;
    std::atomic<bool> running_ = true;
    std::optional<pthread_t> handle_;
};
