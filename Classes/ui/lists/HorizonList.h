// A horizontal strip of nodes that slides page by page inside its own rectangle.
#pragma once

#include "ui/widgets/ClippingNode.h"

class HorizonList : public ClippingNode {
public:
    static Ref<HorizonList> create() { return make<HorizonList>(); }

    HorizonList();

    // Set these before adding items.
    int itemsPerPage = 1;
    float startX = 0;
    float spacing = 0;
    /// The distance between two pages: usually the list's own width.
    float pageWidth = 0;

    /// Places the node after the previous one, and tags it with its index.
    void addItem(Node* item);
    Node* getItem(int index) const { return container_->childByTag(index); }
    int itemCount() const { return count_; }
    int pageCount() const;
    void clear();

    void goNextPage() { turn(Heading::Later); }
    void goPrePage() { turn(Heading::Earlier); }

    Node* container() const { return container_; }

private:
    enum class Heading { None, Later, Earlier };

    void turn(Heading heading);
    void slideTo(float x, Heading heading);

    Ref<Node> container_;
    Heading heading_ = Heading::None;
    int count_ = 0;
};
