// Advances the actions of all nodes, once a frame.
#pragma once

#include "core/Object.h"

#include <vector>

namespace engine {

class Action;
class Node;

class ActionRunner {
public:
    /// Takes note of a node that has been given an action. It is dropped again when it has none left.
    void watch(Node& node);

    void update(float seconds);

private:
    void stepActions(Node& node, float seconds);

    std::vector<Weak<Node>> nodes_;
    /// A copy of one node's actions, which may stop and start each other while they are stepped.
    std::vector<Ref<Action>> stepping_;
};

} // namespace engine
