/*
 * Builds levels from small plans and checks the objects, bodies and numbers that come out, then
 * that the builder leaves nothing behind. A plan names groups of objects, each with a place,
 * properties and sometimes a size. Random draws are scripted before a level opens, since angles,
 * directions and speeds are drawn while it is built. Sizes are compared in pixels, although the
 * physics world counts in metres.
 */
#include "adventure/level/Metres.h"
#include "core/FrameNames.h"
#include "tests/adventure/level/LevelTest.h"

namespace velkandrum {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using LevelBuilding = LevelTest;

/// The upper right corner of a box, from its centre, in pixels.
Vec2 halfSizeOf(b2Body& body) {
    // Box2D lists a box's corners counter-clockwise from the lower left, so index 2 is the upper
    // right. The reference cast throws if the body's first shape is not a polygon.
    return toPixels(dynamic_cast<b2PolygonShape&>(*body.GetFixtureList()->GetShape()).m_vertices[2]);
}

TEST_F(LevelBuilding, MakesWhatAllNineGroupsDescribe) {
    open();
    EXPECT_EQ((std::array{level().minx, level().maxx, level().camx, level().miny, level().maxy}),
              (std::array{0, 800, 800, 240, 240}));
    EXPECT_THAT(level().flag->position(), IsNear(1330, groundHeight));
    EXPECT_THAT(level().castle->position(), IsNear(1490, groundHeight));
    EXPECT_THAT(level().xoays, SizeIs(1));
    EXPECT_THAT(level().moves, SizeIs(2));
    EXPECT_THAT(level().xus, SizeIs(3));
    EXPECT_THAT(level().monters, SizeIs(2));
    EXPECT_EQ(level().world->GetBodyCount(), 7) << "two of ground, two platforms, two blocks and the hero";

    // Blocks are looked up by a number, not by their position in a list.
    MapCubeObject& block = *level().cubes.at(1);
    EXPECT_EQ(block.frameName(), "mapcube1_2.png");
    EXPECT_EQ(block.itid, PowerUp::Fireballs);
    EXPECT_EQ(block.count, 3);
    // The way back from a body to its object has to work too.
    EXPECT_EQ(level().objectOf(*block.body), &block);
    EXPECT_THAT(halfSizeOf(*block.body), IsNear(30, 30));

    EXPECT_THAT(hero().position(), IsNear(100, 160));
    EXPECT_EQ(level().doors[0]->frameName(), frames::closedDoor);
    EXPECT_EQ(level().doors[1]->frameName(), frames::openDoor);
}

TEST_F(LevelBuilding, GroundIsAStaticBoxInMetresThatBelongsToNoObject) {
    open({{"Physic", {{{0, 0}, {}, {3200, 64}}}}});
    // The plan has no other group, so the first body in the list is the ground.
    b2Body& ground = *level().world->GetBodyList();
    EXPECT_EQ(ground.GetType(), b2_staticBody);
    // A metre is 32 pixels. The box is 3200 by 64 pixels with its lower left corner at the origin,
    // so its centre is at 1600 / 32 = 50 and 32 / 32 = 1.
    EXPECT_EQ(ground.GetPosition(), b2Vec2(50, 1));
    EXPECT_THAT(halfSizeOf(ground), IsNear(1600, 32));
    EXPECT_EQ(level().objectOf(ground), nullptr);
}

TEST_F(LevelBuilding, APictureBehindTheMapSetsTheBounds) {
    // Declared before the builder, the stage is destroyed after it.
    const auto stage = create<Node>();
    MapClassPlay builder;
    builder.iniMap(*stage, "bgmask.png", writeLevel(game.outside.scratchAssets, sampleLevel()), true);
    builder.physicWorld();
    EXPECT_EQ(builder.mapbg->parent(), stage.get());
    EXPECT_EQ(builder.maxx, 400);
    EXPECT_EQ(builder.minx, 400);
}

TEST_F(LevelBuilding, BarsStartAtADrawnAngleAndTurnTheirOwnWay) {
    // The draws are parts of a full turn: 0.5 starts the first bar at 180 degrees and 0.25 the
    // second at 90.
    game.outside.random.script({0.5F, 0.25F});
    open({{"ObjectXoay", {{{100, 100}, {{"mid", 2}, {"type", 1}}}, {{300, 100}}}}});
    // In this time a bar turns by half a circle, 75 degrees a second. The first, of type 1, turns
    // back to 0 and the second on to 270; the tolerance covers the length of a frame.
    game.wait(2.4F);
    EXPECT_NEAR(level().xoays[0]->rotation(), 180 - 180, 2);
    EXPECT_NEAR(level().xoays[1]->rotation(), 90 + 180, 2);
    EXPECT_EQ(level().xoays[1]->frameName(), "mapxoay0.png");
}

TEST_F(LevelBuilding, PlatformsDrawADirectionAndThenASpeedForEachAxisWithARange) {
    // Two draws for each axis with a range: two axes for the first platform, one for the second,
    // none for the third. As directions, 0.5 and 0.75 give a negative sign and 0.25 a positive
    // one.
    game.outside.random.script({0.5F, 0.25F, 0.75F, 0.4F, 0.25F, 0.9F});
    open({{"ObjectMove",
           {{{100, 100}, {{"mid", 1}, {"movex", 9}, {"movey", 9}}},
            {{400, 100}, {{"mid", 2}, {"movey", 9}}},
            {{700, 100}, {{"mid", 3}}}}}});
    const std::array<Vec2, 3> speeds{{{-1.25, -0.75}, {0, 1.75}, {0, 0}}};
    // The first two kinds have fixed boxes, while the third takes half the size of its picture.
    const std::array<Vec2, 3> halves{{{70, 10}, {40, 10}, create<Sprite>("mapmove3.png")->contentSize().center()}};
    for (std::size_t index = 0; index < speeds.size(); ++index) {
        const MapMoveObject& platform = *level().moves.at(index);
        EXPECT_EQ(Vec2(platform.speedx, platform.speedy), speeds[index]);
        EXPECT_EQ(halfSizeOf(*platform.body), halves[index]);
        EXPECT_EQ(platform.body->GetMass(), 1);
    }
    EXPECT_EQ(game.outside.random.remaining(), 0);
}

TEST_F(LevelBuilding, MonstersAreFrozenScaledByKindAndMirroredWhenTheySetOffToTheRight) {
    // One draw a monster, even with two ranges: 0.5 sends the second one left and down together,
    // while 0.1 sends the others right or up.
    game.outside.random.script({0.1F, 0.5F, 0.1F});
    open({{"ObjectMonter",
           {{{100, 100}, {{"mid", 4}, {"movex", 9}}},
            {{200, 100}, {{"mid", 5}, {"movex", 9}, {"movey", 9}}},
            {{300, 100}, {{"mid", 1}, {"movey", 9}}}}}});
    const std::array<Vec2, 3> speeds{{{0.7F, 0}, {-0.7F, -0.7F}, {0, 0.7F}}};
    // The minus sign is the mirroring. The third monster also has a positive speed, but upwards,
    // so it is not mirrored.
    const std::array scales{-0.6F, 1.0F, 0.6F};
    for (std::size_t index = 0; index < speeds.size(); ++index) {
        const MapMonterObject& monster = *level().monters.at(index);
        EXPECT_EQ(Vec2(monster.speedx, monster.speedy), speeds[index]);
        EXPECT_EQ(monster.animation->scaleX(), scales[index]);
        EXPECT_FALSE(monster.animation->isPlaying());
    }
}

TEST_F(LevelBuilding, HitPointsFollowTheKindAndABossesTheStage) {
    struct Case {
        int kind, stage, selectvalue, hp;
    };
    // The stage matters for kinds 5 and 6. Kind 5 at stage 25 gets 35, but 10 when `selectvalue`
    // is 1.
    for (const Case each : std::initializer_list<Case>{
             {0, 9, 0, 1}, {2, 9, 0, 2}, {4, 9, 0, 3}, {5, 25, 0, 35}, {6, 51, 0, 60}, {5, 25, 1, 10}, {7, 9, 0, 1}}) {
        // Both fields are read while the level is built, so they must be set before `open`.
        game.player().selectid = each.stage;
        game.player().selectvalue = each.selectvalue;
        open({{"ObjectMonter", {{{100, 100}, {{"mid", each.kind}}}}}});
        EXPECT_EQ(level().monters.at(0)->hp, each.hp) << "kind " << each.kind;
    }
}

TEST_F(LevelBuilding, WithoutADoorThereIsNoHeroAndHisOperationsDoNothing) {
    // The group of doors may be absent or present but empty; both must come out the same.
    for (const LevelPlan& plan : {LevelPlan{}, LevelPlan{{"ObjectHero", {}}}}) {
        open(plan);
        level().heroMove(true, true);
        level().heroJump(true);
        level().updateCubeHero();
        level().changeHeroWithItem(PowerUp::Shield, 1);
        level().heroAnimation(MapClassPlay::Pose::Attack);
        level().addFire(1, {}, true);
        level().addFire(1, {}, false);
        level().heroDied();
        game.tapAt({730, 70});
        EXPECT_EQ(level().hero, nullptr);
        EXPECT_EQ(level().getDoorOk(), nullptr);
        // An item or a shot added by the calls above would show up here as a further child.
        EXPECT_THAT(level().mapbg->children(), SizeIs(1));
        EXPECT_THAT(level().herofires, IsEmpty());
    }
}

TEST_F(LevelBuilding, NoBodyOrActionOutlivesTheBuilder) {
    play();
    // Sets off as many kinds of objects and actions as possible, so that the builder goes away in
    // the middle of them.
    level().updateCube(*level().cubes.at(1));
    level().addItem(PowerUp::Growth, {300, 200});
    level().addFire(1, {300, 200}, true);
    level().addSkill(1, {300, 200});
    level().heroDied();

    scene->level.reset();
    // The objects are still in the scene without their builder. A body pointer left in one would
    // point into a physics world that is gone.
    const auto objects = game.findAll<LevelObject>();
    EXPECT_THAT(objects, SizeIs(15));
    for (const LevelObject* object : objects) {
        EXPECT_EQ(object->body, nullptr);
        EXPECT_FALSE(object->hasActions());
    }
    // Gives the scene time to run, in case something still refers to the builder.
    game.wait(2);
    EXPECT_TRUE(game.outside.log.contains("REMOVE LEVEL CLASS ALL"));
}

}  // namespace
}  // namespace velkandrum
