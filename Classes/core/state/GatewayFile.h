#pragma once

#include <filesystem>
#include <optional>

#include "core/state/GatewaySettings.h"
#include "engine/Forward.h"

namespace velkandrum {

/// The settings in `file`, or with an empty path those that the build ships, if it ships any.
/// Throws an `engine::Error` naming the file when that is unreadable, malformed or incomplete, or its URL is not https.
std::optional<GatewaySettings> readGatewaySettings(const std::filesystem::path& file, const engine::Assets& assets);

}  // namespace velkandrum
