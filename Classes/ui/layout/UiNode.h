// The bases of the pages, rows and frames that layouts build.
#pragma once

#include "layout/LayoutListener.h"
#include "render/Sprite.h"
#include "ui/layout/ChildLookup.h"

using engine::Selectors;

/// Makes a node class one that a layout can talk to: override selectors() and onNodeLoaded().
template <class Base>
class FromLayout : public Base, public engine::LayoutListener {
public:
    /// `child<MarkupLabel>(kTagPanel, kTagTitle)`: null, with an error line, when there is no T there.
    template <class T = Node, class... Tags>
    T* child(Tags... tags) const {
        return childOf<T>(this, tags...);
    }
};

using UiNode = FromLayout<Node>;
using UiSprite = FromLayout<Sprite>;
