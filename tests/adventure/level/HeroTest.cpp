/*
 * Drives a running level through touches on its on-screen buttons and checks where the hero goes,
 * what he wears and which commands the scene reports. The fixture opens the sample level and lets
 * him settle, so tests start with him at rest. Touches go through the engine, while power-ups,
 * bumps and deaths are called straight on the level. Game time moves on only in the waits, so what
 * is checked right after a touch is its immediate effect.
 */
#include "engine/app/Engine.h"
#include "tests/adventure/level/LevelTest.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr Vec2 leftButton{70, 55};
constexpr Vec2 rightButton{170, 55};
constexpr Vec2 jumpButton{730, 70};
constexpr Vec2 fireButton{630, 110};
constexpr float standingHeight = groundHeight + 10;

class LevelHero : public LevelTest {
protected:
    LevelHero() { play(); }

    void hold(int finger, Vec2 button) { game.engine().touchBegan(finger, button); }
    // The finger is let go in mid-screen, away from the four buttons, so a release has to be
    // matched by finger and not by place.
    void lift(int finger) { game.engine().touchEnded(finger, {400, 240}); }

    void press(Vec2 button) {
        // Finger 9 is used by no test for steering, so a press can come while finger 1 or 2 holds
        // a direction.
        hold(9, button);
        lift(9);
    }

    std::vector<PlayCode> commands() const {
        std::vector<PlayCode> codes;
        for (const auto& report : scene->reports) codes.push_back(report.first);
        return codes;
    }

    std::vector<std::string_view> figuresOnHero() const {
        std::vector<std::string_view> names;
        for (const Figure* figure : game.findAll<Figure>(&hero())) names.push_back(figure->name());
        return names;
    }
};

TEST_F(LevelHero, StandsOnTheGroundWalksWhileAButtonIsHeldAndTakesCoins) {
    EXPECT_NEAR(hero().y(), standingHeight, 0.5);

    hold(1, rightButton);
    game.wait(1);
    // He starts at 100 and walks at 5 m/s; with 32 points to the metre that is 160 points in a
    // second.
    EXPECT_NEAR(hero().x(), 100 + 160, 1);
    EXPECT_EQ(hero().animation->movementName(), "walk");
    EXPECT_TRUE(game.shows("2"));

    lift(1);
    game.wait(1);
    EXPECT_NEAR(hero().x(), 260, 1);
    EXPECT_EQ(hero().animation->movementName(), "daiji");

    hold(1, leftButton);
    game.wait(0.5F);
    EXPECT_NEAR(hero().x(), 180, 1);
    EXPECT_EQ(hero().animation->scaleX(), -0.6F);
}

TEST_F(LevelHero, TheSecondFingerTakesOverTheSteering) {
    hold(1, leftButton);
    hold(2, rightButton);
    // Finger 2 already steers, so lifting finger 1 must not stop him: one Stop is reported, at the
    // last lift.
    lift(1);
    EXPECT_THAT(velocityOf(hero()), IsNear(5, 0));
    lift(2);
    EXPECT_THAT(commands(), ElementsAre(PlayCode::MoveLeft, PlayCode::MoveRight, PlayCode::Stop));
}

TEST_F(LevelHero, JumpsOnceAndLandsWhereHeStood) {
    press(jumpButton);
    EXPECT_THAT(velocityOf(hero()), IsNear(0, 28));
    // Slowing from 28 m/s he averages 14, so about 0.46 s takes him 6.4 m, or 206 points, up: the
    // wait ends near the top.
    game.wait(0.47F);
    EXPECT_NEAR(hero().y() - standingHeight, 206, 3);
    EXPECT_FALSE(hero().animation->isPlaying());

    // In mid-air neither the button nor a direct call may start or report a second jump.
    press(jumpButton);
    level().heroJump(true);
    EXPECT_THAT(commands(), ElementsAre(PlayCode::Jump));
    game.wait(0.6F);
    EXPECT_FALSE(hero().isjump);
    EXPECT_NEAR(hero().y(), standingHeight, 0.5);
}

TEST_F(LevelHero, ARunUpCarriesFurtherUntilTheLanding) {
    hold(1, rightButton);
    press(jumpButton);
    // A jump from a walk raises the sideways speed from 5 to 6, and the landing brings it back to
    // 5 if the button is still held.
    EXPECT_THAT(velocityOf(hero()), IsNear(6, 28));
    game.wait(1.05F);
    EXPECT_THAT(velocityOf(hero()), IsNear(5, 0));

    lift(1);
    hold(1, leftButton);
    press(jumpButton);
    // Lifting the finger in the air leaves him at -6; only the landing stops him.
    lift(1);
    game.wait(0.5F);
    EXPECT_FLOAT_EQ(velocityOf(hero()).x, -6);
    game.wait(0.55F);
    EXPECT_THAT(velocityOf(hero()), IsNear(0, 0));
}

TEST_F(LevelHero, ABigHeroJumpsHigherAndABumpedBlockEndsTheRise) {
    hold(1, leftButton);
    level().changeHeroWithItem(PowerUp::Growth);
    EXPECT_EQ(Vec2(hero().animation->scaleX(), hero().animation->scaleY()), Vec2(-0.9F, 0.9F));
    press(jumpButton);
    EXPECT_THAT(velocityOf(hero()), IsNear(-6, 31));

    // Called directly in place of a collision: the rise is cut to 0 and the sideways speed stays.
    level().updateCubeHero();
    EXPECT_THAT(velocityOf(hero()), IsNear(-6, 0));
    EXPECT_TRUE(hero().ishitcube);
}

TEST_F(LevelHero, FiresOnlyWithFireballsAndTheyBounceAlongTheGround) {
    press(fireButton);
    EXPECT_THAT(commands(), SizeIs(0));

    level().changeHeroWithItem(PowerUp::Fireballs, 3);
    // The second helping adds shots but no second buff figure: 3 + 3 makes six, and one shot
    // leaves the five shown below.
    level().changeHeroWithItem(PowerUp::Fireballs, 3);
    EXPECT_THAT(figuresOnHero(), ElementsAre("H_50002", "buff_23"));
    press(fireButton);
    game.wait(0.5F);
    EXPECT_TRUE(game.shows("5"));
    EXPECT_GT(level().herofires.at(0)->x(), 400);
    EXPECT_GT(level().herofires.at(0)->y(), groundHeight);
}

TEST_F(LevelHero, FallsIntoThePitAndComesBackAtTheLastDoor) {
    hold(1, rightButton);
    // Stops at the frame of his death, since he comes back soon after; 600 frames, ten seconds,
    // bound the loop if he misses the pit.
    for (int frames = 0; frames < 600 && !hero().isdie; ++frames) game.wait(1.0F / 60);
    ASSERT_TRUE(hero().isdie);
    EXPECT_TRUE(game.shows("X2"));

    game.wait(2);
    EXPECT_FALSE(hero().isdie);
    EXPECT_NEAR(hero().x(), 860, 0.5);
    EXPECT_NEAR(hero().y(), standingHeight, 0.5);
    EXPECT_EQ(level().camx, 800 + 400 - 860);
}

TEST_F(LevelHero, DeathTakesEveryPowerUpAndTossesHimUpsideDown) {
    for (const PowerUp each : {PowerUp::Growth, PowerUp::Fireballs, PowerUp::Shield})
        level().changeHeroWithItem(each, 2);
    EXPECT_THAT(figuresOnHero(), UnorderedElementsAre("H_50002", "buff_23", "buff_10"));
    EXPECT_EQ(hero().shield, 2);

    level().heroDied();
    EXPECT_THAT(figuresOnHero(), ElementsAre("H_50002"));
    EXPECT_EQ((std::array<int, 3>{hero().isbig, hero().bullets, hero().shield}), (std::array{0, 0, 0}));
    game.wait(0.9F);
    EXPECT_EQ(hero().scaleY(), -1);
    EXPECT_NEAR(hero().y(), standingHeight + 100, 0.5);

    game.wait(0.55F);
    EXPECT_EQ(hero().scaleY(), 1);
    EXPECT_EQ(level().camx, level().maxx);
    EXPECT_EQ(game.find<Figure>()->name(), "ui_dachenggong");
    // Box2D does not move a sleeping body, gravity included, so he comes down only if he was
    // woken.
    game.wait(0.5F);
    EXPECT_NEAR(hero().y(), standingHeight, 0.5) << "his body was asleep, and must not hang in the doorway";
}

TEST_F(LevelHero, TiesBetweenDoorsGoToTheEarlier) {
    // The second number merely tells the doors apart. Before they are enabled the leftmost counts,
    // 100, and door 2 precedes 4; afterwards the rightmost counts, 900, and door 3 precedes 5.
    open({{"ObjectHero", {{{600, 1}}, {{100, 2}}, {{900, 3}}, {{100, 4}}, {{900, 5}}}}});
    EXPECT_EQ(level().getDoorOk()->y(), 2);
    for (const auto& door : level().doors) door->enable();
    EXPECT_EQ(level().getDoorOk()->y(), 3);
}

}  // namespace
}  // namespace velkandrum
