#include "actions/ActionRunner.h"

#include "actions/Action.h"

namespace engine {
namespace {

/// How many nodes ahead of the one being stepped to ask for: each node's actions take long enough to step for the
/// memory of the next few to arrive, and most of a crowd's stepping is otherwise waiting for it.
constexpr size_t kPrefetchAhead = 2;

} // namespace

void ActionRunner::watch(Node& node) {
    if (!std::exchange(node.knownToActionRunner_, true))
        nodes_.emplace_back(&node);
}

void ActionRunner::update(float seconds) {
    const DispatchScope scope;
    // By index, because callbacks give actions to further nodes. Those begin in the next frame.
    for (size_t i = 0, count = nodes_.size(); i < count; ++i) {
        if (i + kPrefetchAhead < count)
            nodes_[i + kPrefetchAhead].prefetch();
        Node* node = nodes_[i];
        if (node && node->isRunning())
            stepActions(*node, seconds);
    }
    std::erase_if(nodes_, [](Node* node) {
        if (node && node->actions_.empty())
            node->knownToActionRunner_ = false;
        return !node || node->actions_.empty();
    });
}

void ActionRunner::stepActions(Node& node, float seconds) {
    stepping_ = node.actions_;
    for (const Ref<Action>& action : stepping_) {
        if (action->target() != &node)
            continue;
        action->step(seconds);
        if (action->isDone())
            node.stopAction(action);
    }
    stepping_.clear();
}

} // namespace engine
