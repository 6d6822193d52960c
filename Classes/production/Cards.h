#pragma once

#include "core/widgets/AppObject.h"
#include "core/widgets/ControlObject.h"

/// The pieces of which the production dialogs make their cards.
namespace velkandrum {

class HeroObjectOpen;

/// The picture of a good at that stage, or the empty picture for none.
std::string frameOf(const HeroObjectOpen* good, int stage = 0);

/// Adds the picture of a card, no wider or higher than `room`.
void addCardPicture(Node& card, std::string_view frame, Vec2 position, float room);

/// Gives the card its button, switched on, which reports `code` with the card's id.
void addCardButton(AppObject& card, ActionDelegate& town, Code code, Text caption, Vec2 position);

/// Adds a disabled button that shows a good, with an empty `label` below it at `labelX`.
ControlObject& addGoodCell(Menu& menu, std::string_view frame, Vec2 position, float labelX);

}  // namespace velkandrum
