/*
 * Shows the start menu and carries out its buttons, the back key and the language chooser's
 * answer. setPlayer must follow init, and it stores the player before the buttons are made,
 * because two of their pictures depend on the language and the music setting. While the chooser is
 * open the buttons and the back key are off; OkNap and CancelNap close it and switch them on
 * again. A new language replaces the old one only after its tables have been read and the settings
 * saved.
 */
#include "app/menu.h"

#include <new>
#include <utility>

#include "core/Canvas.h"
#include "core/FrameNames.h"
#include "core/Sound.h"
#include "core/bridge/InterfaceJNI.h"
#include "core/dialogs/OpenLanguge.h"
#include "core/state/PlayerClass.h"
#include "core/storage/LoadClass.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"
#include "engine/base/Error.h"
#include "engine/system/Services.h"

namespace velkandrum {

void menu::init() {
    GameLayer::init();
    addPicture(*this, "door.png", canvas::center);
    setKeypadEnabled(true);
}

void menu::setPlayer(PlayerClass& state) {
    player = &state;
    showBanner(Banner::First, state);
    addLogo();
    addButtons();
}

void menu::onRemoved() {
    InterfaceJNI::removeAds();
    log::debug("remove menu 1");
}

void menu::addLogo() {
    using namespace action;
    addPicture(*this, "logo.png", {400, 370}, {.z = 50});
    Sprite& glow = addPicture(*this, "logo_eff.png", {400, 370}, {.z = 10});
    // One pulse lasts a second, half of it fading out and half fading back in. The glow lies
    // behind the logo, at 10 against 50.
    glow.run(repeatForever(sequence(fadeTo(0.5F, 0), fadeTo(0.5F, 255))));
}

void menu::addButtons() {
    buttons = &addMenu(*this, 100);

    MenuItem& playButton = addImageButton(*buttons, {frames::playButton}, {400, 190}, [this] { menuStartCallback(); });
    // Starts at no size, and the opening motion then brings it up.
    playButton.setScale(0);
    runOnce(playButton, springOpen());

    addImageButton(*buttons, {frames::shareButton}, {70, 370}, menuShareCallback);
    soundButton = &addImageButton(*buttons, {musicFrame()}, {760, 380}, [this] { menuSoundCallback(); });
    languageButton = &addImageButton(*buttons, {languageFrame()}, {70, 430}, [this] { menuLangugeCallback(); });
    addImageButton(*buttons, frames::closeButton, {754, 454}, menuCloseCallback);
}

// The button shows the language in use, not the one a tap would lead to.
std::string_view menu::languageFrame() const {
    return player->isVietnamese() ? frames::vietnameseButton : frames::englishButton;
}

std::string_view menu::musicFrame() const {
    return player->sound ? frames::musicOnButton : frames::musicOffButton;
}

// Both go together: with only the buttons off, the back key would still leave the game from behind
// the open chooser.
void menu::setEnable(bool enable) {
    setKeypadEnabled(enable);
    buttons->setEnabled(enable);
}

void menu::menuStartCallback() {
    delegate->openSound(sound::click);
    delegate->addModel(Model::Town, 0);
    // Last, because it takes this very screen out of the root.
    delegate->removeModel(Model::Menu, false, true);
}

void menu::menuShareCallback() {
    InterfaceJNI::postMessageToFB();
}

void menu::menuCloseCallback() {
    InterfaceJNI::exitGame();
}

void menu::onKeyReleased(engine::Key key) {
    if (key != engine::Key::Back) return;
    delegate->openSound(sound::click);
    InterfaceJNI::exitGame();
}

void menu::menuSoundCallback() {
    delegate->openSound(sound::click);
    // Flipped before the three calls below, which all read the new value: from on to off, the
    // button takes the off picture, the music stops and the file records off. Sound effects have a
    // flag of their own, which stays as it is.
    player->sound = !player->sound;
    soundButton->setNormalFrame(musicFrame());
    sound::switchMusic(player->sound);
    delegate->saveConfig(*player);
}

void menu::menuLangugeCallback() {
    delegate->openSound(dialogs.place(childTag).sound);
    setEnable(false);
    dialogs.open<OpenLanguge>(
        childTag, [this](OpenLanguge& chooser) { chooser.setDelegate(*this); }, *player);
}

void menu::OkNap(int, int language) {
    const engine::Services& outside = delegate->outside();
    try {
        dialogs.close(childTag);
        // Read into a separate object while the player keeps the former tables, so a failure here
        // or in the save has nothing to undo.
        LoadClass::Tables tables = LoadClass(outside.assets, outside.folder).read(*player, language);
        saveSettingsIn(language);
        // Uses the tables up, so they must not be read after this.
        std::move(tables).putInPlace(*player);
    } catch (const engine::Error& error) {
        // Nothing was put in place: the game stays in the former language, and so do the settings.
        log::error("The language stays as it was: %s", error.what());
        return setEnable(true);
    } catch (const std::bad_alloc&) {
        log::error("The language stays as it was: memory ran out");
        return setEnable(true);
    }
    // The picture is chosen from the player, so it is renewed only once the tables are in place.
    languageButton->setNormalFrame(languageFrame());
    setEnable(true);
}

// Before the change is put in place, so that running short of memory in the save leaves the former language whole.
// A settings file that cannot be made now is made from the player by the next commit, in the language put in place.
void menu::saveSettingsIn(int language) {
    // saveConfig takes the language from the player, so the new one is lent to it for the length
    // of the save. Going from 1 to 0, the player holds 0 while the settings are saved and 1 again
    // afterwards.
    const int former = std::exchange(player->languge, language);
    try {
        delegate->saveConfig(*player);
    } catch (...) {
        // Put back before the exception travels on, so that OkNap's handlers find the player in
        // the former language.
        player->languge = former;
        throw;
    }
    player->languge = former;
}

// Nothing has been read or saved by now, so closing the chooser is enough.
void menu::CancelNap() {
    dialogs.close(childTag);
    setEnable(true);
}

}  // namespace velkandrum
