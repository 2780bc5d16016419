/*
 * Turns a layout plan into live nodes. `readLayout` fetches the kept plan, puts its sheets into
 * the frame cache and has a `TreeBuilder` walk the plan depth first. For each node the builder
 * picks a loader, creates the node, applies its attributes, attaches it to its parent and then
 * builds its children. Two lists are shared during the walk: the listeners around the current
 * node, and the nodes that have an id. The first failure ends the walk and leaves the root null.
 */
#include "layout/LayoutReader.h"

#include "controls/Button.h"
#include "controls/Menu.h"
#include "controls/ScrollView.h"
#include "core/Log.h"
#include "layout/LayoutPlan.h"
#include "layout/TimelineReader.h"
#include "render/ColorLayer.h"
#include "render/NineSliceSprite.h"
#include "render/ParticleSystem.h"
#include "render/SpriteFrameCache.h"
#include "scene/Director.h"
#include "text/BitmapLabel.h"
#include "text/RichLabel.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
Ref<NodeLoader> loaderOf() {
    return ClassLoader<T>::loader();
}

/// The engine's loaders keep nothing between nodes, so one of each serves every read.
NodeLoader* elementLoader(std::string_view element) {
    static const std::pair<std::string_view, Ref<NodeLoader>> kElements[] = {
        {"label", make<LabelLoader>()},
        {"sprite", make<SpriteLoader>()},
        {"node", loaderOf<Node>()},
        {"layer", loaderOf<Layer>()},
        {"panel", loaderOf<NineSliceSprite>()},
        {"button", loaderOf<Button>()},
        {"color", loaderOf<ColorLayer>()},
        {"richtext", loaderOf<RichLabel>()},
        {"bitmaptext", loaderOf<BitmapLabel>()},
        {"menu", loaderOf<Menu>()},
        {"menuitem", loaderOf<MenuItem>()},
        {"scroll", loaderOf<ScrollView>()},
        {"particles", loaderOf<ParticleSystem>()},
    };
    for (const auto& [name, loader] : kElements) {
        if (name == element)
            return loader.get();
    }
    return nullptr;
}

/// Builds the tree of one plan. Every function that gives null or false has written the error line.
class TreeBuilder {
public:
    explicit TreeBuilder(const LoaderMap& loaders) : loaders_(loaders) {}

    Ref<Node> build(const NodePlan& plan, Node* parent) {
        // Marks where this subtree's ids begin. If three ids were recorded before an included file
        // starts, its timelines get the entries from index 3 on and cannot match ids from outside
        // it.
        const size_t firstNamed = named_.size();
        const Ref<NodeLoader> loader = loaderFor(plan);
        if (!loader)
            return nullptr;
        const Ref<Node> node = loader->createCCNode();
        if (!node) {
            plan.place.fail("the node could not be created");
            return nullptr;
        }
        // Percentages need the parent's size, which is known by now because a parent gets its
        // attributes before its children are built. The root has no parent and measures against
        // the screen.
        if (!setProperties(plan, *loader, *node, parent ? parent->contentSize() : screenSize()))
            return nullptr;
        if (auto* scrollView = dynamic_cast<ScrollView*>(parent))
            scrollView->setContainer(node);
        else if (parent)
            parent->addChild(node);

        auto* listener = dynamic_cast<LayoutListener*>(node.get());
        // Timelines and `onNodeLoaded` come after the children: the timelines need the ids of the
        // whole subtree, and the listener finds its members assigned. Inner listeners are
        // therefore told before outer ones.
        if (!buildChildren(plan, *node, listener))
            return nullptr;
        if (plan.isFileRoot && !attachTimelines(*node, plan.timelines, std::span(named_).subspan(firstNamed)))
            return nullptr;
        if (listener)
            listener->onNodeLoaded();
        return node;
    }

private:
    /// A listener around the node that is being built.
    struct Enclosing {
        // Pushed only after the node's own attributes are applied, so `member` or `onClick` on a
        // listener node goes to a listener further out, not to itself.
        Node* node;
        LayoutListener* listener;
        Selectors selectors;
    };

    Ref<NodeLoader> loaderFor(const NodePlan& plan) const {
        NodeLoader* loader = elementLoader(plan.kind);
        if (!loader) {
            plan.place.fail(fmt::format("unknown element <{}>", plan.kind));
            return nullptr;
        }
        // A `class` replaces the element's loader, but the element name must still be a known one.
        const LayoutAttribute* customClass = findAttribute(plan.attributes, "class");
        if (!customClass)
            return loader;
        const auto found = loaders_.find(customClass->value);
        if (found == loaders_.end() || !found->second) {
            customClass->place.fail(fmt::format("no loader for the class {}", customClass->value));
            return nullptr;
        }
        return found->second;
    }

    bool setProperties(const NodePlan& plan, NodeLoader& loader, Node& node, Size parentSize) {
        for (const LayoutAttribute& attribute : plan.attributes) {
            const LayoutProperty property = attribute.property(parentSize);
            // `connect` goes first; what it does not claim is offered to the loader. The rejected
            // mark can be tested only afterwards, because the text is parsed when a setter reads
            // it.
            if (!connect(node, attribute) && !loader.setProperty(node, property))
                return attribute.failAsUnknown();
            if (property.isRejected())
                return attribute.failAsUnreadable();
        }
        // Added after the loop, or `pos` would overwrite it: a `pos` of `10 20` with a shift of
        // (0, 30) ends at (10, 50).
        if (plan.shift != Vec2())
            node.setPosition(node.position() + plan.shift);
        // An untagged node stays untagged; adding the shift to `kNoTag` would turn it into some
        // real tag.
        if (node.tag() != kNoTag)
            node.setTag(static_cast<int>(node.tag() + plan.tagShift));
        if (const LayoutAttribute* member = findAttribute(plan.attributes, "member"); member && !enclosing_.empty())
            enclosing_.back().listener->assignMember(member->value, &node);
        return true;
    }

    /// Handles the attributes that tie a node to others; false for any other.
    bool connect(Node& node, const LayoutAttribute& attribute) {
        if (attribute.name == "id") {
            named_.push_back({attribute.value, &node});
        } else if (attribute.name == "onClick") {
            auto* button = dynamic_cast<Pressable*>(&node);
            if (!button)
                return false;
            bindSelector(*button, attribute.value);
        } else {
            // Both are dealt with elsewhere, and claiming them here keeps the loader from failing
            // them as unknown.
            return attribute.name == "class" || attribute.name == "member";
        }
        return true;
    }

    void bindSelector(Pressable& button, const std::string& name) {
        button.setSelectorName(name);
        // Searches from the innermost listener outwards, so an inner selector hides an outer one
        // of the same name. When no listener has it, the button keeps just the name.
        for (auto target = enclosing_.rbegin(); target != enclosing_.rend(); ++target) {
            const auto selector = std::ranges::find(target->selectors, name, &Selector::name);
            if (selector == target->selectors.end())
                continue;
            // The button may outlive the listener. `listener` is the same object as `node`, so
            // testing the weak reference covers the raw pointer too.
            button.setOnClick(
                [node = Weak<Node>(target->node), listener = target->listener, call = selector->call](Node* sender) {
                    if (node)
                        call(*listener, sender);
                });
            return;
        }
    }

    bool buildChildren(const NodePlan& plan, Node& node, LayoutListener* listener) {
        if (listener)
            enclosing_.push_back({&node, listener, listener->selectors()});
        // Stops at the first child that fails. The result is kept rather than returned at once, so
        // that the listener is popped either way.
        const bool built =
            std::ranges::all_of(plan.children, [&](const NodePlan& child) { return build(child, &node) != nullptr; });
        if (listener)
            enclosing_.pop_back();
        if (auto* scrollView = dynamic_cast<ScrollView*>(&node))
            scrollView->scrollToTop();
        return built;
    }

    const LoaderMap& loaders_;
    std::vector<Enclosing> enclosing_;
    std::vector<NamedNode> named_;
};

} // namespace

Layout readLayout(const std::string& path, const LoaderMap& loaders) {
    const LayoutPlan* plan = planLayout(path);
    if (!plan)
        return {};
    // Must come before the build, since the setters look up frames by name in this cache. The plan
    // is only borrowed, so nothing called during the build, such as `onNodeLoaded`, may forget the
    // plans.
    for (const std::string& sheet : plan->sheets)
        SpriteFrameCache::instance().addSheet(sheet);
    return {TreeBuilder(loaders).build(plan->root, nullptr), plan->sheets};
}

} // namespace engine
