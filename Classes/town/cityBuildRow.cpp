// Edit mode, and the row of buttons that goes with a building's ghost.

#include <utility>

#include "core/Canvas.h"
#include "core/FrameNames.h"
#include "core/state/PlayerClass.h"
#include "town/city.h"

namespace velkandrum {

void city::beginPlacing(int kind) {
    // A second building cannot start while one is being placed, and an unknown kind is ignored.
    if (map.isbuild || !player->houses.find(kind)) return;
    map.addBuild(kind, canvas::center);
    showControls();
}

void city::lift(HouseObject& cell) {
    map.addEdit(cell);
    showControls();
}

// Works out all controls afresh from the map's flags, so it has to be called after the map has
// changed and not before. A ghost is either a new building (isbuild) or a lifted one (ismove).
void city::showControls() {
    const bool hasGhost = map.isbuild || map.ismove;
    const bool isAtRest = !hasGhost && !map.isedit;

    // These four stay in sight and only stop answering, while the shop, edit and reward buttons
    // vanish as well.
    for (MenuItem* button : {btMoney, btGold, btCup, btClose}) button->setEnabled(isAtRest);
    setAvailable(*btHouse, isAtRest);
    setEtendEnable(isAtRest);

    // The edit button stays available in edit mode, as it is also the way out. It then moves to
    // 745, the place of the hidden shop button.
    setAvailable(*btEdit, !hasGhost);
    btEdit->setNormalFrame(map.isedit ? frames::endEditButton : frames::editButton);
    btEdit->setX(map.isedit ? 745 : 645);

    // The member is emptied before the old row goes, so setEnable cannot reach a removed menu. A
    // fresh row is built each time, because its buttons depend on the kind of ghost.
    if (buildRow) std::exchange(buildRow, nullptr)->removeFromParent();
    if (hasGhost) addHouseButton(map.ismove);
}

void city::addHouseButton(bool canDestroy) {
    buildRow = &addMenu(*this, 200);
    // The lambda keeps its own x and steps 100 to the left per button: 745, 645, 545, 445. Without
    // the demolish button, the cancel button moves up to 545.
    auto add = [this, x = 745](std::string_view frame, void (city::*callback)()) mutable {
        addImageButton(*buildRow, {frame}, {x, 55}, std::bind_front(callback, this));
        x -= 100;
    };
    add(frames::placeButton, &city::cityHouseOkCallback);
    add(frames::mirrorButton, &city::cityHouseChangeCallback);
    if (canDestroy) add(frames::demolishButton, &city::cityHouseCubeCallback);
    add(frames::stopPlacingButton, &city::cityHouseCancelCallback);
}

void city::cityEditCallback() {
    delegate->openSound(sound::click);
    map.isedit = !map.isedit;
    showControls();
    if (map.isedit) openMessage(getText(Text::EditHint));
}

void city::cityHouseOkCallback() {
    map.isbuild ? map.okBuild() : map.okEdit();
    // If canbuild is false after the attempt, the controls stay as they are and no sound plays.
    if (!player->canbuild) return;
    delegate->openSound(sound::visible);
    showControls();
}

void city::cityHouseChangeCallback() {
    map.flipBuild();
    delegate->openSound(sound::visible);
}

void city::cityHouseCubeCallback() {
    map.destroyEdit();
    delegate->openSound(sound::attack);
    showControls();
}

void city::cityHouseCancelCallback() {
    map.isbuild ? map.removeBuild() : map.removeEdit();
    delegate->openSound(sound::visible);
    showControls();
}

}  // namespace velkandrum
