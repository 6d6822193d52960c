#include "town/city.h"

#include "core/state/PlayerClass.h"

namespace velkandrum {

void city::setPlayer(PlayerClass& state) {
    player = &state;
    player->intown = true;
}

}  // namespace velkandrum
