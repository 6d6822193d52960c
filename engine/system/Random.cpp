/*
 * Draws from `lrand48`, whose state is shared by the whole process.
 */
#include "engine/system/Random.h"

#include <cstdlib>

namespace engine {

long SystemRandom::next() {
    return lrand48();
}

}  // namespace engine
