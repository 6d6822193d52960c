#pragma once

namespace velkandrum {

/// Ids of the shipped goods table.
namespace goods {
inline constexpr int wheat = 1;
inline constexpr int corn = 2;
inline constexpr int tomato = 4;
inline constexpr int egg = 11;
inline constexpr int milk = 12;
inline constexpr int tea = 16;
inline constexpr int spices = 17;
inline constexpr int bread = 19;
inline constexpr int pizza = 22;
inline constexpr int cheese = 26;
inline constexpr int unknown = 99;
}  // namespace goods

/// Ids of the shipped items table.
namespace items {
inline constexpr int smallPouch = 1;
inline constexpr int basket = 2;
inline constexpr int paperBag = 7;
}  // namespace items

}  // namespace velkandrum
