// The level's passing effects. None refers to the builder, so they may play on after it has gone.

#include "adventure/level/MapClassPlay.h"
#include "core/Figures.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

using namespace engine::action;
using engine::MovementEvent;

constexpr int risingCoin = 3;
constexpr float secondsPerFrame = 0.25F;

// Kind 5, appearanceEffect, has no case of its own and gets the default figure, as does any
// unknown kind.
std::string_view effectFigure(int kind) {
    switch (kind) {
        case 1: return "skill_last_20031";
        case 2: return "skill_last_10032";
        case 3: return "skill_last_50007";
        case 4: return "skill_attack_10012";
        default: return "ui_dachenggong";
    }
}

std::string_view effectPicture(int kind) {
    switch (kind) {
        case 1: return "mapcube1_1.png";
        case 2: return "mapcube1_2.png";
        default: return MapXuObject::coinFrame;
    }
}

void playerRunFinish(Node& picture) {
    picture.removeFromParent();
}

// Plugged into effect figures that play once: the end of the movement is what takes them off the
// map. Other events must be passed over, or the figure would vanish early.
void onMovementEventSkill(Figure& figure, MovementEvent event, std::string_view /*movementName*/) {
    if (event != MovementEvent::Completed) return;
    log::debug("remove skill");
    figure.stop();
    figure.removeFromParent();
}

}  // namespace

void MapClassPlay::addSkill(int kind, Vec2 position) const {
    const std::string_view name = effectFigure(kind);
    loadFigure("skill", name);
    Figure& figure = mapbg->addChild(create<Figure>(name), Effects);
    figure.setPosition(position);
    // Set before play, so that the handler is in place for every event of the movement.
    figure.setMovementHandler(onMovementEventSkill);
    figure.play(0, engine::Looping::Once);
}

void MapClassPlay::addSkill2(int kind, Vec2 position) const {
    const bool isCoin = kind == risingCoin;
    // A coin is drawn above the actors and scenery, whereas a block stays at the depth of the
    // tiles.
    Sprite& picture = addPicture(*mapbg, effectPicture(kind), position, {.z = isCoin ? RisingCoin : Tiles});
    // The two halves add up to 0.5 s, the same as the fade and the rise, so all three end together
    // and the picture can then be removed.
    const engine::Action swell = sequence(scaleTo(0.25F, 1.3F), scaleTo(0.25F, 1));
    picture.run(sequence(spawn(fadeTo(0.5F, 10), swell, moveBy(0.5F, {0, isCoin ? 100 : 40})),
                         call([&picture] { playerRunFinish(picture); })));
}

void MapClassPlay::playerRun(std::string_view prefix, int count, Sprite& sprite, bool loop,
                             std::function<void(Sprite&)> onEnd) {
    std::vector<std::string> frameNames;
    // Frame numbers start at 1: a count of 3 gives "<prefix>1.png" to "<prefix>3.png".
    for (int number = 1; number <= count; ++number) frameNames.push_back(fmt::sprintf("%s%d.png", prefix, number));
    const engine::Action showFrames = animate(frameNames, secondsPerFrame);

    // This also ends any movement of the sprite, so a caller that wants it to move as well has to
    // start that afterwards.
    sprite.stopAllActions();
    // A loop has no end, so onEnd is dropped here.
    if (loop) return sprite.run(repeatForever(showFrames));
    // onEnd is empty by default, and calling an empty std::function throws, hence the test.
    sprite.run(sequence(showFrames, call([&sprite, onEnd = std::move(onEnd)] {
                            if (onEnd) onEnd(sprite);
                        })));
}

// A figure with this handler falls back to its first movement after one that plays once, such as
// an attack.
void MapClassPlay::onMovementEvent(Figure& figure, MovementEvent event, std::string_view /*movementName*/) {
    if (event == MovementEvent::Completed) figure.play(0);
}

}  // namespace velkandrum
