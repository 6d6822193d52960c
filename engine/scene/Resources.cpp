/*
 * Keeps one borrowed pointer for the whole program, which `lendResources` sets or clears and
 * `resources` checks at each use.
 */
#include "engine/scene/Resources.h"

#include "engine/base/Error.h"

namespace engine {
namespace {

const Resources* lentResources = nullptr;

}  // namespace

const Resources& resources() {
    if (!lentResources) throw Error("There is no engine to load from");
    return *lentResources;
}

void lendResources(const Resources* lent) {
    lentResources = lent;
}

}  // namespace engine
