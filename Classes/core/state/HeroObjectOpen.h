#pragma once

#include <array>
#include <string>

#include "core/state/Record.h"

namespace velkandrum {

/// A good: a crop, an animal's product, a trade good or a factory product.
class HeroObjectOpen : public Record {
public:
    static constexpr int cropType = 1;
    /// The types below it are farm goods.
    static constexpr int firstFactoryType = 4;
    static constexpr int lastFactoryType = 6;
    static constexpr std::size_t inputCount = 3;

    bool isFarmGood() const { return type >= cropType && type < firstFactoryType; }
    bool isFactoryGood() const { return type >= firstFactoryType && type <= lastFactoryType; }

    int id = 0;
    int type = 0;          ///< 1 crop, 2 animal good, 3 trade good; 4 to 6 the factory's three tabs.
    int lvr = 0;           ///< The level required to plant it, make it or be asked for it.
    int timethuhoach = 0;  ///< Seconds to the harvest, or of one run.
    int lv = 0;            ///< The good's own level, which only the adventure raises.
    int exp = 0;           ///< The good's own experience.
    int addexp = 0;        ///< Experience that it gains at the end of an adventure stage. Not saved.
    std::string name;
    int star = 0;                       ///< Its grade.
    int count = 0;                      ///< The stock held.
    int price = 0;                      ///< The gold that one unit sells for.
    std::array<int, inputCount> ho{};   ///< The goods of its recipe; 0 for none.
    std::array<int, inputCount> hoc{};  ///< How many of each.
    int gold = 0;                       ///< The fee of one factory run.
};

}  // namespace velkandrum
