/*
 * Lays out the pause dialog, with its help lines, a legend of pictures and their meanings, and its
 * buttons, and passes the player's choice to the delegate. Continue and the close button share one
 * callback and report 1, while Exit reports 2.
 */
#include "adventure/level/OpenPause.h"

#include "adventure/level/MapDoorObject.h"
#include "core/FrameNames.h"
#include "core/dialogs/Dialog.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

void OpenPause::build() {
    addLabel(*this, getText(Text::Paused), {400, 440}, {.scale = 1, .color = colors::green});
    addLeftLabel(*this, getText(Text::PauseHelp1), {100, 390}, {.color = colors::green});
    addPicture(*this, "mvhuongdanplay1.png", {600, 390});
    addLeftLabel(*this, getText(Text::PauseHelp2), {100, 360}, {.color = colors::red});

    addLegend(frames::openDoor, Text::LegendDoor, 325);
    addLegend("mapitem1_1.png", Text::LegendGrow, 285);
    addLegend("mapitem2_1.png", Text::LegendFire, 245);
    addLegend("mapitem3_1.png", Text::LegendShield, 205);

    addButton(Text::Continue, {467.5, 150}, [this] { menuContinueCallback(); });
    addButton(Text::Exit, {332.5, 150}, [this] { menuExitCallback(); });
    addCloseButton([this] { menuContinueCallback(); });
}

// Picture and meaning share one height, and the callers step it down by 40 for each row, from 325
// to 205.
void OpenPause::addLegend(std::string_view frame, Text meaning, float y) {
    addPicture(*this, frame, {100, y}, {.scale = 0.6F});
    addLeftLabel(*this, getText(meaning), {140, y});
}

void OpenPause::report(Result choice) {
    // The dialog is disabled before the delegate hears of the choice. It does not remove itself
    // here.
    setEnable(false);
    delegate->actionPlayDelegate(PlayCode::Pause, 0, choice);
}

void OpenPause::onRemoved() {
    PlayDialog::onRemoved();
    log::debug(farewell::itemView);
}

}  // namespace velkandrum
