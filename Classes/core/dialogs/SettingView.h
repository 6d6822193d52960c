#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// The settings dialog: the player's name, the two sound switches and the way out of the town.
class SettingView : public TownDialog {
public:
    /// The values that it reports with `Code::Settings`.
    enum Result { Closed = 0, Rename = 1, Leave = 2 };

    SettingView() : TownDialog(Code::Settings, DialogFrame::small, {.banner = Banner::First}) {}

private:
    void build() override;
    MenuItem& addSwitch(Text caption, float y, bool isOn, Callback onPress);

    void menuChangeNameCallback() { report(Rename); }
    void menuSoundCallback();
    void menuSoundEffCallback();
    void menuNap1Callback();
    void showAndSave(MenuItem& checkbox, bool isOn);

    MenuItem* musicSwitch = nullptr;
    MenuItem* effectsSwitch = nullptr;
};

}  // namespace velkandrum
