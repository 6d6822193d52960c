/*
 * Holds the state that the screens share, adds the screen for each model and shows messages,
 * pop-ups and the busy sign above them. `init` connects the save folder to the files before the
 * first screen is added, and `onRemoved` saves for the last time before it takes the files'
 * callbacks away. Store and social reports queue until a character is loaded; then they change the
 * state, save it where needed, and tell the town if it is on show.
 */
#include "app/GameControl.h"

#include <utility>

#include "app/loading.h"
#include "app/menu.h"
#include "core/Canvas.h"
#include "core/Diagnostics.h"
#include "core/FrameNames.h"
#include "core/Layers.h"
#include "core/StorePack.h"
#include "core/state/Experience.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"
#include "engine/app/Engine.h"
#include "inventory/DialogItemGet.h"
#include "inventory/DialogSuccess.h"
#include "payments/CardCharge.h"
#include "town/city.h"

namespace velkandrum {
namespace {

constexpr int busySignTag = 123;
constexpr int toastTag = 234;
constexpr int bannerTag = 300;

}  // namespace

// Members are built in the order of their declaration, so `world` has to be declared before
// `files`, which reads it here.
GameControl::GameControl() : world(engine::services()), files(world.assets, world.folder, gameState) {}

void GameControl::init() {
    GameLayer::init();
    player = &gameState;
    pointScaleX = getScreenSize().width / canvas::size.width;
    pointScaleY = getScreenSize().height / canvas::size.height;
    setScale(pointScaleX, pointScaleY);
    world.folder.setCommitListener([this](engine::WritableFolder::Outcome outcome) { tellOfSaving(outcome); });
    world.folder.setRemaker([this](std::string_view name) { files.remake(name); });
    world.folder.setFileLister([this] { return files.names(); });
    addModel(Model::Loading, 0);
}

void GameControl::onRemoved() {
    // This listener goes first, so that the outcome of the last save opens no message on a root
    // that is being taken down. The lister and the remaker stay until that save is done, and are
    // then cleared because they capture `this`.
    world.folder.setCommitListener({});
    removeAllChildren();
    log::debug("1");
    saveTown();
    world.folder.setFileLister({});
    world.folder.setRemaker({});
    logMarks({"2", "2a", "2b", "3"});
    engine::frameCache().clear();
    world.audio.shutDown();
}

void GameControl::saveTown() {
    engine::WritableFolder& folder = world.folder;
    const engine::WritableFolder::Change change(folder);
    // Outside the town only what the folder already holds is committed.
    if (player->intown) files.saveTown();
    folder.commit();
}

// Once for each run of failures, and again when its notice would change: the player cannot mend a full disk at once,
// and is not to be nagged, but is to learn what would mend it.
void GameControl::tellOfSaving(engine::WritableFolder::Outcome outcome) {
    using Outcome = engine::WritableFolder::Outcome;
    // A success ends the run of failures, so the next one is told even if its notice is the same
    // as before.
    if (outcome == Outcome::Written) {
        toldFailure.reset();
        return;
    }
    const Text notice = outcome == Outcome::OutOfRoom            ? Text::FreeSpaceToSave
                        : outcome == Outcome::TakenByAnotherCopy ? Text::SavesTakenByAnotherCopy
                                                                 : Text::ProgressNotSaved;
    const std::string& text = getText(notice);
    // Two failures for lack of room show one message; a third because of another copy shows a
    // second. When the text is empty, as before the texts are loaded, `toldFailure` stays unset
    // and the notice is still due.
    if (notice == toldFailure || text.empty()) return;
    openMessage(text);  // A notice that memory could not be found for is told at the next failure.
    toldFailure = notice;
}

// Screens

void GameControl::addModel(Model id, int /*argument*/) {
    // What the town has saved reaches the disk before the player is shown that they have left it.
    if (currentModel == Model::Town) world.folder.commit();
    currentModel = id;
    switch (id) {
        case Model::Loading: return addLoad();
        case Model::Menu: return addMenu();
        case Model::Town: return addCityMain();
        // These two add no screen here; only `currentModel` changes.
        case Model::PlayLoading:
        case Model::Play: return;
    }
}

// The screen gets its delegate and player before it joins the tree. Its tag comes from the model,
// which is how `town` finds it again.
template <class Screen>
void GameControl::addScreen(Model id) {
    auto screen = create<Screen>();
    screen->setDelegate(*this);
    screen->setPlayer(*player);
    addChild(std::move(screen), 0, tagOf(id)).setPosition(placeOf({0, 0}));
}

void GameControl::addLoad() {
    addScreen<loading>(Model::Loading);
}

void GameControl::addMenu() {
    addScreen<menu>(Model::Menu);
}

void GameControl::addCityMain() {
    addScreen<city>(Model::Town);
}

// Null while the town is not on show, so callers have to check.
city* GameControl::town() const {
    return childByTag<city>(tagOf(Model::Town));
}

Vec2 GameControl::placeOf(Vec2 canvasPoint) const {
    return canvas::inRoot(canvasPoint, {pointScaleX, pointScaleY});
}

// The inverse of the root's scale: at a scale of 1.5, a window x of 300 becomes 200.
Vec2 GameControl::getPointScale(Vec2 windowPoint) const {
    return {windowPoint.x / pointScaleX, windowPoint.y / pointScaleY};
}

// What the root shows above the screens

void GameControl::openMessage(std::string_view text) {
    // A new message replaces the one on show, so toasts never pile up.
    removeChildByTag(toastTag);
    Sprite& toast = addPicture(*this, "bgmessage.png", placeOf({400, 420}), {.z = layer::toast, .tag = toastTag});
    // The line width is divided by the label's scale: about 814 units at 0.7 wrap at 570 on the
    // toast.
    addLabel(toast, text, {300, 35}, {.scale = 0.7F, .color = Color{255, 186, 0}, .lineWidth = 570 / 0.7F});
    toast.run(action::sequence(action::delay(4), action::call([&toast] { movefinish2(toast); })));
}

void GameControl::setHoGet(int goodId, int amount, int index, int count) {
    addChild(create<DialogItemGet>(), layer::popUp).setDialog(goodId, amount, index, count, {pointScaleX, pointScaleY});
}

// Returns the id only when this call unlocks the achievement, and 0 when it is unknown or already
// unlocked, so the banner and the save happen once.
int GameControl::checkArchi(int id) {
    ArchiObjectOpen* achievement = player->archis.find(id);
    if (!achievement || achievement->isok) return 0;

    achievement->isok = true;
    openArchi(id);
    saveArchiOpen();
    return id;
}

void GameControl::openArchi(int id) {
    const ArchiObjectOpen* achievement = player->getArchiOpenById(id);
    if (!achievement) return;

    removeChildByTag(bannerTag);
    DialogSuccess& banner = addChild(create<DialogSuccess>(), layer::popUp, bannerTag);
    banner.setPosition(placeOf({0, 0}));
    banner.setDialog(*achievement);
}

void GameControl::addLoading() {
    Sprite& sign =
        addPicture(*this, frames::busySign, placeOf(canvas::center), {.z = layer::busySign, .tag = busySignTag});
    // Nothing can be touched while the game is busy.
    sign.setModal(true);
    spin(sign);
}

void GameControl::removeLoading(bool) {
    removeChildByTag(busySignTag);
}

// Small services

int GameControl::getExp(int level) const {
    return velkandrum::getExp(level);
}

// An id beyond the loaded texts gives an empty string. It is static, so the reference returned
// stays valid after the call.
const std::string& GameControl::getText(Text id) const {
    static const std::string noText;
    const auto index = static_cast<std::size_t>(id);
    return index < player->texts.size() ? player->texts[index] : noText;
}

void GameControl::openSound(std::string_view file) {
    if (player->soundeff) world.audio.playEffect(file);
}

// Reports from the Java side

void GameControl::whenLoaded(std::function<void()> task) {
    // The task is queued even when the game is loaded, so that it runs after those already
    // waiting.
    waitingTasks.push_back(std::move(task));
    runWaitingTasks();
}

void GameControl::update(float /*seconds*/) {
    runWaitingTasks();
}

void GameControl::runWaitingTasks() {
    const bool isLoaded = player->character != nullptr;
    // Updates run only while a character is awaited, and `update` tries the queue again on each of
    // them.
    setUpdating(!isLoaded);
    if (!isLoaded) return;
    // The queue is emptied before its tasks run, so a task that calls `whenLoaded` adds to a fresh
    // list and not to the one being walked.
    for (const auto& task : std::exchange(waitingTasks, {})) task();
}

void GameControl::updateRechage(int code) {
    log::debug("vl rechage = %d", code);
    if (store::isMoneyPack(code)) {
        creditPack(code);
    } else if (code == store::removeAdsPack) {
        player->isads = false;
        saveConfig(*player);
        openMessage(getText(Text::AdsRemoved));
    }
    // Pack codes count from 1 and the price table from 0. The town is told the price figure of a
    // money pack, but the plain code of anything else.
    if (city* screen = town()) screen->updateRechage(store::isMoneyPack(code) ? store::priceFigures[code - 1] : code);
}

// Needs a loaded character and a money pack's code. The gain is saved before the message tells of
// it.
void GameControl::creditPack(int pack) {
    CharObject& character = *player->character;
    const int gain =
        character.topUp(store::priceFigures[pack - 1] * store::moneyPerFigure, character.isnappc[pack - 1]);
    saveData(player->characters);
    openMessage(fmt::sprintf("%s %d %s", getText(Text::PurchaseReceived), gain, getText(Text::PurchaseUnit)));
}

void GameControl::creditCharge(int value) {
    // The credit is made while the message is being built, so the save and the refreshed balances
    // below already include it.
    openMessage(card::credit(*player, value));
    saveData(player->characters);
    if (city* screen = town()) screen->setModel(TopBarPart::Balances);
}

void GameControl::updateFacebook(int value) {
    log::debug("vl facebook = %d", value);
    if (city* screen = town()) screen->updateFacebook(value);
}

}  // namespace velkandrum
