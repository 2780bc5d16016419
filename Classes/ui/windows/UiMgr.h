// The registry through which every top-level window is opened and closed, and the ways to reach a window.
#pragma once

#include "ui/windows/UiInterface.h"
#include "ui/windows/UiLink.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine {
class Texture;
}

class UiHost;

class UiMgr {
public:
    static UiMgr* getInstance();

    /// Connects the framework to the game, which registers its windows. `host` must outlive the registry's use.
    void init(UiHost& host);
    void destroy();

    /// A tag keeps the first controller that it was given.
    template <class T>
    void addUi(eWroldChildTag tag, const UiLink& link) {
        controllers_.try_emplace(tag, std::make_unique<T>());
        links_.try_emplace(tag, link);
    }
    std::vector<eWroldChildTag> registeredTags() const;

    /// Opens a window in its area, or finds it open. Null when the tag is not registered or the layout fails.
    UiInterface* openUi(eWroldChildTag tag);
    UiInterface* open(eWroldChildTag tag, eUiArea area);
    void closeUi(eWroldChildTag tag);
    /// Closes what a window that opens into `area` displaces.
    void closeOldByArea(eUiArea area);
    /// Closes every window that is not resident, the keypad and the shared message box.
    void closeAllOpendUi();
    /// A window is open exactly while the current scene has a child with its tag.
    static bool isOpen(eWroldChildTag tag);

    /// The controller, whether or not its window is open; null with the error line when there is no T under the tag.
    template <class T>
    T* getUi(eWroldChildTag tag = T::kTag) const {
        T* controller = dynamic_cast<T*>(findController(tag));
        ensure(controller);
        return controller;
    }
    UiInterface* findController(eWroldChildTag tag) const;

    /// Full-screen windows hide the heads-up display while they are up.
    void showResidentUi(bool show);
    bool isResidentShown() const { return residentShown_; }

    /// Whether an upward swipe over the world counts.
    bool isWorldGestureEnabled() const { return worldGestureEnabled_; }
    void setWorldGestureEnabled(bool enabled) { worldGestureEnabled_ = enabled; }

    /// The scene of the current game state; null with the error line when there is none.
    static Node* getCurScene();

    /// What centres a layout of the design size on the screen.
    static Vec2 getOffset();
    static float getOffsetX() { return getOffset().x; }
    static float getOffsetY() { return getOffset().y; }

    /// A plain texture. The bytes of `color` are, from the lowest, red, green, blue and alpha.
    static Ref<engine::Texture> generatorTexture2x2(uint32_t color);
    /// A picture of the current scene.
    static Ref<engine::Texture> cutScreen();

private:
    friend UiHost& uiHost();

    static constexpr size_t kExclusiveAreas = 3;

    bool build(eWroldChildTag tag, UiInterface& controller);
    eUiArea areaFor(eWroldChildTag tag, const UiLink& link) const;
    void moveToArea(eWroldChildTag tag, eUiArea area);
    void vacateAreas(eWroldChildTag tag);
    void addOpendUi(eWroldChildTag tag);
    void removeOpendUi(eWroldChildTag tag);

    UiHost* host_ = nullptr;
    std::map<eWroldChildTag, std::unique_ptr<UiInterface>> controllers_;
    std::map<eWroldChildTag, UiLink> links_;
    std::vector<eWroldChildTag> opened_;
    /// The windows whose close is under way.
    std::set<eWroldChildTag> closing_;
    std::array<eWroldChildTag, kExclusiveAreas> areaHolders_{kUiNone, kUiNone, kUiNone};
    bool residentShown_ = false;
    bool worldGestureEnabled_ = true;
};

/// The current scene's child with that tag, or null.
Node* getUiNode(eWroldChildTag tag);
bool isUiOpen(eWroldChildTag tag);

template <class T>
T* getUiNodeByTag(eWroldChildTag tag) {
    return dynamic_cast<T*>(getUiNode(tag));
}

/// The registered controller of class T, or quietly null.
template <class T>
T* findUi() {
    return dynamic_cast<T*>(UiMgr::getInstance()->findController(T::kTag));
}

/// Calls a member of a registered controller: `notifyUi(&MountUi::updateData)`.
template <class T, class Result, class... Params, class... Args>
void notifyUi(Result (T::*member)(Params...), Args&&... args) {
    if (T* controller = findUi<T>())
        (controller->*member)(std::forward<Args>(args)...);
}
