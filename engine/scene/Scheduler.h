// Per-frame updates and interval timers, for any object.
#pragma once

#include "core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Everything scheduled ends with its owner, and stands still while an owner that is a node is out of the scene.
/// A callback may stop or restart anything, itself included; what it starts first runs in the next frame.
class Scheduler {
public:
    using Callback = std::function<void(float seconds)>;

    Scheduler();
    ~Scheduler();

    /// The owner's one per-frame update. Lower priorities run first, and all updates run before the timers.
    void scheduleUpdate(Object* owner, Callback callback, int priority = 0);
    void unscheduleUpdate(const Object* owner);

    /// Calls back every `interval` seconds (0: every frame), at most once a frame, with the time since the previous
    /// call. For a key that is already running this changes the interval and the callback and keeps the time counted.
    void schedule(Object* owner, std::string_view key, float interval, Callback callback);
    /// Calls back once. For a key that is already running the delay starts again.
    void scheduleOnce(Object* owner, std::string_view key, float delay, std::function<void()> callback);
    bool isScheduled(const Object* owner, std::string_view key) const;
    void unschedule(const Object* owner, std::string_view key);

    /// Stops the owner's timers and its update.
    void unscheduleAll(const Object* owner);

    void update(float seconds);

private:
    struct Task;
    using TaskList = std::vector<std::unique_ptr<Task>>;

    Task& add(Object* owner, std::string_view key, Callback callback);
    Task* find(const Object* owner, std::string_view key) const;
    void cancel(Task* task);
    void admitNewTasks();
    void run(Task& task, float seconds);

    /// In running order.
    TaskList tasks_;
    TaskList newTasks_;
    std::unordered_multimap<const Object*, Task*> byOwner_;
};

} // namespace engine
