#pragma once

#include <array>
#include <string>

#include "core/state/RowRecord.h"

namespace velkandrum {

/// An achievement.
class ArchiObjectOpen : public RowRecord {
public:
    int id = 0;
    std::string name;
    int star = 0;              ///< The grade of its badge.
    std::array<int, 2> it{};   ///< Its reward items.
    std::array<int, 2> itc{};  ///< How many of each.
    bool isok = false;         ///< Reached.
    bool isget = false;        ///< The reward has been claimed.
};

}  // namespace velkandrum
