#pragma once

#include "core/state/Record.h"
#include "engine/system/Clock.h"

namespace velkandrum {

/// One placed cell of the town (building, field, lock or decoration), and its sprite on the map.
class HouseObject : public Record {
public:
    static constexpr int gridColumns = 16;
    static constexpr int gridRows = 33;

    int id = 0;                 ///< Its kind: a key of `PlayerClass::houses`.
    int tile = 0;               ///< The lowest tile of its footprint: row * `gridColumns` + column.
    bool isflip = false;        ///< Mirrored.
    int hoid = 0;               ///< The good planted on a field; 0 for none.
    int lv = 0;                 ///< A crop's stage, 1 to 3; a building's number of unlocked slots.
    engine::UnixTime time = 0;  ///< When the crop has grown.
    int thuhoach = 0;           ///< The size of the harvest.
    bool isenable = false;      ///< Clear on a field that has yet to be opened.
    bool istimeshow = false;    ///< The crop's countdown is showing. Not saved.
};

}  // namespace velkandrum
