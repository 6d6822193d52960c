#pragma once

#include "app/GameControl.h"
#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "tests/support/FreeGround.h"
#include "tests/support/Game.h"
#include "tests/support/ShippedIds.h"
#include "town/Grid.h"

namespace velkandrum {

// Ids of the shipped building kinds.
inline constexpr int flowerBed = 20;
inline constexpr int bramble = 16;

/// The pictures of the town's own buttons.
namespace townButton {
inline constexpr std::string_view shop = frames::buildingShopButton;
inline constexpr std::string_view edit = frames::editButton;
inline constexpr std::string_view endEdit = frames::endEditButton;
inline constexpr std::string_view video = frames::videoButton;
inline constexpr std::string_view settings = frames::close;
inline constexpr std::string_view ok = frames::placeButton;
inline constexpr std::string_view mirror = frames::mirrorButton;
inline constexpr std::string_view destroy = frames::demolishButton;
inline constexpr std::string_view cancel = frames::stopPlacingButton;
}  // namespace townButton

/// The node that the cells stand on.
inline Node& gridOf(const Game& game) {
    return *game.cell(BuildingKind::farmhouse).parent();
}

/// Null unless a building is being placed or moved.
inline Sprite* ghostOf(const Game& game) {
    for (Sprite* sprite : game.findAll<Sprite>()) {
        if (sprite->frameName() == frames::ghostShadow) return dynamic_cast<Sprite*>(sprite->parent());
    }
    return nullptr;
}

inline void dragGhostTo(Game& game, int index) {
    const Tile tile = Tile::ofIndex(index);
    const Sprite& ghost = *ghostOf(game);
    const Vec2 grip{(static_cast<float>(tile.col) + 0.75F) * Tile::width,
                    tile.foot().y + (ghost.contentSize().height - Tile::rowHeight) / 2};
    game.drag(game.placeOf(ghost), game.root().getPointScale(gridOf(game).toWindow(grip)));
}

/// Gives the tile that it chose.
inline int dragGhostToFreeGround(Game& game, int kind) {
    const int tile = findFreeGround(game.player(), *game.player().houses.find(kind));
    dragGhostTo(game, tile);
    return tile;
}

/// Chooses a kind of the building shop's first tab.
inline void beginPlacing(Game& game, int kind) {
    game.tapButton(townButton::shop);
    game.tapRow(kind);
}

inline void openNameDialog(Game& game) {
    game.tapButton(townButton::settings);
    game.tapButton(Text::Rename);
}

/// Types the name and presses OK once.
inline void proposeName(Game& game, std::string_view name) {
    game.type(Text::NameHint, name);
    game.tapButton(Text::Ok);
}

class TownTest : public GameTest {
protected:
    HouseObject& plot(int index) const { return game.cell(BuildingKind::field, index); }
    HouseObjectOpen& kind(int id) const { return *game.player().houses.find(id); }
    Vec2 scrollPosition() const { return gridOf(game).parent()->position(); }

    /// Whether the map follows a finger.
    bool scrolls() {
        const Vec2 before = scrollPosition();
        game.drag({400, 400}, {370, 400});
        return scrollPosition() != before;
    }

    void leaveAndReturn() {
        game.pressBack();
        game.enterTown();
    }
};

}  // namespace velkandrum
