/*
 * Checks what a level's objects do once they are added, hit or used up: power-ups, fireballs,
 * blocks, monsters, coins and effects. The tests call the level's methods directly instead of
 * waiting for collisions, then compare its lists, the number of physics bodies and the number of
 * map nodes with the counts taken before. An object has to leave all of these places, which is why
 * several tests count more than one of them.
 */
#include "core/FrameNames.h"
#include "tests/adventure/level/LevelTest.h"

namespace velkandrum {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class LevelObjects : public LevelTest {
protected:
    LevelObjects() { play(); }

    int bodies() const { return level().world->GetBodyCount(); }
    std::size_t nodes() const { return level().mapbg->children().size(); }
};

TEST_F(LevelObjects, GrowthBouncesOffToTheRightAndTheOtherPowerUpsStay) {
    level().addItem(PowerUp::Growth, {300, 200});
    level().addItem(PowerUp::Fireballs, {300, 200});
    const MapItemObject& growth = *level().items[0];
    const MapItemObject& fireballs = *level().items[1];
    // Both are added at a height of 200 and come out 30 higher; the one that stays starts at scale
    // 0 and has grown by the later checks.
    EXPECT_THAT(growth.position(), IsNear(300, 230));
    EXPECT_EQ(fireballs.scale(), 0);

    game.wait(1.6F);
    EXPECT_NEAR(growth.x(), 342.5, 1);
    EXPECT_GT(growth.y(), groundHeight);
    EXPECT_EQ(fireballs.body, nullptr);
    EXPECT_FLOAT_EQ(fireballs.boundingBox().bottom(), 230);
    EXPECT_EQ(fireballs.opacity(), 255);
    EXPECT_EQ(fireballs.frameName(), "mapitem2_3.png");
}

TEST_F(LevelObjects, TheHerosFireballLeavesDownwardsTheWayHeFaces) {
    level().addFire(1, {300, 300}, true);
    level().heroMove(true, true);
    level().addFire(1, {300, 300}, true);
    // The shot starts 19.7 to the side and 13.8 below the given point, mirrored once he has turned
    // left.
    EXPECT_THAT(level().herofires[0]->position(), IsNear(319.7, 286.2));
    EXPECT_THAT(level().herofires[1]->position(), IsNear(280.3, 286.2));
    const MapFireObject& fire = *level().herofires[1];
    // Velocity times mass is the momentum, which does not depend on how heavy the body is. Its
    // slope, 4.59 to 6.55, is that of the starting offset.
    EXPECT_THAT(velocityOf(fire) * fire.body->GetMass(), IsNear(-6.55, -4.59));
}

TEST_F(LevelObjects, AMonstersFireballFliesAtTheHeroUnlessItIsOfTheDroppingKind) {
    struct Case {
        int kind;
        Vec2 fromHero, speed;
    };
    // The aimed speed has length 5: from (400, 300) the hero is 500 away, which gives (-4, -3).
    // Kind 3 drops straight down from that same place.
    for (const Case each : std::initializer_list<Case>{
             {1, {0, 200}, {0, -5}}, {2, {400, 300}, {-4, -3}}, {2, {-30, -40}, {3, 4}}, {3, {400, 300}, {0, -5}}}) {
        const Vec2 origin = hero().position() + each.fromHero;
        level().addFire(each.kind, origin, false);
        const MapFireObject& fire = *level().monterfires.back();
        EXPECT_THAT(fire.speed - each.speed, IsNear(0, 0));
        // The fireball is already three steps along its path when added, so one with speed (-4,
        // -3) starts (-12, -9) from its origin.
        EXPECT_THAT(fire.position() - origin - each.speed * 3, IsNear(0, 0));
        EXPECT_EQ(fire.body, nullptr);
    }
}

TEST_F(LevelObjects, ABrickBreaksAndAnyOtherBlockStaysEmptyAndSolid) {
    const int bodiesBefore = bodies();
    // A copy, because updateCube takes blocks out of the level's own list, which would upset a
    // loop over it.
    const auto blocks = level().cubes;
    // The second round hits blocks that are already broken or emptied, and must change nothing
    // more.
    for (int times = 0; times < 2; ++times) {
        for (const auto& block : blocks) level().updateCube(*block);
    }
    EXPECT_THAT(level().cubes, IsEmpty());
    // Only the brick, blocks[0], gives up its body; the others leave the list but still carry the
    // hero.
    EXPECT_EQ(bodies(), bodiesBefore - 1);
    EXPECT_FALSE(blocks[0]->isInScene());
    EXPECT_NE(blocks[1]->body, nullptr);
    EXPECT_TRUE(game.showsPicture(frames::emptiedBlock));
}

TEST_F(LevelObjects, ConsumingTwicePaysAndDestroysOnlyOnce) {
    const int bodiesBefore = bodies();
    const std::size_t nodesBefore = nodes();
    level().addItem(PowerUp::Growth, {300, 200});
    level().addItem(PowerUp::Shield, {300, 200});
    level().addFire(1, {300, 200}, true);
    level().addFire(1, {300, 200}, false);
    const auto items = level().items;
    MapFireObject& ownFire = *level().herofires[0];
    MapFireObject& hostileFire = *level().monterfires[0];
    MapMonterObject& boss = *level().monters[1];
    MapXuObject& coin = *level().xus[0];

    // The second round stands for a contact reported twice: gold and experience must stay at one
    // payment.
    for (int times = 0; times < 2; ++times) {
        for (const auto& item : items) level().updateItem(*item);
        level().updateFire(ownFire, true);
        level().updateFire(hostileFire, false);
        level().updateMonter(boss);
        level().updateXu(coin);
    }
    EXPECT_EQ(game.player().playgold, 15);
    EXPECT_EQ(game.player().playexp, 75);
    EXPECT_EQ(bodies(), bodiesBefore);
    // The two items and two fireballs added here are gone again, and so are the boss and the coin,
    // which were there before: hence two fewer.
    EXPECT_EQ(nodes(), nodesBefore - 2);
    EXPECT_THAT(level().monters, SizeIs(1));
    EXPECT_EQ(level().items.size() + level().herofires.size() + level().monterfires.size(), 0);
}

TEST_F(LevelObjects, EveryEffectPlaysAndRemovesItself) {
    const std::size_t nodesBefore = nodes();
    for (const int kind : {1, 2, 3, 4, 9}) level().addSkill(kind, {300, 200});
    EXPECT_EQ(game.find<Figure>()->name(), "ui_dachenggong");
    for (const int kind : {1, 2, 3}) level().addSkill2(kind, {300, 200});
    // Five effects from addSkill and three from addSkill2 make eight nodes, which must all have
    // gone by the end.
    EXPECT_EQ(nodes(), nodesBefore + 8);

    game.wait(0.25F);
    EXPECT_NEAR(level().mapbg->children().back()->y(), 250, 4) << "the coin, half-way up";
    game.wait(2);
    EXPECT_EQ(nodes(), nodesBefore);
}

TEST_F(LevelObjects, FramesShownOnceEndInTheCallBack) {
    Sprite& sprite = *level().castle;
    const Sprite* ended = nullptr;
    MapClassPlay::playerRun("mapitem1_", 2, sprite, false, [&](Sprite& each) { ended = &each; });
    // At 0.4 s the second and last frame is up but still has time to run, so the callback may not
    // have come yet.
    game.wait(0.4F);
    EXPECT_EQ(sprite.frameName(), "mapitem1_2.png");
    EXPECT_EQ(ended, nullptr);
    game.wait(0.2F);
    EXPECT_EQ(ended, &sprite);
}

}  // namespace
}  // namespace velkandrum
