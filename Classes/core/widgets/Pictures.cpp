/*
 * Creates placed sprites, fits them into a space and builds the names of frames from numbers.
 * `addPicture` goes through `getSprite` and adds the scale and depth of the style.
 */
#include "core/widgets/Pictures.h"

#include <algorithm>

#include "core/FrameNames.h"
#include "core/state/PlayerClass.h"

namespace velkandrum {

std::shared_ptr<Sprite> getSprite(int tag, std::string_view frame, float x, float y) {
    auto sprite = create<Sprite>(frame);
    sprite->setTag(tag);
    sprite->setPosition({x, y});
    return sprite;
}

Sprite& addPicture(Node& parent, std::string_view frame, Vec2 position, const PictureStyle& style) {
    Sprite& picture = parent.addChild(getSprite(style.tag, frame, position.x, position.y), style.z);
    picture.setScale(style.scale);
    return picture;
}

void shrinkToFit(Node& picture, Size room) {
    const Size size = picture.contentSize();
    picture.setScale(
        std::min(room.width / std::max(size.width, room.width), room.height / std::max(size.height, room.height)));
}

void showOrderMarker(Node& parent, Vec2 position, const PlayerClass& player, const HeroObjectOpen& good) {
    constexpr int markerTag = 66;
    // The old marker goes first in both cases, so repeated calls do not pile up markers. No other
    // child of `parent` may use this tag, or it could be removed instead.
    parent.removeChildByTag(markerTag);
    if (player.isShortForOrders(good)) addPicture(parent, frames::orderMarker, position, {.z = 100, .tag = markerTag});
}

namespace frames {

// Good 12 at stage 2 gives `heroicon12_2.png`.
std::string ofGood(int id, int stage) {
    return fmt::sprintf("heroicon%d_%d.png", id, stage);
}

std::string ofItem(int id) {
    return fmt::sprintf("itemicon%d.png", id);
}

std::string ofItemGrade(int star) {
    return fmt::sprintf("mvitem%d.png", star);
}

std::string ofAchievementGrade(int star) {
    return fmt::sprintf("questrank%d.png", star);
}

std::string ofBuilding(int kind) {
    return fmt::sprintf("mvhouse%d.png", kind);
}

// The view points to a literal, which lasts as long as the program, so the caller may keep it.
std::string_view ofCurrency(Currency currency) {
    return currency == Currency::Money ? "mvmoney.png" : "mvgold.png";
}

}  // namespace frames
}  // namespace velkandrum
