#pragma once

#include <functional>
#include <string_view>

#include <fmt/printf.h>

/// The platform log. Formats are printf's. Any thread may write.
namespace engine::log {

enum class Level { Debug, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

/// Lines below this level are dropped before they are formatted. The default is `Warning`.
void setLevel(Level level);
bool isWanted(Level level);

/// Sends the lines to `sink`; an empty one sends them to standard error again.
void setSink(Sink sink);

void write(Level level, std::string_view format, fmt::printf_args args);

template <class... Args>
void debug(std::string_view format, const Args&... args) {
    write(Level::Debug, format, fmt::make_printf_args(args...));
}

template <class... Args>
void warning(std::string_view format, const Args&... args) {
    write(Level::Warning, format, fmt::make_printf_args(args...));
}

template <class... Args>
void error(std::string_view format, const Args&... args) {
    write(Level::Error, format, fmt::make_printf_args(args...));
}

}  // namespace engine::log
