#pragma once

#include <string>

#include "core/state/RowRecord.h"
#include "engine/system/Clock.h"

namespace velkandrum {

/// One row of the ranking.
class RankObject : public RowRecord {
public:
    static constexpr int rivalCount = 30;

    int id = 0;  ///< 0 for the player's own row; the rivals count from 1.
    std::string name;
    int lc = 0;  ///< Fighting strength ("luc chien").
    int lv = 0;
    int cup = 0;
    engine::UnixTime timeupdate = 0;  ///< The rival grows at the first start after this.
};

}  // namespace velkandrum
