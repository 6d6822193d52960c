/*
 * Draws one frame as a grid of nine rectangles. Each axis is cut on its own into four places,
 * paired with fractions through the trimmed picture, and `draw` joins neighbouring cuts of both
 * axes into a target rectangle and its texture area.
 */
#include "engine/scene/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

/// A cut across one axis: where it lies in the box, and how far through the stored picture.
struct Cut {
    float place;
    float fraction;
};

/// The picture covers `low` to `high` of a frame of `frameLength`.
std::array<Cut, 4> cutsAlong(float boxLength, float frameLength, float low, float high) {
    const float third = frameLength / 3;
    // A box shorter than two thirds of the frame leaves no middle: with a frame of 90 and a box of
    // 40, `third` is 30 and each corner shrinks to 20.
    const float corner = std::min(third, boxLength / 2);
    const auto cutAt = [&](float inFrame) {
        // A cut in the trimmed margin moves to the picture's edge, so that no texture outside
        // `low` to `high` is used.
        const float kept = std::clamp(inFrame, low, high);
        const auto share = [&](float start) { return std::clamp((kept - start) / third, 0.0F, 1.0F); };
        // The outer thirds fill the corners and the middle third the rest. With a frame of 90 and
        // a box of 200, the cut at 60 lies at 30 + 140 = 170.
        const float place = (share(0) + share(2 * third)) * corner + share(third) * (boxLength - 2 * corner);
        return Cut{place, (kept - low) / (high - low)};
    };
    return {cutAt(0), cutAt(third), cutAt(2 * third), cutAt(frameLength)};
}

}  // namespace

NineSliceSprite::NineSliceSprite(std::string_view frameName, Size size) : Sprite(frameName) {
    // Replaces the frame's own size, which the `Sprite` constructor has set.
    setContentSize(size);
}

void NineSliceSprite::draw(DrawList& list, const Transform& toWindow) {
    const SpriteFrame* const frame = spriteFrame();
    // An empty picture would make `cutsAlong` divide by zero.
    if (!frame || frame->trimmed.size.width == 0 || frame->trimmed.size.height == 0) return;

    const auto columns =
        cutsAlong(contentSize().width, frame->size.width, frame->trimmed.left(), frame->trimmed.right());
    const auto rows =
        cutsAlong(contentSize().height, frame->size.height, frame->trimmed.bottom(), frame->trimmed.top());
    const auto u = [&](Cut cut) { return std::lerp(frame->area.left, frame->area.right, cut.fraction); };
    const auto v = [&](Cut cut) { return std::lerp(frame->area.bottom, frame->area.top, cut.fraction); };
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            const Cut left = columns[column];
            const Cut right = columns[column + 1];
            const Cut bottom = rows[row];
            const Cut top = rows[row + 1];
            const Rect rect{{left.place, bottom.place}, {right.place - left.place, top.place - bottom.place}};
            list.add(*frame->texture, {u(left), v(top), u(right), v(bottom)}, rect, toWindow, tint());
        }
    }
}

}  // namespace engine
