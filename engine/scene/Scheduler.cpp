/*
 * Keeps updates and timers as tasks in one list sorted by priority, which update() walks once a
 * frame. A new task waits in newTasks_ until the next update(), and a cancelled one is only marked
 * until the walk is over, so callbacks can start and stop tasks without disturbing the loop.
 * byOwner_ indexes the tasks of both lists that are not cancelled, so find() and cancel() see a
 * waiting task at once.
 */
#include "scene/Scheduler.h"

#include "core/Log.h"
#include "scene/Node.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// An owner's update is a task like its timers, under a key that no caller would choose.
constexpr std::string_view kUpdateKey = "\x01update";
constexpr int kTimerPriority = std::numeric_limits<int>::max();

} // namespace

struct Scheduler::Task {
    Weak<Object> owner;
    /// The key in byOwner_, which outlasts the owner.
    const Object* ownerAddress = nullptr;
    // Found once by add(), and null for an owner that is not a node. It does not keep the owner
    // alive, so update() reads it only after checking `owner`.
    const Node* ownerAsNode = nullptr;
    std::string key;
    /// Shared with the call under way, which may replace it.
    std::shared_ptr<Callback> callback;
    int priority = kTimerPriority;
    float interval = 0;
    /// Counts towards the next call and keeps what a late call overshot, so that a timer does not drift.
    float counted = 0;
    float sinceLastCall = 0;
    bool once = false;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(Object* owner, Callback callback, int priority) {
    if (!ensure(owner && callback))
        return;
    Task* task = find(owner, kUpdateKey);
    // The list is sorted by priority, so a changed priority needs a new task in a new place.
    if (task && task->priority == priority)
        task->callback = std::make_shared<Callback>(std::move(callback));
    else
        add(owner, kUpdateKey, std::move(callback)).priority = priority;
}

void Scheduler::unscheduleUpdate(const Object* owner) {
    unschedule(owner, kUpdateKey);
}

void Scheduler::schedule(Object* owner, std::string_view key, float interval, Callback callback) {
    if (!ensure(owner && callback))
        return;
    Task* task = find(owner, key);
    if (task)
        task->callback = std::make_shared<Callback>(std::move(callback));
    else
        task = &add(owner, key, std::move(callback));
    task->interval = interval;
    // A one-shot task under this key becomes a repeating one.
    task->once = false;
}

void Scheduler::scheduleOnce(Object* owner, std::string_view key, float delay, std::function<void()> callback) {
    if (!ensure(owner && callback))
        return;
    Task& task = add(owner, key, [callback = std::move(callback)](float) { callback(); });
    task.interval = delay;
    task.once = true;
}

bool Scheduler::isScheduled(const Object* owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::unschedule(const Object* owner, std::string_view key) {
    cancel(find(owner, key));
}

void Scheduler::unscheduleAll(const Object* owner) {
    // Looks up afresh each time, because cancel() erases the entry just found.
    for (auto entry = byOwner_.find(owner); entry != byOwner_.end(); entry = byOwner_.find(owner))
        cancel(entry->second);
}

void Scheduler::update(float seconds) {
    const DispatchScope scope;
    admitNewTasks();
    for (const std::unique_ptr<Task>& task : tasks_) {
        if (!task->owner)
            cancel(task.get());
        if (!task->cancelled && (!task->ownerAsNode || task->ownerAsNode->isRunning()))
            run(*task, seconds);
    }
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& task) { return task->cancelled; });
}

/// Replaces the owner's task of that key, if it has one.
Scheduler::Task& Scheduler::add(Object* owner, std::string_view key, Callback callback) {
    auto task = std::make_unique<Task>();
    task->owner = owner;
    task->ownerAddress = owner;
    task->ownerAsNode = dynamic_cast<const Node*>(owner);
    task->key = key;
    task->callback = std::make_shared<Callback>(std::move(callback));
    // Must come before the new task enters byOwner_, or find() could return that one.
    cancel(find(owner, key));
    byOwner_.emplace(owner, task.get());
    return *newTasks_.emplace_back(std::move(task));
}

Scheduler::Task* Scheduler::find(const Object* owner, std::string_view key) const {
    const auto [first, last] = byOwner_.equal_range(owner);
    for (auto entry = first; entry != last; ++entry) {
        // A dead owner's address may have gone to a new object.
        if (entry->second->owner && entry->second->key == key)
            return entry->second;
    }
    return nullptr;
}

void Scheduler::cancel(Task* task) {
    if (!task || task->cancelled)
        return;
    task->cancelled = true;
    const auto [first, last] = byOwner_.equal_range(task->ownerAddress);
    // A task that is not yet cancelled always has its entry here, so the search succeeds.
    byOwner_.erase(std::find_if(first, last, [task](const auto& entry) { return entry.second == task; }));
    task->callback.reset();
}

void Scheduler::admitNewTasks() {
    for (std::unique_ptr<Task>& task : newTasks_) {
        // upper_bound puts a task behind those of equal priority, so these run in the order they
        // were added.
        const auto place = std::ranges::upper_bound(tasks_, task->priority, {}, &Task::priority);
        tasks_.insert(place, std::move(task));
    }
    newTasks_.clear();
}

void Scheduler::run(Task& task, float seconds) {
    task.counted += seconds;
    task.sinceLastCall += seconds;
    if (task.counted < task.interval)
        return;
    // With an interval of 0.5, a first call that comes at 1.2 s leaves 0.2 counted; the missed
    // call is not made up, but the callback is told 1.2.
    task.counted = task.interval > 0 ? std::fmod(task.counted, task.interval) : 0;
    // This copy keeps the function alive if the callback replaces or cancels its own task.
    const std::shared_ptr<Callback> callback = task.callback;
    // Cancelled before the call, so that the callback can schedule the same key again as a new
    // task.
    if (task.once)
        cancel(&task);
    (*callback)(std::exchange(task.sinceLastCall, 0.0F));
}

} // namespace engine
