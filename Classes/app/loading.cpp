/*
 * Does the start-up work as a chain: each step loads one part, then moves the bar, and the end of
 * that motion starts the next step. A step's work is done before its motion begins, so the bar
 * shows what is finished. The chain starts in setPlayer, which needs the splash node made in init.
 * The last step fills the player, and only then does the menu open.
 */
#include "app/loading.h"

#include "core/Canvas.h"
#include "core/Sound.h"
#include "core/bridge/InterfaceJNI.h"
#include "core/state/PlayerClass.h"
#include "core/storage/LoadClass.h"
#include "core/storage/NameList.h"
#include "core/storage/SaveFiles.h"
#include "core/widgets/Pictures.h"
#include "core/widgets/RuneClass.h"
#include "engine/app/Engine.h"
#include "inventory/RankClass.h"

namespace velkandrum {
namespace {

using namespace engine::action;

// The order here is the order of the work. End is no work but the stop, so a new step goes before
// it and needs its own case in warmUp; without one it would fall to the default and read the
// saves.
enum Step { PlayerSheets, OtherSheets, Sounds, Figures, Saves, End };

constexpr std::string_view studioSheet = "logo/logo.plist";

void addSheets(std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) engine::frameCache().addSheet(file);
}

void addPlayerSheets() {
    addSheets({"player/infoass.plist", "player/vipass.plist", "player/heroass.plist", "player/itemass.plist",
               "player/skillass.plist", "player/rankass.plist", "player/npcass.plist", "player/npcass2.plist",
               "player/npcass3.plist", "player/naptheass.plist", "player/hpass.plist"});
}

void addOtherSheets() {
    addSheets({"component/form2.plist", "component/component.plist", "component/form.plist", "map/mapplay1.plist",
               "map/mapplay2.plist", "map/mapplay3.plist", "map/mapplay4.plist"});
}

void preloadSounds(engine::Audio& audio) {
    audio.preloadMusic(sound::music);
    for (const std::string_view effect : sound::effects) audio.preloadEffect(effect);
}

}  // namespace

void loading::init() {
    GameLayer::init();
    // Added ahead of the steps, because the splash and the bar are already on show while the steps
    // run.
    addSheets({studioSheet, "component/main.plist"});
    splash = &addChild(create<Node>(), 100);
}

void loading::setPlayer(PlayerClass& state) {
    player = &state;
    addPicture(*splash, "door.png", canvas::center, {.z = 20});
    addPicture(*splash, "drelmontag.png", canvas::center, {.z = 100});

    bar = &addChild(create<RuneClass>(), 1500);
    bar->setPro(0, {"logoload1.png", "logoload2.png", "logoload3.png"}, {493, 41}, {400, 100},
                RuneClass::Type::FromLeft);
    bar->setMax(100);
    bar->setEmpty();

    log::debug("--------begin cache-----------");
    stepLoading();
}

void loading::onRemoved() {
    // Only the studio's sheet goes. The main sheet added beside it in init stays in the shared
    // cache.
    engine::frameCache().removeSheet(studioSheet);
    log::debug("remove loading");
}

void loading::stepLoading() {
    // Leaves no earlier motion on the mask to compete with the next one or to call this method
    // again.
    bar->mask->stopAllActions();
    log::debug("--------step cache----------- %d", step);

    if (step == End) {
        splash->run(sequence(fadeTo(0.5F, 0), call([this] { updatefinish(); })));
        log::debug("--------end cache-----------");
        return;
    }
    warmUp();
    ++step;
    // The step has already been raised: after PlayerSheets it is 1 and the mask goes to 0.25,
    // after Figures it is 4 and the mask goes to 1.
    bar->mask->run(sequence(scaleTo(0.3F, 0.25F * static_cast<float>(step), 1), call([this] { stepLoading(); })));
}

void loading::warmUp() {
    switch (step) {
        case PlayerSheets: return addPlayerSheets();
        case OtherSheets: return addOtherSheets();
        case Sounds: return preloadSounds(delegate->outside().audio);
        case Figures: return iniAni();
        // Reached for Saves; End never gets here, as stepLoading returns first.
        default: loadPlayerName(); return iniPlayer();
    }
}

void loading::iniAni() {
    for (const std::string_view pet : petFigures) loadFigure("monter", pet);
    loadFigure("ui", "ui_star");
    // addGlow creates its figure by this name.
    loadFigure("ui", "guangquan");
    loadFigure("skill", "ui_dachenggong");
    loadFigure("skill", "skill_last_20031");
    log::debug("---------------------222---------------------");
}

void loading::loadPlayerName() {
    // A list that cannot be read is parsed as empty text, so the start goes on without it.
    player->names = parseNameList(delegate->outside().assets.tryRead(nameListAsset).value_or(""));
}

// All the readers fill the same player in turn, so a later one may find there what an earlier one
// has read. Keep the order when adding a reader.
void loading::iniPlayer() {
    const engine::Services& outside = delegate->outside();
    SaveFiles files(outside.assets, outside.folder, *player);
    files.readSettings();
    files.readCharacters();
    files.readWorlds();
    LoadClass(outside.assets, outside.folder).setPlayer(*player);
    files.readTiles();
    RankClass(outside.assets, outside.folder, outside.clock, outside.random).setPlayer(*player);
}

// Runs after the saves are read, so the two sound switches follow the player's own settings.
// Removing this screen comes last, once the menu is in the root.
void loading::updatefinish() {
    sound::switchMusic(player->sound);
    sound::switchEffects(player->soundeff);
    InterfaceJNI::addInterstitialAd();
    delegate->addModel(Model::Menu, 0);
    delegate->removeModel(Model::Loading, false, true);
}

}  // namespace velkandrum
