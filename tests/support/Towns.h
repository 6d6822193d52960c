#pragma once

#include "tests/support/Game.h"

namespace velkandrum {

/// A town in mid-game, in which every dialog can be reached.
Setup busyTown();

/// Changes something in each of the nine files that the town writes. The same `version` gives the same files.
void changeEveryTownFile(PlayerClass& player, int version);

}  // namespace velkandrum
