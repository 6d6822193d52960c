#pragma once

#include <initializer_list>

#include "engine/base/Log.h"

namespace velkandrum {

/// Writes each of these marks to the debug log.
inline void logMarks(std::initializer_list<std::string_view> marks) {
    for (const std::string_view mark : marks) engine::log::debug("%s", mark);
}

}  // namespace velkandrum
