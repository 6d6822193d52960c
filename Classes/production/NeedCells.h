#pragma once

#include <vector>

#include "core/widgets/ControlObject.h"
#include "production/Needs.h"

namespace velkandrum {

/// A line of cells that show what an order or a recipe needs: each a good over "needed/in stock", in green or red.
class NeedCells : public Menu {
public:
    /// They start empty. `first` is the place of the leftmost.
    NeedCells(std::size_t count, Vec2 first);

    /// `needs` has a slot for each cell.
    void show(const Needs& needs, const PlayerClass& player);

private:
    std::vector<ControlObject*> cells;
};

}  // namespace velkandrum
