/*
 * Supplies what is particular to the trade road, while the base class runs the slots, timers and
 * purchases. It picks the slots whose goods belong to the road, prices them, keeps a row of stock
 * counters and draws the cart that shows how far a run has come. The base class calls `iniView`
 * before `updateUI`, so the counters exist when they are first filled.
 */
#include "production/SilkroadView.h"

#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Cards.h"
#include "core/widgets/Pictures.h"
#include "production/GoodCells.h"

namespace velkandrum {
namespace {

constexpr int firstTradeGood = 16;
constexpr int lastTradeGood = 18;
constexpr int unlockGoldPerPosition = 5000;

constexpr float roadStart = 110;
constexpr float roadEnd = 510;

}  // namespace

SilkroadView::SilkroadView()
    : SlotView({
          .finishCode = Code::TradeRoad,
          .unlockCode = Code::TradeRoadUnlock,
          .farewell = "remove SILKROAD game",
          .startCaption = Text::SetOff,
          .startButton = {620, 50},
          .stockHeadingY = 160,
          .list = {.window = {{20, 170}, {660, 230}}, .cell = {660, 75}, .vertical = true},
          .unlockedFrame = "mvlistbig.png",
          .waitingFrame = "mvlistbig_dis.png",
          .button = {600, 25},
          .countdown = {310, 62},
          .price = {582, 55},  // clear of the close button
      }) {}

void SilkroadView::iniView() {
    addPicture(panel, "formviewct2.png", {350, 75});
    Menu& menu = addMenu(panel, 100);
    for (int id = firstTradeGood; id <= lastTradeGood; ++id) {
        if (!player->getHeroOpenById(id)) continue;
        // The place comes from the id, so good 17 stands at x 70 + 85 = 155 even if 16 is unknown
        // and leaves a gap.
        ControlObject& counter = addGoodCell(menu, frames::ofGood(id), {70 + 85 * (id - firstTradeGood), 100}, 40);
        counter.id = id;
        counters.push_back(&counter);
    }
}

void SilkroadView::updateUI() {
    for (ControlObject* counter : counters) {
        // Counters are made only for goods that `iniView` found, so this looks up ids that were
        // known then.
        const HeroObjectOpen& good = player->heroes.at(counter->id);
        counter->label->setText(std::to_string(good.count));
        log::debug("ktc = %d = %d = %d", good.id, good.count, player->orderedAmount(good));
        showOrderMarker(*counter, {10, 60}, *player, good);
    }
}

int SilkroadView::buildingKind() const {
    return BuildingKind::tradingPost;
}

bool SilkroadView::lists(const AnimalObjectOpen& slot) const {
    // The player's slots are kept in one collection for several kinds of goods; the range 16 to
    // 18, both ends included, selects those shown here.
    return slot.type >= firstTradeGood && slot.type <= lastTradeGood;
}

int SilkroadView::unlockPrice(int position) const {
    // Grows with the position: position 0 costs nothing, position 1 costs 5000 and position 2
    // costs 10000.
    return position * unlockGoldPerPosition;
}

Node& SilkroadView::decorate(Node& card, const HeroObjectOpen* good) const {
    addCardPicture(card, frameOf(good), {35, 35}, 55);
    addPicture(card, "mvtranspostroad.png", {310, 20}, {.z = 55});
    // The cart is returned because the base class hides it while the slot is idle and hands it
    // back to `showProgress` during a run.
    return addPicture(card, frames::tradeCart, {roadStart, 35}, {.z = 60});
}

void SilkroadView::showProgress(Node& cart, float shareLeft) const {
    // The cart moves right as the share falls: a full share puts it at 110, a quarter at 510 -
    // 0.25 * 400 = 410, and none at 510.
    cart.setX(roadEnd - shareLeft * (roadEnd - roadStart));
}

}  // namespace velkandrum
