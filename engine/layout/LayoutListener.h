// What a class that a layout file builds may implement to get its buttons, members and the news that it is complete.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LayoutListener;
class Node;

/// One row of a selector table: the name in a layout's `onClick`, and a member function or a lambda. Either may take
/// nothing or the `Node*` that was pressed.
struct Selector {
    template <class Class, class Result, class... Sender>
    Selector(std::string_view name, Result (Class::*method)(Sender...))
        : name(name), call([method](LayoutListener& target, [[maybe_unused]] Node* sender) {
              (dynamic_cast<Class&>(target).*method)(static_cast<Sender>(sender)...);
          }) {}

    template <std::invocable Function>
    Selector(std::string_view name, Function function)
        : name(name), call([function](LayoutListener&, Node*) { function(); }) {}

    Selector(std::string_view name, std::function<void(Node* sender)> function)
        : name(name), call([function](LayoutListener&, Node* sender) { function(sender); }) {}

    std::string name;
    std::function<void(LayoutListener& target, Node* sender)> call;
};

using Selectors = std::vector<Selector>;

/// A second base of a node class. Buttons call nothing once the node is gone.
class LayoutListener {
public:
    /// The selectors that this node resolves: `return {{"onOkBtn", &Box::onOkBtn}, {"onHelp", [this] { ... }}};`.
    virtual Selectors selectors() { return {}; }

    /// Offers a descendant that the file marks with `member`.
    virtual void assignMember(std::string_view /*name*/, Node* /*node*/) {}

    /// Runs once the node has its properties and all its children, before it enters a scene.
    virtual void onNodeLoaded() {}

protected:
    virtual ~LayoutListener() = default;
};

} // namespace engine
