/*
 * Passes a responder's release on to its stage, and does nothing outside the scene.
 */
#include "engine/scene/Responder.h"

#include "engine/scene/Stage.h"

namespace engine {

void Responder::releaseInput() {
    if (Stage* const stage = currentStage()) stage->releaseInput(*this);
}

}  // namespace engine
