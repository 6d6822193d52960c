/*
 * Stores the window size for a screen, and builds pet figures that fall back to a looping idle
 * movement through a shared handler.
 */
#include "core/GameLayer.h"

#include "engine/app/Engine.h"

namespace velkandrum {

void GameLayer::init() {
    screenSize = engine::windowSize();
}

std::shared_ptr<Figure> GameLayer::getAnimation(int kind, int type, float x, float y) {
    // Types count from 1: pet 5 reads index 4, while type 0 or 6 takes the last entry.
    const bool isPet = kind != 0 && type >= 1 && type <= std::ssize(petFigures);
    auto figure = create<Figure>(isPet ? petFigures[type - 1] : petFigures.back());
    if (type != 0) figure->setAnchor({0.5, 0.1});
    figure->setPosition({x, y});
    figure->setMovementHandler(onMovementEvent);
    figure->play("stand", engine::Looping::ForEver);
    return figure;
}

void GameLayer::onMovementEvent(Figure& figure, engine::MovementEvent event, std::string_view /*movementName*/) {
    if (event == engine::MovementEvent::Completed) figure.play("daiji", engine::Looping::ForEver);
}

}  // namespace velkandrum
