/*
 * Ties a POSIX thread to an object's lifetime: construction starts it, destruction signals it and
 * joins it.
 */
#include "foundation/base/Thread.h"

#include <thread>

c_thread::c_thread(StartRoutine start, StopRoutine stop, void* userData) : stop_(stop), userData_(userData) {
    if (pthread_t handle; pthread_create(&handle, nullptr, start, this) == 0)
        handle_ = handle;
}

c_thread::~c_thread() {
    {
        // Waits for whoever holds the user data. The lock is released before the join, or a start
        // routine waiting in lock_user_data() could never return.
        const std::lock_guard lock(mutex_);
        running_ = false;
    }
    if (stop_)
        stop_(this);
    if (handle_)
        pthread_join(*handle_, nullptr);
}

void c_thread::yield() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void* c_thread::lock_user_data() {
    if (userData_)
        mutex_.lock();
    return userData_;
}

void c_thread::unlock_user_data() {
    if (userData_)
        mutex_.unlock();
}
