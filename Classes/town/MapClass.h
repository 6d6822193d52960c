#pragma once

#include <vector>

#include "core/ActionDelegate.h"
#include "core/Figures.h"
#include "engine/Forward.h"
#include "town/Grid.h"

namespace velkandrum {

class PlayerClass;

/// The town's map: the scrolling ground and every cell that stands on it. Its nodes belong to the town screen, which
/// feeds it touches as canvas points.
///
/// MapClass.cpp has the ground and the touches, MapClassBuilding.cpp placing and moving, MapClassCells.cpp the rest.
class MapClass {
public:
    using Cells = std::vector<HouseObject*>;

    enum class Effect { PetArrives = 0, Sparkle = 1, Demolition = 2 };

    // Setting up, in this order

    void setDelegate(ActionDelegate& town) { delegate = &town; }
    void setPlayer(PlayerClass& state) { player = &state; }
    void iniMap(Node& parent, std::string_view tmxFile);
    /// Sets how far the map can be dragged: its picture always covers the canvas.
    void physicWorld();
    /// Puts the saved cells on the map. One of an unknown kind or off the grid stays in the save, unseen.
    void addField();

    // Dragging the map

    void touchBegan(Vec2 point) { lasttouch = firsttouch = point; }
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point) { lasttouch = point; }
    /// Whether the touch is still within `limit` of where it came down.
    bool checkPress(Vec2 point, float limit) const { return (point - firsttouch).length() <= limit; }

    // Dragging the ghost. Each is true when the touch belongs to the ghost, and not to the map.

    bool touchBeganMove(Vec2 point);
    bool touchMovedMove(Vec2 point);
    bool touchEndedMove();

    // Taps. The first cell of the list whose picture's rectangle holds the point becomes `houseselect`.
    // Nothing is hit while a new building is being placed, and no lock in edit mode.

    bool checkHousePress(Vec2 point) { return selectFrom(houselist, point); }
    bool checkRuongPress(Vec2 point) { return selectFrom(ruonglist, point); }
    bool checkLockPress(Vec2 point) { return !isedit && selectFrom(locklist, point); }
    bool checkTrangtriPress(Vec2 point) { return selectFrom(trangtrilist, point); }
    /// `houseselect`, for what acts on it. Only a tap that hit a cell leads there, so throws when there is none.
    HouseObject& selected() const;

    // Placing a new building

    /// Shows the ghost of that kind, which must exist (or it throws), at a canvas point.
    void addBuild(int kind, Vec2 point);
    /// Mirrors the ghost, whether it is of a new building or a lifted one.
    void flipBuild();
    /// Builds, pays and saves; or says that the ghost does not fit.
    void okBuild();
    void removeBuild();

    // Moving a building

    /// Puts back any cell that is lifted and lifts this one; or says that it cannot be moved.
    void addEdit(HouseObject& cell);
    /// Puts the lifted cell down and saves; or says that the ghost does not fit.
    void okEdit();
    void removeEdit();
    /// Destroys the lifted cell, with no refund.
    void destroyEdit();

    // Fields ("ruong"), locks, the pet and effects

    /// The field's place in `ruonglist` if it is the next to be opened, and 0 otherwise.
    int checkRuongOpen(const HouseObject& plot) const;
    void openRuongOpen(HouseObject& plot);
    void openLockOpen(HouseObject& lock);
    /// Plants ("trong") that good.
    void addTrong(HouseObject& plot, int goodId);
    /// Shows that pet in place of any other.
    void addPet(int petid);
    /// Plays the effect once over the cell that stands at that point of the map.
    void addSkill(Effect effect, Vec2 point);

    /// What scrolls and zooms.
    Node* root = nullptr;

    bool isbuild = false;  ///< A new building is being placed.
    bool isedit = false;   ///< Edit mode is on. The town switches it.
    bool ismove = false;   ///< A cell is lifted.
    /// The cell that was last tapped, for as long as it exists.
    HouseObject* houseselect = nullptr;

    // The cells on the map, in the order of `PlayerClass::tiles`, which owns them.
    Cells houselist;     ///< Buildings.
    Cells ruonglist;     ///< Fields.
    Cells locklist;      ///< Locks.
    Cells trangtrilist;  ///< Decorations.

private:
    /// The tile ids that the map writes. Any but `Free` blocks.
    enum Ground { Free = 1, Occupied = 2 };

    Vec2 toMapPoint(Vec2 canvasPoint) const;
    bool selectFrom(const Cells& cells, Vec2 point);

    /// Every cell on the map has a kind: `addField` leaves out those that have none, and a new building takes one
    /// that `addBuild` was given. Throws otherwise.
    HouseObjectOpen& kindOf(const HouseObject& cell) const;
    /// Null for a type that answers no taps.
    Cells* listOf(const HouseObject& cell);
    void addCell(HouseObject& cell);
    void removeCell(HouseObject& cell);
    void restoreCrop(HouseObject& plot) const;

    /// Stands the cell on its tiles, which are then occupied.
    void disableField(HouseObject& cell);
    /// Frees the cell's tiles.
    void enableField(const HouseObject& cell);
    void markFootprint(const HouseObject& cell, Ground ground);
    void setTileField(Ground ground, Tile tile);

    void addGhost(HouseObjectOpen& kind, bool isMirrored);
    void addBuildTile(int upLeft, int upRight);
    void removeGhost();
    /// Where the ghost goes when it is held by its middle at that point of the map. Checks that place, too.
    Vec2 getLocationTile(Vec2 mapPoint);
    Vec2 aimGhostAt(Tile base);
    void checkBuikdTile(Tile base);
    void checkBuikdTile2(Sprite& square, Tile tile);
    bool ghostFits();
    void putDown(HouseObject& cell);
    static void effDisplay(Node& node);

    Cells::const_iterator firstClosedField() const;
    void setRuongOpen();
    static void onMovementEventSkill(Figure& effect, engine::MovementEvent event, std::string_view movementName);

    PlayerClass* player = nullptr;
    ActionDelegate* delegate = nullptr;

    engine::TileMap* tilemap = nullptr;
    engine::TileLayer* layer = nullptr;
    Figure* pet = nullptr;

    // The root's position stays strictly between these.
    float minx = 0;
    float maxx = 0;
    float miny = 0;
    float maxy = 0;
    Vec2 firsttouch;
    Vec2 lasttouch;

    Sprite* housebuild = nullptr;          ///< The ghost: the picture that is being placed or moved.
    HouseObjectOpen* houseopen = nullptr;  ///< Its kind.
    HouseObject* houseedit = nullptr;      ///< The cell that it stands for, when that was lifted.
    std::vector<Sprite*> squares;          ///< Its green or red squares, in the order of its footprint.
    bool isdrag = false;                   ///< A finger holds it.
};

}  // namespace velkandrum
