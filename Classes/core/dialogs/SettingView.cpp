/*
 * Builds the settings panel and flips the two sound flags kept in the player's state. A press on a
 * switch changes the flag, then the sound, then the checkbox, and ends in a save, while renaming
 * and leaving are only reported to the town.
 */
#include "core/dialogs/SettingView.h"

#include "core/FrameNames.h"
#include "core/Sound.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"

namespace velkandrum {
namespace {

std::string_view checkboxFrame(bool isOn) {
    return isOn ? frames::checkboxOn : frames::checkboxOff;
}

}  // namespace

void SettingView::build() {
    addTitle(Text::Settings);
    shrinkToWidth(addLeftLabel(panel, character().name, {80, 200}), 145);
    addButton(
        Text::Rename, {280, 200}, [this] { menuChangeNameCallback(); }, smallButton);

    // The returned item is kept because the callback later swaps the frame of this same checkbox.
    musicSwitch = &addSwitch(Text::Music, 140, player->sound, [this] { menuSoundCallback(); });
    effectsSwitch = &addSwitch(Text::Effects, 90, player->soundeff, [this] { menuSoundEffCallback(); });

    addButton(
        Text::Leave, {150, 40}, [this] { menuNap1Callback(); }, smallButton);
    addDismissButton(Text::Cancel, {275, 40}, smallButton);
    addCloseButton();
    open();
}

MenuItem& SettingView::addSwitch(Text caption, float y, bool isOn, Callback onPress) {
    addLeftLabel(panel, getText(caption), {150, y + 5});
    return addImageButton(buttons, {checkboxFrame(isOn)}, {100, y}, std::move(onPress));
}

void SettingView::menuSoundCallback() {
    player->sound = !player->sound;
    sound::switchMusic(player->sound);
    showAndSave(*musicSwitch, player->sound);
}

void SettingView::menuSoundEffCallback() {
    player->soundeff = !player->soundeff;
    sound::switchEffects(player->soundeff);
    showAndSave(*effectsSwitch, player->soundeff);
}

// The player's flag must already hold the new value here, since `save` is given a code and no
// value.
void SettingView::showAndSave(MenuItem& checkbox, bool isOn) {
    checkbox.setNormalFrame(checkboxFrame(isOn));
    delegate->save({Code::SaveSettings});
}

void SettingView::menuNap1Callback() {
    // Unlike renaming, leaving turns input off first, so no other button is taken while the town
    // acts on the report.
    setEnable(false);
    report(Leave);
}

}  // namespace velkandrum
