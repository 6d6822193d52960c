/*
 * Scrolls a row or column of equal cells, holding nodes only for those in view and reusing them as
 * they leave. Touches switch `grip` between none, resting and dragging; a drag sets the offset
 * directly, while `update` measures its speed and lets the list glide and spring back after
 * release. Cells are laid out in `moveTo`, so a change of offset must end there. The number and
 * size of cells are taken over in `reloadData`.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Lengths are in the table's own units, speeds in units a second, and rates are those of exponential decays.
constexpr float dragThreshold = 10;
constexpr float stretchBeyondEnds = 0.4F;
constexpr float speedTrackingRate = 30;
// At this rate about 3 % of the speed is left after one second.
constexpr float glideRate = 3.5F;
constexpr float brakeRate = 30;
constexpr float bounceRate = 14;
constexpr float topSpeed = 4000;
// An exponential decay never reaches zero, so below these two limits the motion is ended outright.
constexpr float restingSpeed = 8;
constexpr float restingOvershoot = 0.25F;
/// A finger on a list that glides faster than this only catches it.
constexpr float catchingSpeed = 120;
// At top speed one step covers at most about 67 units, which bounds how far a slow frame can carry
// the list past an end.
constexpr float longestCoastStep = 1.0F / 60;

}  // namespace

TableView::TableView(TableDataSource& source, Size viewSize, Direction direction)
    : source(source), direction(direction) {
    setContentSize(viewSize);
    setAnchor({0.5, 0.5});
    placeByCorner();
    setUpdating(true);
}

void TableView::reloadData() {
    // An empty range keeps no cell, so those in view are all filled afresh by `moveTo`.
    recycleCellsOutside(0, 0);
    count = source.cellCount();
    cellSize = source.cellSize();
    // The new count and size must be set by now, as they decide the overshoot. If the list has
    // shrunk to a maximum of 300, an offset of 800 becomes 300.
    moveTo(offset - overshoot());
}

void TableView::setTouchEnabled(bool isEnabled) {
    acceptsTouches = isEnabled;
    if (!isEnabled) releaseInput();
}

float TableView::maxScrollOffset() const {
    return std::max(static_cast<float>(count) * lengthOf(cellSize) - lengthOf(contentSize()), 0.0F);
}

void TableView::setScrollOffset(float newOffset) {
    velocity = 0;
    moveTo(std::clamp(newOffset, 0.0F, maxScrollOffset()));
}

void TableView::scrollToCell(std::size_t index) {
    const float start = static_cast<float>(index) * lengthOf(cellSize);
    // Moves no further than needed to show the whole cell. With cells of 50 in a view of 200, cell
    // 6 allows offsets from 150 to 300: 0 becomes 150, 200 stays and 400 becomes 300.
    setScrollOffset(std::min(start, std::max(offset, start + lengthOf(cellSize) - lengthOf(contentSize()))));
}

bool TableView::isScrolling() const {
    return grip == Grip::Dragging || velocity != 0 || overshoot() != 0;
}

// Touch

Responder::Claim TableView::touchBegan(const Touch& touch) {
    if (!acceptsTouches || grip != Grip::None || !containsWindowPoint(touch.location)) return Claim::Ignore;
    grip = Grip::Resting;
    isTapOnCell = true;
    // Any touch stops the glide. If it was fast, dragging starts at once, so lifting the finger
    // does not count as a tap.
    if (std::abs(std::exchange(velocity, 0)) > catchingSpeed) startDragging(touch);
    return Claim::Take;
}

Responder::Claim TableView::descendantTouched(const Touch& touch) {
    const Claim claim = touchBegan(touch);
    // Cleared after `touchBegan`, which sets it: a touch on something inside a cell may drag the
    // list but does not tap the cell.
    isTapOnCell = false;
    return claim;
}

void TableView::touchMoved(const Touch& touch) {
    Vec2 from = touch.previous;
    if (grip == Grip::Resting) {
        if ((fromWindow(touch.location) - fromWindow(touch.start)).length() < dragThreshold) return;
        startDragging(touch);
        // Counting from the start makes the content catch up with the distance spent on the
        // threshold.
        from = touch.start;
    }

    // Beyond the ends the content follows only a part of the finger's way.
    const float pulled =
        offset - overshoot() + overshoot() / stretchBeyondEnds + distanceAlong(from) - distanceAlong(touch.location);
    // The present overshoot was first scaled back to the finger's full way, or the damping would
    // compound with every move. With a maximum of 300, offset 340 stands for 400; 50 more make
    // 450, shown as 300 + 150 * 0.4 = 360.
    const float within = std::clamp(pulled, 0.0F, maxScrollOffset());
    moveTo(within + (pulled - within) * stretchBeyondEnds);
}

void TableView::touchEnded(const Touch& touch) {
    const bool isTap = std::exchange(grip, Grip::None) == Grip::Resting && isTapOnCell;
    if (!isTap || !tableDelegate || !containsWindowPoint(touch.location)) return;
    const float distance = offset + distanceAlong(touch.location);
    // A tap before the first cell has a negative distance, which `indexAt` would turn into cell 0.
    if (distance >= 0 && indexAt(distance) < count) tableDelegate->cellTouched(indexAt(distance));
}

void TableView::touchCancelled(const Touch& /*touch*/) {
    grip = Grip::None;
    // An overshoot still springs back, since `update` coasts while there is one.
    velocity = 0;
}

void TableView::startDragging(const Touch& touch) {
    grip = Grip::Dragging;
    offsetAtLastFrame = offset;
    currentStage()->keepTouch(touch.id, *this);
}

// Motion

void TableView::update(float seconds) {
    if (seconds <= 0) return;
    if (grip == Grip::Dragging) {
        const float speed =
            std::clamp((offset - std::exchange(offsetAtLastFrame, offset)) / seconds, -topSpeed, topSpeed);
        // Smooths the speed independently of the frame rate: at 1/60 s about 61 % of the old value
        // stays. A finger held still before release thus lets it fade, and the list hardly glides.
        velocity = std::lerp(speed, velocity, std::exp(-speedTrackingRate * seconds));
    } else if (grip == Grip::None && isScrolling()) {
        // A frame of 0.04 s runs as two full steps and a shorter one; the cells are laid out once
        // afterwards.
        for (; seconds > 0 && isScrolling(); seconds -= longestCoastStep) coast(std::min(seconds, longestCoastStep));
        moveTo(offset);
    }
}

void TableView::coast(float seconds) {
    offset += velocity * seconds;
    const float beyond = overshoot();
    velocity *= std::exp(-(beyond == 0 ? glideRate : brakeRate) * seconds);
    if (std::abs(velocity) < restingSpeed) velocity = 0;

    offset = std::clamp(offset, 0.0F, maxScrollOffset());
    // The part beyond the end shrinks by itself, from 40 to about 32 in 1/60 s. Once it is small
    // it is left out, which puts the offset exactly on the end and stops the scrolling.
    if (std::abs(beyond) > restingOvershoot) offset += beyond * std::exp(-bounceRate * seconds);
}

float TableView::overshoot() const {
    return offset - std::clamp(offset, 0.0F, maxScrollOffset());
}

// Cells

float TableView::lengthOf(Size size) const {
    return direction == Direction::Vertical ? size.height : size.width;
}

/// From the edge of the view where the list starts.
float TableView::distanceAlong(Vec2 windowPoint) const {
    const Vec2 point = fromWindow(windowPoint);
    // y runs up but a vertical list runs down: in a view 200 high, y 180 is 20 from the start.
    return direction == Direction::Vertical ? contentSize().height - point.y : point.x;
}

/// The cell that lies `distance` into the content, or `count` beyond the last.
std::size_t TableView::indexAt(float distance) const {
    if (lengthOf(cellSize) <= 0) return count;
    return static_cast<std::size_t>(std::clamp(distance / lengthOf(cellSize), 0.0F, static_cast<float>(count)));
}

void TableView::moveTo(float newOffset) {
    offset = newOffset;
    const std::size_t first = indexAt(offset);
    // With cells of 50, a view of 200 and offset 120, cells 2 to 6 are shown. The source is asked
    // again in case it has fewer cells than at the last reload.
    const std::size_t end = std::min({indexAt(offset + lengthOf(contentSize())) + 1, count, source.cellCount()});
    // Recycling comes first, so that cells leaving the view can serve those entering it.
    recycleCellsOutside(first, end);
    for (std::size_t index = first; index < end; ++index) {
        const float start = static_cast<float>(index) * lengthOf(cellSize) - offset;
        const float fromTop = contentSize().height - start - cellSize.height;
        cellFor(index).setPosition(direction == Direction::Vertical ? Vec2{0, fromTop} : Vec2{start, 0});
    }
}

void TableView::recycleCellsOutside(std::size_t first, std::size_t end) {
    std::erase_if(shownCells, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index < end) return false;
        while (!cell->children().empty()) cell->children().back()->detach();
        cell->detach();
        spareCells.push_back(cell);
        return true;
    });
}

Node& TableView::cellFor(std::size_t index) {
    // A cell still in view is not filled again, only moved by the caller.
    if (const auto shown = shownCells.find(index); shown != shownCells.end()) return *shown->second;

    if (spareCells.empty()) spareCells.push_back(create<Node>());
    Node& cell = addChild(shownCells[index] = std::move(spareCells.back()), static_cast<int>(index));
    // Its pointer has been moved into `shownCells`, so only an empty one is removed.
    spareCells.pop_back();
    cell.setContentSize(cellSize);
    source.fillCell(cell, index);
    return cell;
}

}  // namespace engine
