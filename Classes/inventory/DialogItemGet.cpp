/*
 * Places one pop-up of a batch and plays its whole life as a single action sequence: wait, then
 * fly and shrink, then finish. The place in the batch sets both the position and the length of the
 * wait, so the pop-ups leave one after another.
 */
#include "inventory/DialogItemGet.h"

#include <algorithm>

#include "core/Canvas.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

using namespace engine::action;

constexpr float flightSeconds = 0.35F;

/// A batch stands in rows of five, of which the first is centred.
Vec2 placeInBatch(int place, int count) {
    constexpr int rowLength = 5;
    constexpr float spacing = 85;
    const int column = place % rowLength;
    const int row = place / rowLength;
    const float middle = static_cast<float>(std::min(count, rowLength) - 1) / 2;
    // In a batch of 7, place 5 has column 0, row 1 and middle 2, which puts it at x 400 - 170 =
    // 230 and y 350 - 85 = 265.
    return Vec2{400, 350} + Vec2{static_cast<float>(column) - middle, -row} * spacing;
}

}  // namespace

void DialogItemGet::setDialog(int goodId, int amount, int index, int count, Vec2 rootScale) {
    const int place = index - 1;
    setFrame(frames::ofGood(goodId));
    setContentSize({80, 80});
    setPosition(canvas::inRoot(placeInBatch(place, count), rootScale));
    addNumber(*this, fmt::sprintf("+%d", amount), {50, 20}, {.scale = 0.8F, .align = Align::Right});

    // Index 3 is place 2 and waits 0.4 + 1.5 = 1.9 seconds. The shrinking is run as an action of
    // its own, so it goes on during the move and takes just as long.
    run(sequence(delay(static_cast<float>(place) * 0.2F + 1.5F), call([this] { DialogItemGetstep(); }),
                 moveTo(flightSeconds, canvas::inRoot({50, 50}, rootScale)), call([this] { DialogItemGetfinish(); })));
}

void DialogItemGet::DialogItemGetstep() {
    run(scaleTo(flightSeconds, 0.2F));
}

void DialogItemGet::DialogItemGetfinish() {
    movefinish2(*this);
}

}  // namespace velkandrum
