#pragma once

namespace velkandrum {

enum class Currency {
    Money,  ///< The premium currency, bought with real money.
    Gold,   ///< The currency earned by play.
};

/// The currency that a table's `ism` ("is money") flag stands for.
constexpr Currency currencyOf(bool ism) {
    return ism ? Currency::Money : Currency::Gold;
}

}  // namespace velkandrum
