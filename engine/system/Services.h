#pragma once

#include "engine/system/Assets.h"
#include "engine/system/Audio.h"
#include "engine/system/Clock.h"
#include "engine/system/Http.h"
#include "engine/system/Java.h"
#include "engine/system/MainQueue.h"
#include "engine/system/Random.h"
#include "engine/system/WritableFolder.h"

namespace engine {

/// The outside world, handed to the engine at start. Whoever hands it over keeps it alive for longer than the engine.
struct Services {
    Assets& assets;
    WritableFolder& folder;
    Clock& clock;
    Random& random;
    Audio& audio;
    Http& http;
    Java& java;
    MainQueue& mainQueue;
};

}  // namespace engine
