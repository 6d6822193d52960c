/*
 * Builds the small picture cells that stand for goods: one function picks the picture for a good
 * or for none, the other makes a scaled button whose text its callers fill in later.
 */
#include "production/GoodCells.h"

#include "core/state/HeroObjectOpen.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

std::string frameOf(const HeroObjectOpen* good, int stage) {
    return good ? frames::ofGood(good->id, stage) : frames::ofGood(0);
}

ControlObject& addGoodCell(Menu& menu, std::string_view frame, Vec2 position, float labelX) {
    ControlObject& cell = menu.addChild(create<ControlObject>());
    cell.setPro(Node::noTag, frame, "", {}, position);
    cell.setContentSize({80, 80});
    cell.setScale(0.75F);
    cell.setEnabled(false);
    cell.label = &addNumber(cell, "", {labelX, -25});
    return cell;
}

}  // namespace velkandrum
