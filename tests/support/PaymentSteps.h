#pragma once

#include "core/FrameNames.h"
#include "tests/support/Game.h"

/// Steps that the payment dialogs' tests and screens share.
namespace velkandrum::payments {

inline void openStore(Game& game) {
    game.tapButton(frames::topUpButton);
}

inline void openCardPacks(Game& game) {
    openStore(game);
    game.tapButton(Text::PayByCard);
}

inline void openGiftCode(Game& game) {
    game.tapButton(frames::giftCodeButton);
}

/// By the "+" beside the gold.
inline void openCave(Game& game) {
    game.tapAt({635, 455});
}

/// Fills in the open card form and presses its button.
inline void sendCard(Game& game, std::string_view pin = "7788990011", std::string_view serial = "SER12345") {
    game.type(Text::CardPin, pin);
    game.type(Text::CardSerial, serial);
    game.tapButton(Text::TopUp);
}

/// Takes the item out of the catalogue, as a damaged save would.
inline void forgetItem(Game& game, int id) {
    engine::Dictionary<ItemObjectOpen> kept;
    for (const auto& item : game.player().items) {
        if (item->id != id) kept.insert(item->id, item);
    }
    game.player().items = kept;
}

}  // namespace velkandrum::payments
