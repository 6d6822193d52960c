#pragma once

#include <string>

#include "core/state/Currency.h"
#include "core/state/Record.h"

namespace velkandrum {

/// An item of the bag and the shop: a parcel that opens into goods.
class ItemObjectOpen : public Record {
public:
    Currency currency() const { return currencyOf(ism); }

    int id = 0;
    int type = 0;  ///< 1 holds farm goods, 2 factory goods.
    std::string name;
    std::string des;      ///< Its description.
    int star = 0;         ///< Its grade, 1 to 6.
    int vl = 0;           ///< The number of draws when it is used.
    int count = 0;        ///< The number held.
    int countshop = 0;    ///< The number left in the shop.
    bool isshop = false;  ///< It is part of the shop's present stock.
    int pricem = 0;       ///< The price of one.
    bool ism = false;     ///< The price is in `money`, not in `gold`.
};

}  // namespace velkandrum
