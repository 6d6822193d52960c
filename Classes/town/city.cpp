/*
 * Builds the town screen, runs it once a second and leaves it for the menu or for play. setPlayer
 * must come first, since nearly everything else reads the player, the map or the bar that it sets
 * up. From then on updateSecond grows the crops and brings back due rewards, while setEnable
 * switches input around the dialogs. Leaving saves first and removes the town last.
 */
#include "town/city.h"

#include "core/Time.h"
#include "core/state/PlayerClass.h"
#include "core/storage/SaveKind.h"
#include "town/Field.h"
#include "town/TopBar.h"

namespace velkandrum {

void city::init() {
    GameLayer::init();
    setKeypadEnabled(true);
}

void city::setPlayer(PlayerClass& state) {
    player = &state;
    log::debug("city 4a");
    player->intown = true;

    topBar = &addChild(create<TopBar>(character()), 100);
    addMap();
    addButtons();
    // The pet is added to the tile map, so addMap has to come before it.
    map.addPet(character().petid);
    log::debug("city 4ff");

    schedule(1, [this] { updateSecond(); });
    log::debug("city 4fff");
    zoomIn();
}

void city::onRemoved() {
    log::debug("remove city 1");
}

void city::addMap() {
    map.setDelegate(*this);
    map.setPlayer(*player);
    map.iniMap(*this, "map/bgplay0.tmx");
    map.physicWorld();
    // The cells come last, as they need the player's tiles and the loaded map.
    map.addField();
}

void city::zoomIn() {
    map.root->setScale(0.5F);
    // The map grows from half to full size in half a second, and updateBegin runs only after that.
    map.root->run(action::sequence(action::scaleTo(0.5F, 1), action::call([this] { updateBegin(); })));
}

void city::updateBegin() {
    hasZoomedIn = true;
    setTouchEnabled(true);
    log::debug("1");
    log::debug("2");
}

void city::setEnable(bool enable) {
    setKeypadEnabled(enable);
    // Until the zoom has ended, enabling the screen leaves touches off; updateBegin switches them
    // on.
    setTouchEnabled(enable && hasZoomedIn);
    buttons->setEnabled(enable);
    if (buildRow) buildRow->setEnabled(enable);
}

void city::setModel(TopBarPart part) {
    topBar->refresh(part);
}

CharObject& city::character() const {
    return *player->character;
}

std::shared_ptr<Figure> city::getAnimationDelegate(int kind, int type, float x, float y) {
    return getAnimation(kind, type, x, y);
}

void city::setHoGet(int goodId, int amount, int index, int count) {
    delegate->setHoGet(goodId, amount, index, count);
}

// Time

void city::updateSecond() {
    const UnixTime now = currentTime();
    for (HouseObject* plot : map.ruonglist) growCrop(*plot, now);
    // While a building is placed or edit mode is on, showControls has hidden the reward buttons,
    // and this check keeps the next second from bringing them back.
    if (!map.isbuild && !map.isedit) offerDueRewards();
}

void city::growCrop(HouseObject& plot, UnixTime now) {
    const HeroObjectOpen* crop = player->getHeroOpenById(plot.hoid);
    // An empty field has no crop to find and is skipped.
    if (!crop) return;

    field::updateCountdown(plot, now);
    // The countdown moves every second, but the sparkle and the sound come only when grow reports
    // a change.
    if (!field::grow(plot, *crop, now)) return;
    map.addSkill(MapClass::Effect::Sparkle, plot.position());
    delegate->openSound(plot.lv == field::Ripe ? sound::success : sound::growth);
}

// Leaving

void city::onKeyReleased(engine::Key key) {
    if (key != engine::Key::Back) return;
    delegate->openSound(sound::click);
    cityCloseCallback();
}

void city::cityCloseCallback() {
    setEnable(false);
    // Everything is saved while the player still counts as in town and the screen still stands.
    for (const Code code : saveCodes()) actionDelegate(code, 0);
    player->intown = false;

    // A notice that went with the town would take the menu's banner along.
    removeDialog(Code::Message);

    delegate->openSound(sound::click);
    delegate->addModel(Model::Menu, 0);
    delegate->removeModel(Model::Town, true, true);
}

void city::beginPlay() {
    delegate->addModel(Model::PlayLoading, 1);
    delegate->removeModel(Model::Town, false, true);
}

}  // namespace velkandrum
