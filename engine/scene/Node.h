#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Transform.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Action.h"

namespace engine {

/// The one way to make a node: constructs it, then runs its `init`.
template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args);

/// A place in the scene: a box that owns its children, and runs actions and timers while it is in the scene.
class Node : public std::enable_shared_from_this<Node> {
public:
    using Children = std::vector<std::shared_ptr<Node>>;
    static constexpr int noTag = -1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// A child that has a parent is moved here with its actions and timers intact. It keeps its tag.
    template <class T>
    T& addChild(std::shared_ptr<T> child, int z = 0) {
        T& added = *child;
        adopt(std::move(child), z);
        return added;
    }

    template <class T>
    T& addChild(std::shared_ptr<T> child, int z, int tag) {
        child->setTag(tag);
        return addChild(std::move(child), z);
    }

    /// The hindmost child with that tag; null when there is none or it is no `T`.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    /// At once, for the node and its descendants: they leave the scene, their actions and timers stop and
    /// `onRemoved` runs. They live until the end of the frame, so a call-back may remove its own node.
    /// A removed node may be added again.
    void removeFromParent();
    /// These do nothing when there is no such child.
    void removeChild(Node& child);
    void removeChildByTag(int tag);
    void removeAllChildren();

    /// Takes the node out for a while: its actions and timers only pause, and `onRemoved` does not run.
    void detach();

    /// Back to front. Walk a copy when the walk adds, removes or reorders.
    const Children& children() const { return links.children; }
    Node* parent() const { return links.parent; }
    bool isInScene() const { return links.stage != nullptr; }

    int tag() const { return links.tag; }
    void setTag(int tag) { links.tag = tag; }

    /// Children of negative z are behind their parent; those of equal z stand in the order of adding.
    int z() const { return links.z; }

    // Space

    /// Where the anchor lies in the parent.
    Vec2 position() const { return placement.position; }
    float x() const { return placement.position.x; }
    float y() const { return placement.position.y; }
    void setPosition(Vec2 position) { place().position = position; }
    void setX(float x) { place().position.x = x; }
    void setY(float y) { place().position.y = y; }

    float scale() const { return scaleX(); }
    float scaleX() const { return placement.scale.x; }
    float scaleY() const { return placement.scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { place().scale = {x, y}; }
    void setScaleX(float x) { place().scale.x = x; }
    void setScaleY(float y) { place().scale.y = y; }

    /// Clockwise, in degrees.
    float rotation() const { return placement.rotation; }
    void setRotation(float degrees) { place().rotation = degrees; }

    /// In fractions of the content size; (0, 0) for a plain node.
    Vec2 anchor() const { return placement.anchor; }
    void setAnchor(Vec2 anchor) { place().anchor = anchor; }

    Size contentSize() const { return placement.size; }
    void setContentSize(Size size) { place().size = size; }

    /// The upright rectangle around the content box, in the parent's coordinates.
    Rect boundingBox() const { return parentTransform().bounds({{}, contentSize()}); }

    /// The node's own points count from the lower-left corner of its content box.
    Vec2 toWindow(Vec2 point) const { return windowTransform().apply(point); }
    Vec2 fromWindow(Vec2 point) const { return windowTransform().inverse().apply(point); }
    bool containsWindowPoint(Vec2 point) const { return Rect{{}, contentSize()}.contains(fromWindow(point)); }

    const Transform& parentTransform() const;
    Transform windowTransform() const;

    // Looks. Opacity and colour do not pass to children; hiding does.

    /// From 0 to 255.
    int opacity() const { return look.tint.alpha; }
    void setOpacity(int opacity);

    Color color() const { return look.tint.color; }
    void setColor(Color color) { look.tint.color = color; }

    bool isVisible() const { return look.isVisible; }
    void setVisible(bool isVisible) { look.isVisible = isVisible; }

    /// In the scene, visible, and without a hidden ancestor.
    bool isShown() const;

    /// The part of the node's own space outside which its children are neither drawn nor touched.
    virtual std::optional<Rect> clipRect() const { return std::nullopt; }

    /// While a modal node is shown, a new touch reaches only the front-most one and its descendants: a node drawn
    /// later wins, and so does a descendant over its ancestor. Making a node of the scene modal cancels the touches
    /// that nodes outside it follow. Keys are left alone.
    bool isModal() const { return look.isModal; }
    void setModal(bool isModal);

    // Time

    /// Runs side by side with the node's other actions.
    void run(Action action);
    void stopAllActions();
    bool hasActions() const;

    /// Calls back every `interval` seconds; with 0, every frame. Stopping actions leaves timers alone.
    void schedule(float interval, std::function<void()> callback);
    void scheduleOnce(float delay, std::function<void()> callback);
    void unscheduleAll();

    /// Whether `update` runs on every frame that the node spends in the scene. The choice outlasts a removal.
    void setUpdating(bool isUpdating);

protected:
    /// Runs once, right after construction, when virtual calls and `shared_from_this` work.
    virtual void init() {}

    /// Runs once for each removal of the node or of an ancestor, children first, when it has left the scene.
    virtual void onRemoved() {}

    virtual void update(float /*seconds*/) {}

    /// Adds the node's own picture, between its children of negative z and the others.
    virtual void draw(DrawList& /*list*/, const Transform& /*toWindow*/) {}

    /// Colour and opacity together.
    Pixel tint() const { return look.tint; }

    /// Makes `position` mean the lower-left corner, while scaling and turning stay about the anchor.
    void placeByCorner() { place().isByCorner = true; }

    /// Null outside the scene.
    Stage* currentStage() const { return links.stage; }

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> create(Args&&... args);
    friend class Stage;

    struct NodeTask;

    struct NodeLinks {
        Children children;
        Node* parent = nullptr;
        Stage* stage = nullptr;
        int z = 0;
        int tag = noTag;
        /// The node's number in its parent's order of adding, and the last number it gave out itself.
        std::uint64_t arrival = 0;
        std::uint64_t lastArrival = 0;
        bool isRemoved = false;
    };

    struct NodePlacement {
        Vec2 position;
        Vec2 scale{1, 1};
        Vec2 anchor;
        Size size;
        float rotation = 0;
        bool isByCorner = false;
        mutable bool isStale = false;
        mutable Transform toParent;
    };

    struct NodeLook {
        Pixel tint;
        bool isVisible = true;
        bool isModal = false;
    };

    struct NodeActivity {
        std::vector<std::unique_ptr<NodeTask>> tasks;
        bool isUpdating = false;
        bool isAdvancing = false;
        bool isListed = false;
    };

    NodePlacement& place() {
        placement.isStale = true;
        return placement;
    }

    Node* findChild(int tag) const;
    void adopt(std::shared_ptr<Node> child, int z);
    void insertInOrder(std::shared_ptr<Node> child);
    std::shared_ptr<Node> extractChild(const Node& child);
    void enterTree(Stage* stage);
    void leaveStage();
    void finishRemoval();

    void startTask(Action action, bool isTimer);
    void stopTasks(bool timers);
    void dropStoppedTasks();
    bool needsTime() const;
    void askForTime();
    void advanceTime(float seconds);

    void drawTree(DrawList& list, const Transform& parentToWindow);

    NodeLook look;
    NodePlacement placement;
    NodeLinks links;
    NodeActivity activity;
};

template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).init();
    return node;
}

}  // namespace engine
