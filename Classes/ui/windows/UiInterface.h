// The base of every registered window's controller. Most derive from Window<>, which adds the usual conveniences.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/UiConstants.h"
#include "ui/windows/WorldChildTag.h"

/// A controller lives as long as the process; its node only while the window is open.
/// Each names its tag in `static constexpr eWroldChildTag kTag`.
class UiInterface {
public:
    virtual ~UiInterface() = default;

    /// Builds the window's root node, without a parent; null on failure. Only UiMgr calls it.
    virtual Ref<Node> openUi() = 0;

    /// Shows or hides a window that is open.
    virtual void showUi(bool) {}
    virtual bool showState() const { return false; }
    virtual int getZorder() const { return kZWindow; }
    /// Whether closeAllOpendUi closes this window.
    virtual bool canClose() const { return true; }
};
