/*
 * Formats log lines and hands them to the current sink, or to standard error when there is none.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

// Atomic, so that dropping an unwanted line takes no lock.
std::atomic<Level> lowestLevel = Level::Warning;
std::mutex sinkMutex;
Sink currentSink;

const char* prefix(Level level) {
    switch (level) {
        case Level::Debug: return "";
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
    }
    return "";
}

}  // namespace

void setLevel(Level level) {
    lowestLevel = level;
}

bool isWanted(Level level) {
    return level >= lowestLevel;
}

void setSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void write(Level level, std::string_view format, fmt::printf_args args) {
    if (!isWanted(level)) return;
    // Formatted before locking, so that threads wait only for the output.
    const std::string line = fmt::vsprintf(format, args);

    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        // Runs under the lock: a sink must not write a wanted line or call `setSink`, or it would
        // block itself.
        currentSink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", prefix(level), line.c_str());
    }
}

}  // namespace engine::log
