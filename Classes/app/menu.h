#pragma once

#include <array>

#include "core/GameLayer.h"
#include "core/NaptheDelegate.h"
#include "core/dialogs/DialogStack.h"

namespace velkandrum {

/// The start menu: play, share, music, language and the way out of the game.
class menu final : public GameLayer, public NaptheDelegate {
public:
    /// Builds the screen.
    void setPlayer(PlayerClass& state);

    /// Switches the back key and the buttons.
    void setEnable(bool enable);

    // The language chooser's reports.
    void OkNap(int, int language) override;
    void OpenMess(std::string_view text) override { delegate->openMessage(text); }
    void CancelNap() override;

private:
    void init() override;
    void onRemoved() override;
    void onKeyReleased(engine::Key key) override;

    void addLogo();
    void addButtons();
    /// Saves the settings as they are to be in that language, and leaves the player's as they are.
    void saveSettingsIn(int language);
    std::string_view languageFrame() const;
    std::string_view musicFrame() const;

    void menuStartCallback();
    static void menuShareCallback();
    void menuSoundCallback();
    void menuLangugeCallback();
    static void menuCloseCallback();

    /// The language chooser's.
    static constexpr std::array dialogPlaces{DialogPlace{.tag = childTag}};

    DialogStack dialogs{*this, dialogPlaces};
    Menu* buttons = nullptr;
    MenuItem* languageButton = nullptr;
    MenuItem* soundButton = nullptr;
};

}  // namespace velkandrum
