#pragma once

#include "core/Time.h"
#include "core/state/CharObject.h"

/// The rules that the timed runs of the pens, the trade road and the factory have in common.
namespace velkandrum {

/// A run lasts through the second at which it ends. Only its open dialog ever collects it.
constexpr bool isRunOver(engine::UnixTime end, engine::UnixTime now) {
    return now > end;
}

/// The `money` that finishes a run at once; never less than 1.
constexpr int finishPrice(engine::UnixTime remaining) {
    constexpr engine::UnixTime secondsPerUnit = 15;
    return static_cast<int>(remaining / secondsPerUnit) + 1;
}

/// Takes the price of finishing the run that ends at `end`. False, with nothing taken, when the `money` is short.
inline bool payToFinish(CharObject& buyer, engine::UnixTime end, engine::UnixTime now) {
    const int price = finishPrice(secondsLeft(end, now));
    if (!buyer.canAfford(Currency::Money, price)) return false;
    buyer.pay(Currency::Money, price);
    return true;
}

}  // namespace velkandrum
