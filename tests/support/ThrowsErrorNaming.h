#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/base/Error.h"

namespace engine {

/// Matches a function that throws an `Error` whose message contains `culprit`.
inline auto throwsErrorNaming(const std::string& culprit) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(culprit));
}

}  // namespace engine
