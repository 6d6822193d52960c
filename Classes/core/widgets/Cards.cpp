/*
 * Assembles list cards from rows, pictures and buttons, where each card is itself an `AppObject`
 * inside a row.
 */
#include "core/widgets/Cards.h"

#include "core/widgets/ListApp.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

AppObject& addGridCard(ListApp& list, std::size_t index, std::size_t perRow, int id) {
    // With 3 per row, index 3 gives column 0 and opens a new row, and index 4 gives column 1 and
    // joins that row at x = 240. So cards must come in index order from 0, and `perRow` must not
    // be 0.
    const std::size_t column = index % perRow;
    AppObject& row = column == 0 ? list.addRow() : *list.rows.back();

    AppObject& card = row.addChild(create<AppObject>());
    card.id = id;
    card.setPro("mvshop1.png", {80 + 160 * column, 88});
    // Has to follow `setPro`, which sets the anchor to the lower-left corner.
    card.setAnchor({0.5, 0.5});
    return card;
}

void addCardPicture(Node& card, std::string_view frame, Vec2 position, float room) {
    shrinkToFit(addPicture(card, frame, position), {room, room});
}

void addCardButton(AppObject& card, ActionDelegate& town, Code code, Text caption, Vec2 position, float scale) {
    // The delegate comes first because `addButton` asks it for the caption, and the scale last
    // because it needs the button.
    card.setDelegate(town, code);
    card.addButton(frames::actionButton, caption, position, true);
    card.setButtonScale(scale);
}

}  // namespace velkandrum
