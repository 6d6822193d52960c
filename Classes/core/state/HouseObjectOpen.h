#pragma once

#include <string>

#include "core/state/Currency.h"
#include "core/state/Record.h"

namespace velkandrum {

/// A kind of building, field, lock or decoration.
class HouseObjectOpen : public Record {
public:
    Currency currency() const { return currencyOf(ism); }

    int id = 0;    ///< See `BuildingKind`.
    int type = 0;  ///< See `BuildingType`.
    int lvr = 0;   ///< The level required to buy it.
    std::string name;
    std::string des;     ///< Its description.
    int hang = 0;        ///< Rows: the tiles of its footprint along the grid's up-left axis.
    int cot = 0;         ///< Columns: the tiles of its footprint along the grid's up-right axis.
    int count = 0;       ///< How many the player may own.
    int countexist = 0;  ///< How many the player owns.
    int pricem = 0;      ///< The price of one.
    bool ism = false;    ///< The price is in `money`, not in `gold`.
    int hoa = 0;         ///< The cups that a placed one is worth.
};

}  // namespace velkandrum
