// A layer of cells, laid out as a column or as a grid.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Layer.h"

/// A cell is placed by its bottom left corner.
class BoxItmeNode : public Node {
public:
    virtual int get_index() const { return index_; }
    virtual void set_index(int index) { index_ = index; }
    /// The cell itself when the touch lies on it, or null.
    virtual BoxItmeNode* onTouch(const engine::Touch& touch);

private:
    int index_ = 0;
};

/// The part of ListItemBok that is the same for every class of cell.
class ListItemBokBase : public engine::Layer {
public:
    /// Takes the size of the area in which the cells are seen.
    void initWith(Node* view);

    size_t size() const { return cells_.size(); }

    /// Stacks the cells from the top; their x stays.
    void updateDisplay();
    /// Lays the cells out in rows from the top. 0 columns count as 1.
    void updateDisplayWN(int columns, float horizontalGap, float verticalGap);

    /// With `reindex`, the cells after it take their new places as their indices.
    void my_erase(int index, bool reindex);
    void clear();

protected:
    void addCell(BoxItmeNode* cell);
    BoxItmeNode* cellAt(size_t index) const { return index < cells_.size() ? cells_[index].get() : nullptr; }
    BoxItmeNode* cellUnder(const engine::Touch& touch) const;

private:
    void fitHeight(float total);

    Weak<Node> view_;
    std::vector<Ref<BoxItmeNode>> cells_;
};

template <class T>
class ListItemBok : public ListItemBokBase {
public:
    static Ref<ListItemBok> create() { return make<ListItemBok>(); }

    /// Appends a cell and gives it its index.
    void addItme(T* cell) { addCell(cell); }
    /// Null outside the list.
    T* _at(size_t index) const { return static_cast<T*>(cellAt(index)); }
    /// The first cell that takes the touch, or null.
    T* onTouch(const engine::Touch& touch) const { return static_cast<T*>(cellUnder(touch)); }
};
