#pragma once

#include <map>

#include "engine/scene/Responder.h"

namespace engine {

class TableDataSource {
public:
    virtual ~TableDataSource() = default;

    virtual std::size_t cellCount() const = 0;
    /// The same for every cell.
    virtual Size cellSize() const = 0;

    /// Adds the content of cell `index` to `cell`, which is empty. When the cell scrolls out of view its children are
    /// detached, not removed: a row that the source keeps comes back with its actions.
    virtual void fillCell(Node& cell, std::size_t index) = 0;
};

class TableDelegate {
public:
    virtual ~TableDelegate() = default;

    /// A tap on a cell that no button took.
    virtual void cellTouched(std::size_t index) = 0;
};

/// A clipped strip of cells that can be dragged, glides, and bounces at its ends. It runs from the top or from the
/// left. Like a layer, it is placed by its lower-left corner and scales about its centre.
class TableView : public Responder {
public:
    enum class Direction { Vertical, Horizontal };

    /// The source and the delegate are borrowed. Nothing is shown before the first `reloadData`.
    TableView(TableDataSource& source, Size viewSize, Direction direction);

    void setDelegate(TableDelegate* delegate) { tableDelegate = delegate; }

    /// Fills the cells in view anew. The scroll offset stays, as far as the new content allows.
    void reloadData();

    /// Buttons in the cells have their own switches.
    void setTouchEnabled(bool isEnabled);

    /// How far the view has moved from the first cell, from 0 to `maxScrollOffset` when at rest.
    float scrollOffset() const { return offset; }
    float maxScrollOffset() const;
    void setScrollOffset(float newOffset);

    /// Jumps no further than it takes to bring the whole cell into view.
    void scrollToCell(std::size_t index);

    /// Dragged, gliding or bouncing.
    bool isScrolling() const;

    std::optional<Rect> clipRect() const override { return Rect{{}, contentSize()}; }

private:
    enum class Grip { None, Resting, Dragging };

    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    Claim descendantTouched(const Touch& touch) override;
    void update(float seconds) override;

    float lengthOf(Size size) const;
    float distanceAlong(Vec2 windowPoint) const;
    float overshoot() const;
    void startDragging(const Touch& touch);
    void coast(float seconds);
    void moveTo(float newOffset);
    void recycleCellsOutside(std::size_t first, std::size_t end);
    Node& cellFor(std::size_t index);
    std::size_t indexAt(float distance) const;

    TableDataSource& source;
    TableDelegate* tableDelegate = nullptr;
    Direction direction;
    std::size_t count = 0;
    Size cellSize;
    std::map<std::size_t, std::shared_ptr<Node>> shownCells;
    Children spareCells;

    bool acceptsTouches = true;
    Grip grip = Grip::None;
    bool isTapOnCell = false;
    float offset = 0;
    float offsetAtLastFrame = 0;
    float velocity = 0;
};

}  // namespace engine
