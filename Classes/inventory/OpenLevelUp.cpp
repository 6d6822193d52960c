/*
 * Fills a small dialog with the level-up picture and text, and reports Share when that button is
 * pressed.
 */
#include "inventory/OpenLevelUp.h"

#include "core/widgets/Labels.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

void OpenLevelUp::setItem(int kind, int level) {
    spin(addPicture(panel, "js_shengli.png", {207.5, 260}));
    // Other kinds get the picture and the text but no number.
    if (kind == playerLevel) addNumber(panel, level, {207.5, 260}, {.scale = 1.5F});
    addLabel(panel, getText(Text::LevelUp), {207.5, 170}, {.lineWidth = 537.5F});

    addButton(
        Text::Share, {145, 40}, [this] { menuNap1Callback(); }, smallButton);
    addDismissButton(Text::Cancel, {280, 40}, smallButton);
    open();
}

void OpenLevelUp::menuNap1Callback() {
    // The dialog is disabled before the report goes out.
    setEnable(false);
    report(Share);
}

}  // namespace velkandrum
