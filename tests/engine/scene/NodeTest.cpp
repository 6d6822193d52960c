/*
 * Checks how nodes are placed and ordered, and how actions and timers behave as time passes or
 * nodes come and go. Most tests run actions that log a note, let time pass with one exact step or
 * a wait, and compare the log. Several rest on a removed node living on until the end of the
 * frame, and on unused time passing from one action to the next.
 */
#include "tests/engine/SceneFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using namespace action;
using Nodes = SceneFixture;

TEST_F(Nodes, ALayerScalesAboutItsCentreAndASpriteTurnsClockwiseAboutItsAnchor) {
    Layer& layer = scene.addChild(create<Layer>());
    layer.setScale(2);
    EXPECT_EQ(layer.toWindow({200, 150}), Vec2(200, 150));
    EXPECT_EQ(layer.boundingBox(), (Rect{{-200, -150}, {800, 600}}));

    Sprite& sprite = layer.addChild(create<Sprite>("halves"));
    // Doubling about the centre puts the anchor at window (220, 150). The point (40, 10) is 20 to
    // the right of the anchor; turned clockwise it is 20 below, doubled 40, hence (220, 110).
    sprite.setPosition({210, 150});
    sprite.setRotation(90);
    EXPECT_NEAR((sprite.toWindow({40, 10}) - Vec2(220, 110)).length(), 0, 0.01);
    EXPECT_NEAR((sprite.fromWindow({220, 110}) - Vec2(40, 10)).length(), 0, 0.01);

    // At scale 0 there is no way back from window to node coordinates, so the answer must be no
    // rather than a division by zero.
    layer.setScale(0);
    EXPECT_FALSE(sprite.containsWindowPoint({200, 150}));
}

TEST_F(Nodes, ChildrenStandByZAndEqualZKeepsTheOrderOfAdding) {
    const Node* const first = &scene.addChild(create<Node>(), 0, 1);
    const Node* const behind = &scene.addChild(create<Node>(), -1, 2);
    const Node* const second = &scene.addChild(create<Node>(), 0, 3);
    EXPECT_THAT(scene.children(),
                ElementsAre(testing::Pointer(behind), testing::Pointer(first), testing::Pointer(second)));
    EXPECT_EQ(scene.childByTag<Sprite>(1), nullptr);
}

TEST_F(Nodes, AnActionMayRemoveItsAncestorWhichLivesUntilTheFrameEnds) {
    Node& dialog = addListener(scene, "dialog");
    Node& panel = addListener(dialog, "panel");
    const std::weak_ptr<Node> watched = panel.weak_from_this();
    const auto close = [&] {
        // The action runs on a child of what it removes. The next line still uses the dialog,
        // which works because removed nodes are freed when the frame ends.
        dialog.removeFromParent();
        dialog.removeAllChildren();
        events.emplace_back(watched.expired() ? "freed" : "alive");
    };
    panel.run(sequence(call(close), note("next step")));
    panel.run(note("other action"));
    panel.schedule(0, [&] { events.emplace_back("timer"); });

    engine.step(1);
    // The panel is told of its removal once, although its parent is then emptied too. Its later
    // step, other action and timer no longer run.
    EXPECT_THAT(events, ElementsAre("panel removed", "dialog removed", "alive"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(Nodes, ARemovedNodeWorksWhenAddedAgain) {
    const auto node = create<Listener>(events, "row");
    scene.addChild(node).run(note("stopped"));
    node->removeFromParent();
    // Run while the node is outside a scene, this action waits until the node is added again; the
    // earlier one was dropped by the removal.
    node->run(note("waited"));
    wait(1);
    EXPECT_THAT(events, ElementsAre("row removed"));

    scene.addChild(node);
    wait(1);
    node->removeFromParent();
    EXPECT_THAT(events, ElementsAre("row removed", "waited", "row removed"));
}

TEST_F(Nodes, LeftOverTimeCarriesThroughSequencesAndRepeats) {
    scene.run(sequence(repeat(moveBy(0.25F, {10, 0}), 2), spawn(scaleTo(1, 3), fadeTo(0.5F, 0)), note("done")));
    // The two moves use 0.5 of the second. The spawn gets the rest: the scaling is half way from 1
    // to 3, the fade is finished, and the sequence has 0.5 to go.
    engine.step(1);
    EXPECT_EQ(scene.position(), Vec2(20, 0));
    EXPECT_EQ(scene.scale(), 2);
    EXPECT_EQ(scene.opacity(), 0);
    EXPECT_TRUE(engine.hasActions());

    wait(0.5F);
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_FALSE(engine.hasActions());
}

TEST_F(Nodes, StoppingAllActionsSparesTimers) {
    int ticks = 0;
    scene.schedule(0.5F, [&] { ++ticks; });
    scene.run(repeatForever(rotateBy(1, 90)));
    scene.run(sequence(moveTo(2, {8, 0}), call([&] { scene.stopAllActions(); }), note("too late")));
    engine.step(1);
    wait(2);
    // The move ends after 2 of the 3 seconds and stops the rotation at 2 * 90 degrees. The timer
    // runs on: 3 / 0.5 = 6 ticks.
    EXPECT_EQ(scene.rotation(), 180);
    EXPECT_EQ(scene.x(), 8);
    EXPECT_EQ(ticks, 6);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Nodes, WhatTakesNoTimeRunsOnceAFrameAndWhatACallBackStartsWaitsForTheNext) {
    // An endless repeat of something that uses no time would never leave the frame if it ran until
    // the time was used up.
    scene.run(repeatForever(note("round")));
    scene.scheduleOnce(0, [&] { scene.run(note("started")); });
    engine.step(1);
    EXPECT_THAT(events, ElementsAre("round"));
    engine.step(1);
    EXPECT_THAT(events, ElementsAre("round", "round", "started"));
}

TEST_F(Nodes, AnAnimationShowsEachFrameInTurnAndKeepsTheLast) {
    Sprite& sprite = scene.addChild(create<Sprite>());
    sprite.run(animate({"red", "green", "blue"}, 1));
    // The times add up to 0.5, 1.5 and 10.5: inside the first picture's second, inside the
    // second's, and long after the end.
    for (const float seconds : {0.5F, 1.0F, 9.0F}) {
        engine.step(seconds);
        events.emplace_back(sprite.frameName());
    }
    EXPECT_THAT(events, ElementsAre("red", "green", "blue"));
}

}  // namespace
}  // namespace engine
