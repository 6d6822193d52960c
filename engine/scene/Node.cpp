/*
 * Keeps the scene tree, places and draws its nodes, and runs their actions and timers. A parent
 * owns its children by shared pointers, while the way back is a plain pointer that has to be
 * cleared when the two part. `adopt` and `detach` move a node with its tasks intact; a removal
 * adds `finishRemoval`, which ends them. A node with work to do lists itself with the stage
 * through `askForTime`, and the stage then calls `advanceTime` once a frame until the work is
 * gone.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Stage.h"

namespace engine {

/// A running action or timer.
struct Node::NodeTask {
    Action action;
    // Actions and timers share one list; this tells `stopTasks` which of the two it may stop.
    bool isTimer;
    /// The stage's frame when it was started.
    std::uint64_t frame;
    bool isStopped = false;
};

Node::Node() = default;

Node::~Node() {
    // A child that is also owned elsewhere outlives its parent and must not keep a dangling
    // pointer to it.
    for (const auto& child : links.children) child->links.parent = nullptr;
}

// The tree

void Node::removeFromParent() {
    if (!links.parent) return;
    // `detach` takes away the parent's ownership, and without a stage nothing else may hold the
    // node until `finishRemoval` is done.
    const std::shared_ptr<Node> self = shared_from_this();
    detach();
    finishRemoval();
}

void Node::removeChild(Node& child) {
    // The check also passes over a child that a call-back has moved elsewhere while
    // `removeAllChildren` walks its copy.
    if (child.parent() == this) child.removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* const child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (const auto& child : Children(links.children)) removeChild(*child);
}

void Node::detach() {
    if (!links.parent) return;
    const std::shared_ptr<Node> self = std::exchange(links.parent, nullptr)->extractChild(*this);
    Stage::keepUntilFrameEnds(self);
    if (Stage* const stage = links.stage) {
        // The whole subtree has to leave first, because the stage finds the touches to cancel by
        // asking `isInScene`.
        leaveStage();
        stage->releaseInputOutsideScene();
    }
}

void Node::setModal(bool isModal) {
    look.isModal = isModal;
    if (isModal && links.stage) links.stage->releaseInputOutside(*this);
}

Node* Node::findChild(int tag) const {
    const auto child = std::ranges::find(links.children, tag, &Node::tag);
    return child == links.children.end() ? nullptr : child->get();
}

void Node::adopt(std::shared_ptr<Node> child, int z) {
    // Comes first so that the child is never in two lists. Its tasks survive, since
    // `finishRemoval` is not called.
    child->detach();
    child->links.parent = this;
    child->links.z = z;
    // A fresh number at each adding puts a child that returns in front of its siblings of equal z.
    child->links.arrival = ++links.lastArrival;
    child->enterTree(links.stage);
    insertInOrder(std::move(child));
}

void Node::insertInOrder(std::shared_ptr<Node> child) {
    const auto order = [](const std::shared_ptr<Node>& node) { return std::pair(node->links.z, node->links.arrival); };
    // Keeps the list sorted by z, then arrival. Among (0, 1), (0, 2) and (5, 3), a new (0, 4) goes
    // in before (5, 3).
    const auto next = std::ranges::upper_bound(links.children, order(child), {}, order);
    links.children.insert(next, std::move(child));
}

std::shared_ptr<Node> Node::extractChild(const Node& child) {
    // The child must be in the list, as the entry is used unchecked; `detach` calls this only on
    // the node's parent.
    const auto entry = std::ranges::find(links.children, &child, &std::shared_ptr<Node>::get);
    std::shared_ptr<Node> extracted = std::move(*entry);
    links.children.erase(entry);
    return extracted;
}

void Node::enterTree(Stage* stage) {
    links.stage = stage;
    // Lets the next removal run `onRemoved` again.
    links.isRemoved = false;
    askForTime();
    for (const auto& child : links.children) child->enterTree(stage);
}

void Node::leaveStage() {
    // Tasks stay in place and merely get no more time, which is what pauses them.
    links.stage = nullptr;
    for (const auto& child : links.children) child->leaveStage();
}

void Node::finishRemoval() {
    stopAllActions();
    unscheduleAll();
    // A call-back may remove its own node while an ancestor's removal is under way, which leads
    // here a second time. The flag, set before any call-back, keeps `onRemoved` from running
    // twice.
    if (std::exchange(links.isRemoved, true)) return;
    for (const auto& child : Children(links.children)) {
        // An earlier call-back may have moved this child to another parent, where it lives on.
        if (child->parent() == this) child->finishRemoval();
    }
    onRemoved();
}

// Space and looks

const Transform& Node::parentTransform() const {
    // The transform is worked out only when asked for after a change; `place()` marks it stale.
    if (std::exchange(placement.isStale, false)) {
        const Vec2 pivot{placement.anchor.x * placement.size.width, placement.anchor.y * placement.size.height};
        Transform& toParent = placement.toParent;
        toParent = Transform::placing(placement.position, placement.scale, placement.rotation);
        // Keeps the pivot still under scaling and turning. With size 100 by 50, anchor (0.5, 0.5),
        // scale 2 and position (10, 10), the origin is (-90, -40), or (-40, -15) when placed by
        // the corner.
        toParent.origin += (placement.isByCorner ? pivot : Vec2{}) - toParent.applyToOffset(pivot);
    }
    return placement.toParent;
}

Transform Node::windowTransform() const {
    return links.parent ? links.parent->windowTransform() * parentTransform() : parentTransform();
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing, or 300 would wrap round to 44.
    look.tint.alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

bool Node::isShown() const {
    return isInScene() && isVisible() && (!links.parent || links.parent->isShown());
}

void Node::drawTree(DrawList& list, const Transform& parentToWindow) {
    if (!look.isVisible) return;
    const Transform toWindow = parentToWindow * parentTransform();
    const Children& all = links.children;
    const std::optional<Rect> clip = all.empty() ? std::nullopt : clipRect();
    if (clip) list.pushClip(toWindow.bounds(*clip));

    auto child = all.begin();
    // The children are sorted by z, so one iterator serves both loops and the node's own picture
    // falls between them.
    for (; child != all.end() && (*child)->z() < 0; ++child) (*child)->drawTree(list, toWindow);
    draw(list, toWindow);
    for (; child != all.end(); ++child) (*child)->drawTree(list, toWindow);

    if (clip) list.popClip();
}

// Time

void Node::run(Action action) {
    startTask(std::move(action), false);
}

void Node::stopAllActions() {
    stopTasks(false);
}

bool Node::hasActions() const {
    // A stopped task can linger in the list while `advanceTime` runs, so it is not counted.
    return std::ranges::any_of(activity.tasks, [](const auto& task) { return !task->isTimer && !task->isStopped; });
}

void Node::schedule(float interval, std::function<void()> callback) {
    using namespace action;
    // A timer is an endless action that waits and then calls; only the flag sets it apart.
    startTask(repeatForever(sequence(delay(interval), call(std::move(callback)))), true);
}

void Node::scheduleOnce(float delay, std::function<void()> callback) {
    startTask(action::sequence(action::delay(delay), action::call(std::move(callback))), true);
}

void Node::unscheduleAll() {
    stopTasks(true);
}

void Node::setUpdating(bool isUpdating) {
    activity.isUpdating = isUpdating;
    // Switching off needs nothing more: the stage drops an idle node at the end of its next
    // `advance`.
    askForTime();
}

void Node::startTask(Action action, bool isTimer) {
    activity.tasks.push_back(std::make_unique<NodeTask>(NodeTask{std::move(action), isTimer, Stage::currentFrame()}));
    askForTime();
}

void Node::stopTasks(bool timers) {
    for (const auto& task : activity.tasks) {
        if (task->isTimer == timers) task->isStopped = true;
    }
    dropStoppedTasks();
}

/// A task that is stopped from inside a call-back has to outlive that call-back.
void Node::dropStoppedTasks() {
    // Skipped during the walk in `advanceTime`, which calls this again when it is over.
    if (!activity.isAdvancing) std::erase_if(activity.tasks, [](const auto& task) { return task->isStopped; });
}

bool Node::needsTime() const {
    return isInScene() && (activity.isUpdating || !activity.tasks.empty());
}

void Node::askForTime() {
    // The order of the tests matters: a node that needs no time must not be marked as listed, or
    // it would never be listed later.
    if (needsTime() && !std::exchange(activity.isListed, true)) links.stage->activeNodes.push_back(shared_from_this());
}

void Node::advanceTime(float seconds) {
    activity.isAdvancing = true;
    // Call-backs may add tasks, so the size is read anew. They may also take the node out of the
    // scene, which clears the stage pointer used below.
    for (std::size_t index = 0; index < activity.tasks.size() && isInScene(); ++index) {
        NodeTask& task = *activity.tasks[index];
        // A task started during this frame waits for the next one, so it is not charged for time
        // before its start.
        if (task.isStopped || task.frame == links.stage->frame) continue;
        if (task.action.advance({*this, task.isStopped}, seconds)) task.isStopped = true;
    }
    activity.isAdvancing = false;
    dropStoppedTasks();
    // The tasks above may have removed the node, and then `update` must not run.
    if (activity.isUpdating && isInScene()) update(seconds);
}

}  // namespace engine
