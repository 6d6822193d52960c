#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/GatewaySettings.h"
#include "engine/Forward.h"
#include "engine/system/Clock.h"

namespace velkandrum {

class PlayerClass;

/// Prepaid phone cards: what the gateway is asked, what its answer means and what a card is worth.
namespace card {

/// In VND, in the order of `CharObject::isnap`.
inline constexpr std::array values{10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
inline constexpr int valuePerMoney = 100;

struct Network {
    /// What the gateway calls it.
    std::string_view name;
    std::string_view frame;
    std::string_view chosenFrame;
};

/// By card type, which counts from 1.
inline constexpr std::array<Network, 6> networks{{
    {"VIETTEL", "ntviettel_dis.png", "ntviettel.png"},
    {"VMS", "ntvms_dis.png", "ntvms.png"},
    {"VNP", "ntvnp_dis.png", "ntvnp.png"},
    {"VNM", "ntvnm_dis.png", "ntvnm.png"},
    {"VCOIN", "ntvcoin_dis.png", "ntvcoin.png"},
    {"GATE", "ntgate_dis.png", "ntgate.png"},
}};

/// A card, as the player has described it.
struct Details {
    std::string_view network;
    std::string pin;
    std::string serial;
};

/// The body of the request that charges the card. Its reference number takes one draw.
std::string requestBody(const GatewaySettings& settings, const Details& details, engine::UnixTime now,
                        engine::Random& random);

/// The answer as it may be logged: with stars for the card's PIN and serial, the password and its digest.
std::string masked(std::string_view answer, const GatewaySettings& settings, const Details& details);

/// The address as it may be logged: with stars for the user name and password and for the values of the query.
std::string maskedUrl(std::string_view url);

/// One of `values` when the answer says that the card was charged; nothing otherwise.
std::optional<int> chargedValue(std::string_view answer);

/// What to tell the player of an answer that charged nothing. An empty answer is a lost connection.
std::string_view refusalMessage(std::string_view answer);

/// Credits a charged card, twice over if it is the first of its value, and ends the advertisements. Gives the message
/// for the player. The caller saves the characters.
std::string credit(PlayerClass& player, int value);

}  // namespace card
}  // namespace velkandrum
