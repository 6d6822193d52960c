#pragma once

#include <string>
#include <string_view>

#include "core/EngineNames.h"
#include "core/state/Currency.h"

namespace velkandrum {

class HeroObjectOpen;
class PlayerClass;

/// A tagged, placed picture of a sprite-sheet frame, not yet added anywhere.
std::shared_ptr<Sprite> getSprite(int tag, std::string_view frame, float x, float y);

struct PictureStyle {
    float scale = 1;
    int z = 0;
    int tag = Node::noTag;
};

Sprite& addPicture(Node& parent, std::string_view frame, Vec2 position, const PictureStyle& style = {});

/// Scales a picture down, never up, until it fits `room`.
void shrinkToFit(Node& picture, Size room);

/// Gives `parent` the order marker while the orders ask for more of the good than is in stock, and takes it away
/// otherwise.
void showOrderMarker(Node& parent, Vec2 position, const PlayerClass& player, const HeroObjectOpen& good);

/// The names of frames that are chosen by a number.
namespace frames {

/// Stage 0 is the good itself; 1 to 3 are a crop as it grows, and 1 and 2 the animal that gives it.
std::string ofGood(int id, int stage = 0);
std::string ofItem(int id);
/// The hollow frame around an item of that grade.
std::string ofItemGrade(int star);
std::string ofAchievementGrade(int star);
std::string ofBuilding(int kind);
std::string_view ofCurrency(Currency currency);

}  // namespace frames
}  // namespace velkandrum
