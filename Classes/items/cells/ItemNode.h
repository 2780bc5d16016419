// The cell that shows one item: its icon, count, marks, quality frame, cool-down and effect.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "scene/Node.h"

#include <string>

class MarkupLabel;
class f_item;
struct tagEquipViewInfo;

/// Its origin is the centre of the icon. Showing an item leaves the marks of the previous one, so a window that reuses
/// a cell calls clearMarks() or setBlank() first.
class ItemNode : public Node {
public:
    /// The side of the square around its origin in which a touch counts as being on a cell.
    static constexpr float kTouchSize = 60;

    static Ref<ItemNode> create() { return make<ItemNode>(); }
    /// Adds a blank cell to the placeholder's parent, at the placeholder's position. Null for a null placeholder.
    static ItemNode* addAt(Node* placeholder, int tag = engine::kNoTag);

    bool init() override;

    /// Ignores 0 and kNoId.
    void setDataId(ItemTypeId typeId);
    ItemTypeId getDataId() const { return typeId_; }
    /// For rewards that are not items.
    void setIcon(const std::string& frameName);
    void setNum(int count, bool showOne);
    void setBind(bool bound);
    void initWithItem(const f_item* item);
    void initWithItem(const tagEquipViewInfo* equipment);

    /// Shows nothing but the background, the block mark, the effect and the picture of an empty cell.
    void setBlank();
    void setBlankNode(Node* picture);
    void setBlankSpriteFrame(const std::string& frameName);
    /// True while the cell shows an item.
    bool isBlaank() const;
    Size getItemSize() const;
    /// In the space of the parent.
    Rect touchArea() const;

    /// An empty name hides the picture.
    void setBackFrameName(const std::string& frameName);
    void setBlockSpriteFrameName(const std::string& frameName);
    void setBlock(bool blocked);

    void setQualityBox(const std::string& frameName);
    void removeQualityBox() { setQualityVisd(false); }
    void setQualityVisd(bool visible);
    void setQualityBoxScale(float scale);
    void setQualityBoxColcr(Color color);

    /// `share` is what is left of the cool-down, from 1 down to 0.
    void set_CdTime(float share);
    /// Tints the icon of an owned equipment that is nearly or quite worn out.
    void setLaiJiuDu(ItemSerial serial);
    void show_Ti_Shi_sp(bool show);
    /// Plays animation `index` of the `count` in an effect file.
    void runAnimation(const std::string& effectName, int count, int index, bool loop);
    void stopAnimation();
    /// Takes away the tint, the effect and the quality frame.
    void clearMarks();

    // A cell shows none of these.
    void setLock(bool) {}
    void showReciveIcon(const std::string&) {}
    void removeReciveIcon() {}
    void changeItemNumPositon() {}
    void runMoveAction(Vec2) {}

    /// "12.3k" from 10000 up.
    static std::string countText(int count);

private:
    Sprite* addSprite(int tag, SpriteFrame* frame = nullptr);

    ItemTypeId typeId_ = kNoId;
    Sprite* background_ = nullptr;
    Sprite* icon_ = nullptr;
    Sprite* bindMark_ = nullptr;
    Sprite* blockMark_ = nullptr;
    Sprite* qualityBox_ = nullptr;
    MarkupLabel* count_ = nullptr;
};

/// A cell that remembers which cell of the bag it shows.
class packItemNode : public ItemNode {
public:
    static Ref<packItemNode> create() { return make<packItemNode>(); }

    int get_PackIndex() const { return packIndex_; }
    void set_PackIndex(int index) { packIndex_ = index; }

private:
    int packIndex_ = -1;
};
