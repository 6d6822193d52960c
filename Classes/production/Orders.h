#pragma once

#include <optional>

#include "engine/Forward.h"
#include "engine/base/Dictionary.h"

/// The rules of the orders board.
namespace velkandrum {

class HeroObjectOpen;
class PlayerClass;
class QuestObjectOpen;

/// Draws a new order into the row, for a player of that level. When no good is within the level the row is left
/// empty, and the result is false.
bool generateOrder(QuestObjectOpen& order, const engine::Dictionary<HeroObjectOpen>& goods, int level,
                   engine::Random& random);

/// The row is empty, or holds an order that no stock could ever fill.
bool needsNewOrder(const QuestObjectOpen& order, const PlayerClass& player);

bool isDeliverable(const QuestObjectOpen& order, const PlayerClass& player);

/// The id of the achievement for rising to exactly that level.
std::optional<int> achievementOfLevel(int level);

}  // namespace velkandrum
