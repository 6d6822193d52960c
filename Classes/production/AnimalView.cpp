/*
 * Adapts the slot dialog to an animal pen whose slots share one good. The constructor gives
 * `SlotView` its codes and layout, `setPlayer` stores the building and the good, and the overrides
 * supply the contents, the choice of slots and the unlock price.
 */
#include "production/AnimalView.h"

#include "core/state/PlayerClass.h"
#include "core/widgets/Cards.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "production/GoodCells.h"

namespace velkandrum {
namespace {

constexpr int unlockGoldPerGoodId = 20;
constexpr int unlockGoldPerPosition = 2000;

// The stages of an animal good's picture.
constexpr int animalStage = 1;
constexpr int feedingStage = 2;

}  // namespace

AnimalView::AnimalView()
    : SlotView({
          .finishCode = Code::Pen,
          .unlockCode = Code::PenUnlock,
          .startCaption = Text::Feed,
          .startButton = {350, 50},
          .stockHeadingY = 200,
          .list = {.window = {{20, 220}, {660, 165}}, .cell = {155, 165}},
          .unlockedFrame = "mvshop1.png",
          .waitingFrame = "mvshop1_dis.png",
          .button = {75, 5},
          .countdown = {115, 130},
          .price = {75, 35},
      }) {}

void AnimalView::setPlayer(PlayerClass& state, HouseObject& building) {
    // Both fields are set before the base takes over, so that `buildingKind` and `iniView` find
    // them ready.
    penKind = building.id;
    penGood = state.getHeroOpenById(state.selectid);
    SlotView::setPlayer(state);
}

void AnimalView::iniView() {
    addPicture(panel, "formviewct2.png", {350, 97}).setScaleY(1.35F);
    // Without a good `stockLabel` stays null; `updateUI` stops on the same test and so never uses
    // it.
    if (!penGood) return;

    addPicture(panel, frameOf(penGood, feedingStage), {350, 120}, {.z = 50});
    addPicture(panel, frameOf(penGood), {90, 135}, {.z = 50});
    stockLabel = &addNumber(panel, "", {90, 80}, {.scale = 0.7F});
}

void AnimalView::updateUI() {
    if (!penGood) return;
    stockLabel->setText(std::to_string(penGood->count));
    updateUIQuestTip();
}

void AnimalView::updateUIQuestTip() {
    showOrderMarker(panel, {50, 160}, *player, *penGood);
}

bool AnimalView::lists(const AnimalObjectOpen& slot) const {
    return slot.type == player->selectid;
}

int AnimalView::unlockPrice(int position) const {
    // For good 30 at position 2 this gives 30 * 20 + 2 * 2000 = 4600.
    return player->selectid * unlockGoldPerGoodId + position * unlockGoldPerPosition;
}

Node& AnimalView::decorate(Node& card, const HeroObjectOpen* good) const {
    // `good` may be null here: `frameOf` then gives the empty picture for both stages.
    addCardPicture(card, frameOf(good, animalStage), {75, 90}, 90);
    return addPicture(card, frameOf(good, feedingStage), {35, 60}, {.scale = 0.4F, .z = 60});
}

}  // namespace velkandrum
