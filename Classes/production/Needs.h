#pragma once

#include <span>

namespace velkandrum {

class PlayerClass;

/// The goods that an order or a recipe asks for: a view of its slots. An id below 1 is an empty slot, and a good that
/// stands in several slots is needed in their sum.
class Needs {
public:
    template <class OrderOrRecipe>
    explicit Needs(const OrderOrRecipe& record) : goods(record.ho), amounts(record.hoc) {}

    std::size_t slotCount() const { return goods.size(); }
    bool isEmpty(std::size_t slot) const { return goods[slot] < 1; }
    int goodId(std::size_t slot) const { return goods[slot]; }
    int amount(std::size_t slot) const { return amounts[slot]; }

    /// An empty slot is always covered, and one with an unknown good never.
    bool isCovered(std::size_t slot, const PlayerClass& player) const;
    bool areCovered(const PlayerClass& player) const;
    bool nameUnknownGood(const PlayerClass& player) const;

    void takeFromStock(PlayerClass& player) const;

private:
    std::span<const int> goods;
    std::span<const int> amounts;
};

}  // namespace velkandrum
