// The base of every layer whose item cells can be tapped, dragged or dropped on.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/layout/UiLayer.h"

/// The layer takes part from entering the scene to leaving it; the one that entered last is asked first.
class DropDragInterface : public UiLayer {
public:
    enum eGetResult { kHit = 0, kMiss = 1 };

    static constexpr short kNoCell = -1;

    /// At the start of a touch. On this layer's cells: kHit, and the cell or kNoCell. Elsewhere: kMiss and kNoCell.
    /// A hit keeps the touch from the layer's own touch handler.
    virtual short getItemBegin(const Touch& touch, eGetResult& result) = 0;
    /// The same for a drop. A layer that deals with the dropped item itself does so here, and returns kNoCell.
    virtual short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) = 0;

    /// Every layer is asked in turn, wherever the tap was, until one answers true.
    virtual bool onClicked(const Touch& touch) = 0;
    virtual bool onDoubleClicked(const Touch& touch) = 0;

    virtual EItemConType getConType() const = 0;
    /// Whether the dragged icon shows the size of the stack.
    virtual bool dragItemShowNum() const { return true; }
    /// Whether a tap waits for a possible second one.
    virtual bool enableDoubleClick() const { return true; }

    void onEnter() override;
    void onExit() override;
};
