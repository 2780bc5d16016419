// An element of the scene graph: a place in its parent, children, and the actions and timers that run on it.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Object.h"

#include <any>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class ShaderProgram;

inline constexpr int kNoTag = -1;

inline const Vec2 kAnchorBottomLeft{0, 0};
inline const Vec2 kAnchorCenter{0.5F, 0.5F};
inline const Vec2 kAnchorTopLeft{0, 1};
inline const Vec2 kAnchorMiddleLeft{0, 0.5F};
inline const Vec2 kAnchorTopCenter{0.5F, 1};
inline const Vec2 kAnchorBottomCenter{0.5F, 0};
inline const Vec2 kAnchorBottomRight{1, 0};

/// How far the viewer of one node has moved: sideways by x and y, and away from the screen by z.
struct CameraEye {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const CameraEye&) const = default;
};

class Node : public Object {
public:
    static Ref<Node> create() { return make<Node>(); }

    Node();
    ~Node() override;

    /// Run by make<T>() after the constructor.
    virtual bool init() { return true; }

    // Placement. Angles are degrees, clockwise.

    virtual Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position().y}); }
    void setPositionY(float y) { setPosition({position().x, y}); }

    virtual Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    /// The point, as a fraction of the content size, that lies at position() and about which the node turns and scales.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);

    /// When set, position() places the bottom left corner, and the anchor only serves turning and scaling.
    bool ignoresAnchorForPosition() const { return ignoresAnchor_; }
    void setIgnoresAnchorForPosition(bool ignores);

    Vec2 scale() const { return scale_; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    void setScaleX(float x) { setScale({x, scale_.y}); }
    void setScaleY(float y) { setScale({scale_.x, y}); }

    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees);

    /// Changes only how the node and its descendants are drawn, never the conversions below.
    CameraEye cameraEye() const { return eye_; }
    void setCameraEye(CameraEye eye);

    // Spaces. World space is the design area of the screen.

    const Transform& nodeToParent() const;
    Transform nodeToWorld() const;
    Vec2 toWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
    Vec2 toNodeSpace(Vec2 world) const { return nodeToWorld().inverse().apply(world); }

    /// The content rectangle in the node's own space, in its parent's, and in the world.
    Rect localBounds() const { return Rect::at({}, contentSize()); }
    Rect boundingBox() const { return nodeToParent().apply(localBounds()); }
    Rect worldBounds() const { return nodeToWorld().apply(localBounds()); }
    bool containsWorldPoint(Vec2 world) const { return localBounds().contains(toNodeSpace(world)); }

    // Appearance. Neither colour nor opacity passes on to children.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    virtual Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    virtual uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }

    /// Null stands for the default program. While the shader is locked, setShader() does nothing.
    ShaderProgram* shader() const;
    virtual void setShader(ShaderProgram* shader);
    bool isShaderLocked() const { return shaderLocked_; }
    void setShaderLocked(bool locked) { shaderLocked_ = locked; }

    // The tree. Children draw by z, equal z in the order of adding, negative z behind the parent.

    Node* parent() const { return parent_; }
    /// Copy the list before a loop that adds or removes children.
    const std::vector<Ref<Node>>& children() const { return children_; }

    /// The child keeps the z order or tag that is not given. A null child, one that has a parent, and the node itself
    /// or its root are an error line.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);

    /// With `cleanUp`, the actions and timers of the child and all its descendants stop. An absent child is harmless.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true) { removeChild(childByTag(tag), cleanUp); }
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    /// The first direct child with the tag in drawing order; null when there is none, or when it is not a T.
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// Any one value that the game hangs on the node; reading gives null unless it is exactly a T.
    void setUserData(std::any data) { userData_ = std::move(data); }
    template <class T>
    const T* userData() const {
        return std::any_cast<T>(&userData_);
    }

    /// One object that lives as long as the node, such as the timelines of a layout.
    Object* attachment() const { return attachment_; }
    void setAttachment(Object* attachment) { attachment_ = attachment; }
    /// Holds any further object until the node is destroyed.
    void keepAlive(Object* object) { keptAlive_.emplace_back(object); }

    // Life in the scene. An override of these hooks calls its base class's.

    /// Whether the node is part of the running scene. Only then do its actions and timers advance.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    /// Stops the actions and timers of the node and all its descendants.
    virtual void cleanup();

    // Actions: see actions/Actions.h.

    /// Starts the action, from its beginning if it is already running, and returns it.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(actionByTag(tag)); }
    void stopAllActions();
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const { return actions_.size(); }

    // Timers: see scene/Scheduler.h. They end with the node, so their callbacks may capture `this`.

    /// Calls update() every frame, lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Calls back every `interval` seconds (0: every frame) with the time since the previous call.
    void schedule(std::string_view key, float interval, std::function<void(float seconds)> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    /// Stops the timers and the per-frame update.
    void unscheduleAll();

    // Drawing.

    /// Draws the node and its descendants, if it is visible.
    virtual void visit();
    /// Submits the node's own picture to the renderer, in the node's own space.
    virtual void draw() {}

protected:
    /// The part of visit() that runs in the node's own space: the children behind, draw(), the children in front.
    /// Override it to wrap them in a clip or the like.
    virtual void visitContent();

private:
    friend class ActionRunner;

    void visitChild(size_t index);
    /// Whether `node` is this node or one of its ancestors.
    bool isInTreeOf(const Node& node) const;
    /// Whether sibling `a` is drawn before sibling `b`.
    static bool drawsBefore(const Node& a, const Node& b);
    void sortChildren();
    Transform computeNodeToParent() const;
    Transform eyeTransform() const;

    mutable Transform nodeToParent_;
    mutable bool transformStale_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool childrenUnsorted_ = false;
    bool eyeMoved_ = false;
    bool ignoresAnchor_ = false;
    bool shaderLocked_ = false;
    bool knownToActionRunner_ = false;
    Color color_;
    uint8_t opacity_ = kOpaque;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Ref<ShaderProgram> shader_;

    Vec2 position_{0, 0};
    Size contentSize_;
    Vec2 anchor_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 skew_{0, 0};
    float rotation_ = 0;
    CameraEye eye_;

    std::vector<Ref<Action>> actions_;
    std::any userData_;
    Ref<Object> attachment_;
    std::vector<Ref<Object>> keptAlive_;
};

} // namespace engine
