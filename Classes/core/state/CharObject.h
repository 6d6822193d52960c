#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/state/Currency.h"
#include "core/state/Limits.h"
#include "core/state/Record.h"
#include "engine/system/Clock.h"

namespace velkandrum {

/// One character of the characters file. The first is the player.
class CharObject : public Record {
public:
    int balance(Currency currency) const { return currency == Currency::Money ? money : gold; }
    bool canAfford(Currency currency, std::int64_t price) const { return balance(currency) >= price; }

    /// Takes the price, or all there is: a balance never falls below 0.
    void pay(Currency currency, std::int64_t price) { earn(currency, -price); }

    /// A balance never rises above `maxBalance`.
    void earn(Currency currency, std::int64_t amount) {
        addCapped(currency == Currency::Money ? money : gold, amount, maxBalance);
    }

    /// Credits bought `money`, twice over while `isDoubled` is set, and clears that flag. Gives what was credited.
    int topUp(int amount, bool& isDoubled) {
        const int gain = std::exchange(isDoubled, false) ? 2 * amount : amount;
        earn(Currency::Money, gain);
        addCapped(countnap, gain, maxBalance);
        return gain;
    }

    int id = 0;      ///< The number in the names of this character's save files.
    int charid = 0;  ///< A second id, only loaded and saved.
    int petid = 0;   ///< The pet that walks the town; 0 for none.
    int lc = 0;      ///< Fighting strength ("luc chien").
    int thecup = 0;  ///< Cups: summed from the placed cells at every start.
    std::string name;
    int lv = 0;
    int exp = 0;  ///< Experience within the level.
    int money = 0;
    int gold = 0;
    int vip = 0;       ///< VIP rewards claimed.
    int quanham = 0;   ///< Military rank; loaded and never used.
    int countnap = 0;  ///< All the `money` ever bought ("nap" is a top-up).

    engine::UnixTime shoptime = 0;       ///< The shop's next renewal.
    engine::UnixTime timebuysilver = 0;  ///< The cave's next free draw.
    engine::UnixTime timesummond1 = 0;   ///< Only loaded and saved.
    engine::UnixTime timesummond2 = 0;   ///< Only loaded and saved.

    int vuotaiid = 0;         ///< The highest adventure stage that may be played.
    int votanid = 0;          ///< The boss to fight next.
    bool isbossgift = false;  ///< A boss gift may be claimed.

    // The duel's opponent, which is not saved.
    engine::UnixTime timeattack = 0;  ///< When the next one is drawn.
    int attackid = 0;                 ///< An index into `PlayerClass::names`.
    int attacklv = 0;
    int attackcup = 0;
    int attackwincup = 0;   ///< Cups won by a victory.
    int attackgold = 0;     ///< Gold won by a victory.
    int attacklosecup = 0;  ///< Cups lost by a defeat.

    std::array<bool, 6> isnap{};    ///< For each card value: the next top-up pays double.
    std::array<bool, 6> isnappc{};  ///< For each store pack: the next purchase pays double.
    bool isgiftcode = false;        ///< The gift code has been redeemed.

    // When each reward button is offered again.
    engine::UnixTime timevideo = 0;
    engine::UnixTime timeinvite = 0;
    engine::UnixTime timeshare = 0;
    bool isinvitefirst = false;  ///< The first invitation has yet to be rewarded.
    bool issharefirst = false;   ///< The first share has yet to be rewarded.
};

}  // namespace velkandrum
