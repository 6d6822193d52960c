/*
 * Fills the map dialog with a button for each of the player's world records and reports the id of
 * the one chosen. The player's current stage number, turned into a world number, decides which
 * buttons are enabled and which one glows.
 */
#include "adventure/WorldView.h"

#include "adventure/Stages.h"
#include "core/Figures.h"
#include "core/FrameNames.h"
#include "core/state/PlayerClass.h"

namespace velkandrum {
namespace {}  // namespace

void WorldView::build() {
    addTitle(Text::World);
    addCloseButton();
    beginView();
    open();
}

void WorldView::beginView() {
    const int currentWorld = worldOf(character().vuotaiid);
    log::debug("co=%d", player->worlds.size());
    for (const auto& world : player->worlds) addWorld(*world, currentWorld);
}

void WorldView::addWorld(const WorldObject& world, int currentWorld) {
    log::debug("ss %d=%d", world.id, currentWorld);
    const Vec2 position{world.__x, world.__y};
    const bool isCurrent = world.id == currentWorld;

    MenuItem& button =
        addImageButton(buttons, {isCurrent ? frames::currentWorld : frames::passedWorld, frames::lockedWorld}, position,
                       [this, id = world.id] { menuWorldCallback(id); });
    button.setSelectedFrame(frames::lockedWorld);
    // At stage 7 the current world is (7 - 1) / 5 + 1 = 2, so worlds 1 and 2 can be chosen and
    // world 3 cannot.
    button.setEnabled(world.id <= currentWorld);
    if (isCurrent) addGlow(panel, position, 0.5F, 300);
}

void WorldView::menuWorldCallback(int world) {
    setEnable(false);
    report(world);
}

}  // namespace velkandrum
