/*
 * Draws a progress bar by scaling a mask along one axis while its pinned edge stays still, so that
 * the fill shows from that edge on. `setPro` must come first, as it creates the mask that
 * `setValue` and `setEmpty` scale.
 */
#include "core/widgets/RuneClass.h"

#include <algorithm>

#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"
#include "engine/scene/ClippingNode.h"

namespace velkandrum {
namespace {

Vec2 wholeHalf(Size size) {
    // Halves are cut to whole numbers: a width of 101 gives 50.
    return {static_cast<int>(size.width) / 2, static_cast<int>(size.height) / 2};
}

/// Pins the mask by the edge from which the bar fills.
void pin(Sprite& mask, RuneClass::Type type) {
    const Vec2 half = wholeHalf(mask.contentSize());
    const Vec2 towardsEdge = type == RuneClass::Type::Upwards    ? Vec2{0, -1}
                             : type == RuneClass::Type::FromLeft ? Vec2{-1, 0}
                                                                 : Vec2{1, 0};
    // For `FromLeft` the anchor becomes (0, 0.5). A mask 100 wide then stands with its left edge
    // at -50, and scaling it in x moves only its right edge.
    mask.setAnchor(Vec2{0.5, 0.5} + towardsEdge / 2);
    mask.setPosition({towardsEdge.x * half.x, towardsEdge.y * half.y});
}

}  // namespace

void RuneClass::setPro(int barId, const Frames& frames, Size size, Vec2 position, Type direction) {
    id = barId;
    type = direction;
    setFrame(frames.background);
    setContentSize(size);
    setPosition(position);

    auto stencil = create<Sprite>(frames.mask);
    mask = stencil.get();
    pin(*mask, type);

    Node& window = addChild(create<engine::ClippingNode>(std::move(stencil)), 10);
    // Puts the window's origin in the middle of the bar, since the mask and the fill are both
    // placed around (0, 0).
    window.setPosition(wholeHalf(size));
    fill = &addPicture(window, frames.fill, {});
}

void RuneClass::setValue(int newValue) {
    value = newValue;
    // Keeps the division below from a zero `max`; the value stays stored as given, without the
    // clamp.
    if (max <= 0) return;

    value = std::clamp(value, 0, max);
    const Vec2 scale = maskScale(static_cast<float>(value) / static_cast<float>(max));
    // An earlier glide left running would end in `movefinish` and cut the new one short. For the
    // new one, 30 of 120 gives a share of 0.25, so an `Upwards` mask goes to the scale (1, 0.25).
    mask->stopAllActions();
    runOnce(*mask, action::scaleTo(0.5F, scale.x, scale.y));
}

void RuneClass::setEmpty() {
    const Vec2 scale = maskScale(0);
    // A glide still under way would go on changing the scale after it is set here.
    mask->stopAllActions();
    mask->setScale(scale.x, scale.y);
}

}  // namespace velkandrum
