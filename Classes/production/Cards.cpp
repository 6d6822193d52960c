/*
 * Builds the small parts that production dialogs share: pictures, card buttons and cells that show
 * a good.
 */
#include "production/Cards.h"

#include "core/state/HeroObjectOpen.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

std::string frameOf(const HeroObjectOpen* good, int stage) {
    // Null is accepted, so the result of a lookup can be passed unchecked; the stage is then
    // ignored.
    return good ? frames::ofGood(good->id, stage) : frames::ofGood(0);
}

void addCardPicture(Node& card, std::string_view frame, Vec2 position, float room) {
    shrinkToFit(addPicture(card, frame, position, {.z = 55}), {room, room});
}

void addCardButton(AppObject& card, ActionDelegate& town, Code code, Text caption, Vec2 position) {
    card.setDelegate(town, code);
    card.addButton(frames::actionButton, caption, position, true);
    card.setButtonScale(0.7F);
}

ControlObject& addGoodCell(Menu& menu, std::string_view frame, Vec2 position, float labelX) {
    ControlObject& cell = menu.addChild(create<ControlObject>());
    cell.setPro(Node::noTag, frame, "", {}, position);
    cell.setContentSize({80, 80});
    // The scale turns the 80 by 80 cell into 60 by 60 within the menu.
    cell.setScale(0.75F);
    cell.setEnabled(false);
    cell.label = &addNumber(cell, "", {labelX, -25});
    return cell;
}

}  // namespace velkandrum
