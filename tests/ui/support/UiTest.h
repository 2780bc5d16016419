// The fixture of the UI framework: the sample's pictures and font, a bare scene, and a host that only takes notes.
#pragma once

#include "engine/support/EngineTest.h"
#include "ui/UiHost.h"
#include "ui/WindowKit.h"

using Strings = std::vector<std::string>;

class UiTest : public EngineTest, protected UiHost {
protected:
    UiTest();
    ~UiTest() override;

    static UiMgr& registry() { return *UiMgr::getInstance(); }

    using EngineTest::tap;
    void tap(const Node* node);
    void cancelTouch(Vec2 point, int id = 0);
    /// Taps the topmost button in sight that is bound to the selector.
    void press(std::string_view selector);
    static void type(std::string_view text) { director().handleText(text); }

    /// What can be read on the screen, in drawing order.
    static Strings texts();
    /// The topmost node in sight of that class, or null.
    template <class T>
    static T* topmost() {
        return dynamic_cast<T*>(topmostWhere([](Node& node) { return dynamic_cast<T*>(&node) != nullptr; }));
    }
    static Node* topmostWhere(const std::function<bool(Node&)>& matches);

    /// A node that is not in the scene, with its bottom left corner at the rectangle's.
    template <class T = Node>
    static Ref<T> nodeAt(const Rect& area) {
        auto node = make<T>();
        node->setAnchor(engine::kAnchorBottomLeft);
        node->setPosition(area.origin());
        node->setContentSize(area.size());
        return node;
    }

    /// What has happened since the previous call: sounds by name, and whatever a test has noted.
    Strings takeEvents() { return std::exchange(events_, {}); }
    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        events_.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Adds a layer like the map, which notes "map" for every touch that gets down to it.
    void addMap();

private:
    Strings events_;
};
