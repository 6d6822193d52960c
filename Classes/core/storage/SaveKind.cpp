#include "core/storage/SaveKind.h"

#include <array>

#include <fmt/printf.h>

namespace velkandrum {
namespace {

const char* stemOf(SaveKind kind) {
    static constexpr std::array stems{"cf",   "data",  "rank",  "world", "tile",    "hero",
                                      "item", "archi", "house", "quest", "factory", "animal"};
    return stems.at(static_cast<std::size_t>(kind));
}

}  // namespace

std::string saveNameOf(SaveKind kind, int characterId) {
    const bool isShared = kind <= SaveKind::Ranking;
    if (isShared) return "\\" + assetNameOf(kind);
    return fmt::sprintf("\\velkandrum5%s_%d.xml", stemOf(kind), characterId);
}

std::string assetNameOf(SaveKind kind) {
    return fmt::sprintf("velkandrum5%s.xml", stemOf(kind));
}

}  // namespace velkandrum
