/*
 * Shows the store, the card payment, the gift codes and the cave. Several screens are stages of
 * one path: cardForm leads to cardPending, and that to cardCharged, each repeating the steps
 * before it.
 */
#include "core/FrameNames.h"
#include "tests/support/PaymentSteps.h"
#include "tools/gallery/Gallery.h"

namespace velkandrum::gallery {
namespace {

using namespace payments;

void store(Game& game) {
    game.enterTown();
    openStore(game);
}

void storeLastPack(Game& game) {
    store(game);
    game.tapRow(7);
}

void vipClaim(Game& game) {
    store(game);
    // Reports a purchase as the platform would, with the store already open, so that there is
    // something to collect.
    AppDelegate::reportPurchase(6);
    game.tapButton(Text::Collect);
}

void topVip(Game& game) {
    game.enterTown({.prepare = [](PlayerClass& player) { player.character->vip = 9; }});
    openCardPacks(game);
}

void cardForm(Game& game) {
    game.enterTown();
    openCardPacks(game);
    game.tapRow(5);
}

void cardPending(Game& game) {
    cardForm(game);
    // The gateway has to be present before the card is sent.
    game.player().gateway.emplace();
    sendCard(game);
}

void cardCharged(Game& game) {
    cardPending(game);
    // Answers the request that cardPending left open, so it cannot come earlier.
    game.outside.http.answer("00||||||||||500000");
}

void giftCode(Game& game) {
    game.enterTown({.level = 10});
    openGiftCode(game);
    game.tapButton(frames::guideButton);
}

void giftRedeemed(Game& game) {
    game.enterTown({.level = 10});
    openGiftCode(game);
    game.tapButton(Text::Ok);
}

void cave(Game& game) {
    game.enterTown({.money = 500});
    openCave(game);
    game.wait(1);
}

void caveFinds(Game& game) {
    cave(game);
    // The free draw comes first, then the ten, so the picture holds the finds after both.
    game.tapButton(Text::Free);
    game.tapButton(Text::DrawTen);
    game.wait(1);
}

const Screens screens{
    {"payments-store", store},
    {"payments-store-last-pack", storeLastPack},
    {"payments-vip-claim", vipClaim},
    {"payments-vip-top", topVip},
    {"payments-card-form", cardForm},
    {"payments-card-pending", cardPending},
    {"payments-card-charged", cardCharged},
    {"payments-gift-code", giftCode},
    {"payments-gift-redeemed", giftRedeemed},
    {"payments-cave", cave},
    {"payments-cave-finds", caveFinds},
};

}  // namespace
}  // namespace velkandrum::gallery
