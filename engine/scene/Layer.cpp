/*
 * Sizes a layer to the lent window and lets new touches and released keys through only while their
 * switch is on.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Resources.h"

namespace engine {

Layer::Layer() {
    setContentSize(resources().windowSize);
    setAnchor({0.5, 0.5});
    placeByCorner();
}

void Layer::setTouchEnabled(bool isEnabled) {
    listensToTouches = isEnabled;
    // Moves and ends are not checked against the flag, so the touches already followed have to be
    // cancelled here.
    if (!isEnabled) releaseInput();
}

Responder::Claim Layer::touchBegan(const Touch& touch) {
    if (!listensToTouches) return Claim::Ignore;
    onTouchesBegan({&touch, 1});
    return Claim::Share;
}

void Layer::keyReleased(Key key) {
    if (listensToKeys) onKeyReleased(key);
}

}  // namespace engine
