/*
 * Runs the scene under one root: it hands input to responders, gives time to active nodes and puts
 * off the freeing of removed ones. A hold ties one touch to one responder; `touchBegan` makes it,
 * and it is dropped before its end or cancellation is reported. `advance` passes idle nodes to
 * `removedNodes`, where detached nodes also wait until `freeRemovedNodes` lets them go.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"

namespace engine {
namespace {

// Set for the lifetime of the one stage, so that nodes outside the scene can reach it through the
// static functions.
Stage* currentStage = nullptr;

using Responders = std::vector<std::shared_ptr<Responder>>;

/// Back to front. With a `point`, whatever is clipped away there is left out.
void collectShown(const std::shared_ptr<Node>& node, std::optional<Vec2> point, Responders& found) {
    if (!node->isVisible()) return;
    const std::optional<Rect> clip = node->clipRect();
    if (point && clip && !clip->contains(node->fromWindow(*point))) return;

    const Node::Children& children = node->children();
    auto child = children.begin();
    // The same order as in `Node::drawTree`, so that the reversed list starts with what is drawn
    // last.
    for (; child != children.end() && (*child)->z() < 0; ++child) collectShown(*child, point, found);
    if (auto responder = std::dynamic_pointer_cast<Responder>(node)) found.push_back(std::move(responder));
    for (; child != children.end(); ++child) collectShown(*child, point, found);
}

Responders frontToBack(const std::shared_ptr<Node>& root, std::optional<Vec2> point) {
    Responders found;
    collectShown(root, point, found);
    std::ranges::reverse(found);
    return found;
}

bool isAncestor(const Node& ancestor, const Node& node) {
    return node.parent() && (node.parent() == &ancestor || isAncestor(ancestor, *node.parent()));
}

bool isWithin(const Node& node, const Node& subtree) {
    return &node == &subtree || isAncestor(subtree, node);
}

/// The shown modal node that is drawn last, or that has the most modal ancestors.
const Node* frontModal(const Node& node) {
    if (!node.isVisible()) return nullptr;
    const Node* front = node.isModal() ? &node : nullptr;
    for (const auto& child : node.children()) {
        // A later child's find replaces an earlier one, and both replace the node itself.
        if (const Node* inChild = frontModal(*child)) front = inChild;
    }
    return front;
}

}  // namespace

Stage::Stage() : root(create<Node>()) {
    // Thrown before the pointer is set. The destructor of a stage that failed to construct does
    // not run, so the first stage stays current.
    if (currentStage) throw Error("There can be only one engine at a time");
    currentStage = this;
    // The root has no parent to pass the stage on, so it is entered by hand.
    root->enterTree(this);
}

Stage::~Stage() {
    clearScene();
    currentStage = nullptr;
}

// Repeats the removal because `onRemoved` may add new children to the root; it goes on until a
// pass leaves none.
void Stage::clearScene() {
    while (!root->children().empty()) root->removeAllChildren();
    root->stopAllActions();
    root->unscheduleAll();
    // The removed nodes are still listed as active. This pass strikes them off, so that the next
    // line can free them.
    advance(0);
    freeRemovedNodes();
}

// Input. Any call-back may change the holds, so each walk is over a copy and looks its hold up again.

void Stage::touchBegan(int id, Vec2 point) {
    // Holds are told apart by id and responder, so those left from an earlier touch with this id
    // have to go first.
    touchCancelled(id);
    focused = nullptr;

    const Node* const modal = frontModal(*root);
    const Responder* taker = nullptr;
    for (const auto& responder : frontToBack(root, point)) {
        // The list was gathered before the first call-back, which may have removed nodes further
        // down.
        if (!responder->isInScene() || (modal && !isWithin(*responder, *modal))) continue;
        // Once the touch is taken, only ancestors of the taker still hear of it, through
        // `descendantTouched`. An ancestor that takes it becomes the new taker.
        if (taker && !isAncestor(*responder, *taker)) continue;
        // Entered before the call-back, so that one which cancels touches finds this hold too. The
        // local copy stays valid when `holds` changes.
        const Hold hold = holds.emplace_back(Hold{{id, point, point, point}, responder});
        const auto claim = taker ? responder->descendantTouched(hold.touch) : responder->touchBegan(hold.touch);
        if (claim == Responder::Claim::Ignore) dropHold(hold);
        if (claim == Responder::Claim::Take) taker = responder.get();
    }
}

void Stage::touchMoved(int id, Vec2 point) {
    for (const Hold& hold : moveHolds(id, point)) {
        // An earlier call-back may have cancelled this hold, for instance through `keepTouch`.
        if (findHold(hold) != holds.end()) hold.responder->touchMoved(hold.touch);
    }
}

void Stage::touchEnded(int id, Vec2 point) {
    for (const Hold& hold : moveHolds(id, point)) {
        // Dropped before the call, so a call-back that releases input cannot cancel a touch that
        // has just ended.
        if (dropHold(hold)) hold.responder->touchEnded(hold.touch);
    }
}

// The test is made when a hold's turn comes, and `dropHold` is false for one that an earlier
// call-back has ended. So no hold is cancelled twice.
template <class Matches>
void Stage::cancelHolds(Matches matches) {
    for (const Hold& hold : std::vector(holds)) {
        if (matches(hold) && dropHold(hold)) hold.responder->touchCancelled(hold.touch);
    }
}

void Stage::touchCancelled(int id) {
    cancelHolds([id](const Hold& hold) { return hold.touch.id == id; });
}

void Stage::cancelAllTouches() {
    cancelHolds([](const Hold&) { return true; });
}

void Stage::keepTouch(int id, const Responder& keeper) {
    cancelHolds([&](const Hold& hold) { return hold.touch.id == id && hold.responder.get() != &keeper; });
}

void Stage::releaseInput(const Node& node) {
    if (focused == &node) focused = nullptr;
    cancelHolds([&](const Hold& hold) { return hold.responder.get() == &node; });
}

void Stage::releaseInputOutside(const Node& keeper) {
    if (focused && !isWithin(*focused, keeper)) focused = nullptr;
    cancelHolds([&](const Hold& hold) { return !isWithin(*hold.responder, keeper); });
}

void Stage::releaseInputOutsideScene() {
    if (focused && !focused->isInScene()) focused = nullptr;
    // Relies on `leaveStage` having cleared the stage of the whole subtree.
    cancelHolds([](const Hold& hold) { return !hold.responder->isInScene(); });
}

std::vector<Stage::Hold> Stage::moveHolds(int id, Vec2 point) {
    std::vector<Hold> moved;
    for (Hold& hold : holds) {
        if (hold.touch.id != id) continue;
        // A touch at (5, 5) that moves to (8, 5) gets `previous` (5, 5) and `location` (8, 5).
        hold.touch.previous = std::exchange(hold.touch.location, point);
        moved.push_back(hold);
    }
    return moved;
}

std::vector<Stage::Hold>::iterator Stage::findHold(const Hold& hold) {
    // The points are not compared, since a copy may be older than the entry.
    return std::ranges::find_if(
        holds, [&](const Hold& other) { return other.touch.id == hold.touch.id && other.responder == hold.responder; });
}

bool Stage::dropHold(const Hold& hold) {
    const auto entry = findHold(hold);
    if (entry == holds.end()) return false;
    holds.erase(entry);
    return true;
}

void Stage::keyReleased(Key key) {
    // While a node has the focus, a released key only ends the editing and reaches no responder.
    if (std::exchange(focused, nullptr)) return;
    for (const auto& responder : frontToBack(root, std::nullopt)) {
        if (responder->isInScene()) responder->keyReleased(key);
    }
}

void Stage::textTyped(std::string_view text) {
    if (focused) focused->textTyped(text);
}

void Stage::editKeyPressed(EditKey key) {
    if (focused) focused->editKeyPressed(key);
}

// Time

void Stage::advance(float seconds) {
    // Counted up first, so that tasks started by this frame's call-backs carry the new number and
    // wait. The walk fixes its count beforehand, so nodes listed meanwhile wait as well.
    ++frame;
    // NOLINTNEXTLINE(modernize-loop-convert): call-backs append to the list.
    for (std::size_t index = 0, count = activeNodes.size(); index < count; ++index)
        activeNodes[index]->advanceTime(seconds);

    std::erase_if(activeNodes, [this](const std::shared_ptr<Node>& node) {
        if (node->needsTime()) return false;
        // Without this, `askForTime` would not list the node again.
        node->activity.isListed = false;
        // Keeps a last owner from vanishing inside `erase_if`, where a destructor could reach the
        // list being changed.
        removedNodes.push_back(node);
        return true;
    });
}

void Stage::freeRemovedNodes() {
    // One at a time: a destructor may remove further nodes.
    while (!removedNodes.empty()) {
        // Taken out of the list first; the node can die only at the end of the loop body, when the
        // list is whole again and may grow.
        const std::shared_ptr<Node> last = std::move(removedNodes.back());
        removedNodes.pop_back();
    }
}

bool Stage::hasActions() const {
    // A detached node stays listed until the next `advance`, so its paused actions are left out.
    return std::ranges::any_of(activeNodes, [](const auto& node) { return node->isInScene() && node->hasActions(); });
}

void Stage::keepUntilFrameEnds(std::shared_ptr<Node> node) {
    // Without a stage the reference is dropped at once, so a caller that still needs the node must
    // hold its own.
    if (currentStage) currentStage->removedNodes.push_back(std::move(node));
}

std::uint64_t Stage::currentFrame() {
    return currentStage ? currentStage->frame : 0;
}

void Stage::drawScene(DrawList& list) const {
    root->drawTree(list, {});
}

}  // namespace engine
