#pragma once

#include "core/widgets/AppObject.h"

/// The pieces of which dialogs make the cards of their lists.
namespace velkandrum {

class ListApp;

/// Appends a large card to a vertical list that shows `perRow` of them in each row. `index` counts the cards from 0.
AppObject& addGridCard(ListApp& list, std::size_t index, std::size_t perRow, int id);

/// Adds the picture of a card, no wider or higher than `room`.
void addCardPicture(Node& card, std::string_view frame, Vec2 position, float room);

/// Gives the card its button, switched on, which reports `code` with the card's id.
void addCardButton(AppObject& card, ActionDelegate& town, Code code, Text caption, Vec2 position, float scale = 0.7F);

}  // namespace velkandrum
