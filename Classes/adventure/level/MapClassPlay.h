#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "adventure/ActionPlayDelegate.h"
#include "adventure/level/MapCubeObject.h"
#include "adventure/level/MapDoorObject.h"
#include "adventure/level/MapFireObject.h"
#include "adventure/level/MapHeroObject.h"
#include "adventure/level/MapItemObject.h"
#include "adventure/level/MapMonterObject.h"
#include "adventure/level/MapMoveObject.h"
#include "adventure/level/MapXoayObject.h"
#include "adventure/level/MapXuObject.h"
#include "engine/Forward.h"
#include "engine/figure/Figure.h"

namespace velkandrum {

class PlayerClass;

/// Builds one side-scrolling level and changes it at the play scene's word. Stepping the world, contacts and the
/// camera are the scene's, and it calls nothing here during a step. Points are level pixels in `mapbg`.
///
/// To build: `setDelegate` and `setPlayer`, `iniMap`, `physicWorld`, then the group readers.
class MapClassPlay {
public:
    /// What a hero's or a monster's figure can be told to do.
    enum class Pose { Stand = 0, Walk = 1, Attack = 2, Frozen = 3 };

    /// The `addSkill` kind that marks where the hero shows up.
    static constexpr int appearanceEffect = 5;

    MapClassPlay();
    MapClassPlay(const MapClassPlay&) = delete;
    MapClassPlay& operator=(const MapClassPlay&) = delete;
    /// Frees the world. `mapbg` stays in its parent, its objects still and without bodies.
    ~MapClassPlay();

    void setDelegate(ActionPlayDelegate& scene) { delegate = &scene; }
    void setPlayer(PlayerClass& state) { player = &state; }

    // The stage

    /// Makes `mapbg` of a picture alone.
    void iniMapImg(Node& parent, std::string_view frame);
    /// Lays the tile map on that picture, or without `withPicture` on an empty background of the map's size.
    void iniMap(Node& parent, std::string_view frame, std::string_view mapFile, bool withPicture);
    /// Makes the world and works out the bounds.
    void physicWorld();

    /// The object that a body of `world` belongs to; null for the ground and the walls.
    LevelObject* objectOf(b2Body& body) const;

    // The group readers. An absent group and an empty one make nothing.

    void addPhysic();
    void addFlag();
    /// The castle.
    void addCaster();
    void addXoay();
    void addMove();
    void addCube();
    void addXu();
    void addMonter();
    /// The doors, and the hero at the leftmost.
    void addHero();

    // The hero. In a level without one these do nothing.

    /// Starts walking, or without `move` stops.
    void heroMove(bool move, bool left);
    /// Takes off, or without `jump` lands.
    void heroJump(bool jump);
    /// The hero has bumped a block from below and stops rising.
    void updateCubeHero();
    /// `amount` counts fireballs or shield charges.
    void changeHeroWithItem(PowerUp change, int amount = 0);
    /// Takes every power-up away. The hero is back at `getDoorOk` 1.4 s later.
    void heroDied();
    /// The enabled door furthest right, the earliest of equals; null when there is none.
    MapDoorObject* getDoorOk() const;
    void heroAnimation(Pose pose) const;
    static void monterAnimation(MapMonterObject& monster, Pose pose);

    // Things that come and go. Consuming an object a second time does nothing.

    /// A power-up springs out of the block at `position`.
    void addItem(PowerUp kind, Vec2 position);
    /// The hero's fireball leaves downwards, the way he faces. A monster's flies at him; that of kind 3 drops.
    void addFire(int kind, Vec2 position, bool fromHero);

    /// A brick breaks; any other block is emptied and stays solid.
    void updateCube(MapCubeObject& cube);
    /// Adds the kill's reward to the level's gold and experience.
    void updateMonter(MapMonterObject& monster);
    void updateXu(MapXuObject& coin);
    void updateItem(MapItemObject& item);
    void updateFire(MapFireObject& fire, bool fromHero);

    // Effects. They remove themselves.

    /// A figure that plays once.
    void addSkill(int kind, Vec2 position) const;
    /// A picture that rises and fades: a block for kinds 1 and 2, else a coin.
    void addSkill2(int kind, Vec2 position) const;

    /// Stops the sprite's actions and shows the frames "<prefix>1.png" to "<prefix><count>.png" in turn: for ever, or
    /// once and followed by `onEnd`.
    static void playerRun(std::string_view prefix, int count, Sprite& sprite, bool loop,
                          std::function<void(Sprite&)> onEnd = {});
    /// A movement handler that starts the figure's first movement whenever one has completed.
    static void onMovementEvent(Figure& figure, engine::MovementEvent event, std::string_view movementName);

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    /// Between these the position of `mapbg` keeps the canvas inside the level.
    int minx = 0;
    int maxx = 0;
    int miny = 0;
    int maxy = 0;
    /// The x of `mapbg` for the place where the hero last showed up. It may lie below `minx`.
    int camx = 0;

    /// The parent of all that the level shows.
    std::shared_ptr<Sprite> mapbg;
    engine::TileMap* tiledmap = nullptr;
    std::unique_ptr<b2World> world;

    std::shared_ptr<MapHeroObject> hero;
    /// The last of each in the level file.
    Sprite* flag = nullptr;
    Sprite* castle = nullptr;

    // What has not been consumed, oldest first.
    List<MapCubeObject> cubes;
    List<MapXuObject> xus;
    List<MapMonterObject> monters;
    List<MapXoayObject> xoays;
    List<MapMoveObject> moves;
    List<MapDoorObject> doors;
    List<MapItemObject> items;
    List<MapFireObject> herofires;
    List<MapFireObject> monterfires;

private:
    /// The z orders on `mapbg`.
    enum Depth { Tiles = 0, Doors = 5, Actors = 10, Scenery = 300, Effects = 400, RisingCoin = 500, Flying = 600 };

    /// Makes an object that shows `frame` at `position`, on the map and at the end of `list`.
    template <class T>
    T& addObject(List<T>& list, std::string_view frame, Vec2 position, Depth depth) {
        T& object = mapbg->addChild(list.emplace_back(create<T>()), depth);
        object.setPro(frame);
        object.setPosition(position);
        return object;
    }

    std::span<const engine::MapObject> group(std::string_view name) const;
    Sprite& addLandmark(std::string_view frame, Vec2 position, Size size) const;
    Figure& addFigure(LevelObject& carrier, int kind, int id);
    void placeHero(Vec2 position);
    void fitHeroFigure() const;
    void heroDiedFinish();
    void addHeroFire(int kind, Vec2 position);
    void addMonterFire(int kind, Vec2 position);
    MapFireObject& launchFire(List<MapFireObject>& list, int kind, Vec2 position, Vec2 speed);

    PlayerClass* player = nullptr;
    ActionPlayDelegate* delegate = nullptr;
    /// Consumed but still solid. With these, every object that has a body is held here.
    List<MapCubeObject> emptiedCubes;
};

}  // namespace velkandrum
