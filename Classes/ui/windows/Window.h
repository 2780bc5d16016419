// The usual base of a registered window's controller. docs/adding-a-window.md shows it in use.
#pragma once

#include "ui/windows/UiMgr.h"

/// `Layer` is the class of the window's root node; the header of the controller need only declare it.
template <eWroldChildTag Tag, class Layer>
class Window : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = Tag;

    static void open() { UiMgr::getInstance()->openUi(Tag); }
    static void close() { UiMgr::getInstance()->closeUi(Tag); }
    static bool isOpen() { return isUiOpen(Tag); }

    /// Null while the window is closed.
    static Layer* layer() { return getUiNodeByTag<Layer>(Tag); }

protected:
    /// Calls a member of the open window's layer; nothing while it is closed: `tellLayer(&MailUiLayer::refresh)`.
    template <class Member, class... Args>
    static void tellLayer(Member member, Args&&... args) {
        if (Layer* shown = layer())
            (shown->*member)(std::forward<Args>(args)...);
    }
};
