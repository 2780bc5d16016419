// A column of rows for a scroll view, with a selection and an optional highlight. A member of its window.
#pragma once

#include "ui/lists/ListItem.h"

#include <memory>
#include <vector>

namespace engine {
class ScrollView;
}

/// The part of VerticalList that is the same for every class of row.
class VerticalListBase {
public:
    VerticalListBase();
    VerticalListBase(const VerticalListBase&) = delete;
    VerticalListBase& operator=(const VerticalListBase&) = delete;
    virtual ~VerticalListBase();

    float spacing = 0;
    float leftX = 0;
    Size viewSize{100, 100};
    bool showSelectSprite = false;

    /// The parent of the rows' nodes.
    Node* container() const { return container_; }
    /// Makes the container the content of the view.
    void addToScrollView(engine::ScrollView* view);
    /// Fills a placeholder with a vertical scroll view of this list, and takes its size as the view size.
    engine::ScrollView* showIn(Node* placeholder);

    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    /// -1 for a row that is not in the list.
    int indexOf(const ListItem* row) const;

    /// Neither lays the rows out again. A selected row that is removed passes the selection to a neighbour.
    void removeItem(int index);
    void clear();

    /// Lays the rows out from the top, and keeps the top of the content where it is on the screen.
    void updateDisplay();

    /// Null, or an index outside the list, selects nothing, without telling the row that was selected.
    void setSelectItem(ListItem* row);
    void setSelectItem(int index) { setSelectItem(rowAt(index)); }
    int selectedIndex() const { return indexOf(selected_); }
    /// The highlight's frame; one that is not loaded yet is tried again at the next selection.
    void setSelectSpriteFrame(const std::string& name);

protected:
    ListItem* insertRow(std::unique_ptr<ListItem> row, int index, bool update);
    ListItem* rowAt(int index) const;
    ListItem* rowUnder(Vec2 point) const;
    ListItem* touchRow(const engine::Touch& touch);
    ListItem* selectedRow() const { return selected_; }

private:
    void placeHighlight();

    Ref<Node> container_;
    std::vector<std::unique_ptr<ListItem>> rows_;
    ListItem* selected_ = nullptr;
    Ref<Sprite> selectSprite_;
    std::string pendingFrame_;
};

template <class T>
class VerticalList : public VerticalListBase {
public:
    T* addItem(std::unique_ptr<T> row, bool update) { return insertItem(std::move(row), size(), update); }
    /// An index past the end appends; a negative one is an error line and gives null.
    T* insertItem(std::unique_ptr<T> row, int index, bool update) {
        return static_cast<T*>(insertRow(std::move(row), index, update));
    }
    /// Constructs a row at the end; call updateDisplay() after the last.
    template <class... Args>
    T* emplaceItem(Args&&... args) {
        return addItem(std::make_unique<T>(std::forward<Args>(args)...), false);
    }

    /// Null outside the list.
    T* getItem(int index) const { return static_cast<T*>(rowAt(index)); }
    T* getSelectItem() const { return static_cast<T*>(selectedRow()); }
    /// `point` is in the container's space.
    T* getItemUnderPoint(Vec2 point) const { return static_cast<T*>(rowUnder(point)); }

    /// Tells the row under the touch, selects it and returns it. The caller checks that the touch is on the view.
    T* onTouch(const engine::Touch& touch) { return static_cast<T*>(touchRow(touch)); }
};
