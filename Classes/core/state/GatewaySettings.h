#pragma once

#include <string>

namespace velkandrum {

/// The game's merchant account at the gateway that charges prepaid phone cards. It is the same for every player.
struct GatewaySettings {
    std::string url;
    std::string merchantId;
    std::string merchantAccount;
    std::string merchantPassword;
    std::string clientFullName;
    std::string clientEmail;
    std::string clientMobile;
    /// A private certificate authority to trust in place of the system's; empty for none.
    std::string caFile;
};

}  // namespace velkandrum
