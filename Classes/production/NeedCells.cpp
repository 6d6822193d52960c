/*
 * Lays out a row of cells 65 units apart and refills them from a set of needs and the player's
 * stock. The cells are made once and keep their places, so an empty slot blanks and disables its
 * cell instead of closing the gap.
 */
#include "production/NeedCells.h"

#include "core/state/PlayerClass.h"
#include "core/widgets/Colors.h"
#include "production/GoodCells.h"

namespace velkandrum {

NeedCells::NeedCells(std::size_t count, Vec2 first) {
    for (std::size_t slot = 0; slot < count; ++slot) {
        cells.push_back(&addGoodCell(*this, frameOf(nullptr), first + Vec2{65 * slot, 0}, 30));
    }
}

void NeedCells::show(const Needs& needs, const PlayerClass& player) {
    for (std::size_t slot = 0; slot < cells.size(); ++slot) {
        const bool isEmpty = needs.isEmpty(slot);
        const HeroObjectOpen* good = isEmpty ? nullptr : player.getHeroOpenById(needs.goodId(slot));

        ControlObject& cell = *cells[slot];
        cell.setNormal(frameOf(good));
        cell.setEnabled(!isEmpty);
        // A needed good that the player has no record of still shows its amount, as in "4/0", over
        // the empty picture.
        cell.label->setText(isEmpty ? "" : fmt::sprintf("%d/%d", needs.amount(slot), good ? good->count : 0));
        cell.label->setColor(colors::ofRequirement(needs.isCovered(slot, player)));
    }
}

}  // namespace velkandrum
