#pragma once

#include <array>

#include "core/state/Record.h"

namespace velkandrum {

/// One slot of the orders board.
class QuestObjectOpen : public Record {
public:
    static constexpr std::size_t slotCount = 5;

    int id = 0;
    int star = 0;                      ///< The order's grade, 1 to 5.
    int type = 0;                      ///< 1 to 3; 0 while the slot waits for an order.
    std::array<int, slotCount> ho{};   ///< The goods asked for; 0 for none.
    std::array<int, slotCount> hoc{};  ///< How many of each.
    int exp = 0;                       ///< Paid on delivery.
    int gold = 0;                      ///< Paid on delivery.
};

}  // namespace velkandrum
