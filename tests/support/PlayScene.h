#pragma once

#include "adventure/level/ControlButtonPlay.h"
#include "adventure/level/ControlHeartPlay.h"
#include "adventure/level/ControlScorePlay.h"
#include "adventure/level/MapClassPlay.h"
#include "engine/scene/Layer.h"
#include "tests/support/Game.h"
#include "tests/support/LevelFile.h"

namespace velkandrum {

class OpenOver;
class OpenPause;

/// Stands in for the play scene, which the game lacks, with as few rules as it takes to play a level: the hero
/// lands, takes coins, enables doors and dies in pits. Nothing else moves of its own accord.
class PlayScene final : public engine::Layer, public ActionPlayDelegate {
public:
    /// Builds the level, and shows it in place of the start menu.
    static PlayScene& open(Game& game, const LevelPlan& plan = sampleLevel());

    explicit PlayScene(Game& game) : game(game) {}

    /// Holds the world still until the dialog reports.
    OpenPause& pause();
    /// Shows the result that the game's state holds. The dialog stays, whatever it reports.
    OpenOver& showResult();

    void actionPlayDelegate(PlayCode code, int value, int value2) override;
    std::shared_ptr<Figure> getAnimationDelegate(int kind, int id, float x, float y) override;
    const std::string& getText(Text id) const override { return game.text(id); }
    int getExp(int heroLevel) const override;
    const engine::Services& outside() const override;

    /// A test may end the level by resetting this.
    std::optional<MapClassPlay> level;
    ControlButtonPlay controls;
    ControlHeartPlay hearts;
    ControlScorePlay score;
    /// Every code received, with its second value.
    std::vector<std::pair<PlayCode, int>> reports;

private:
    void build(const std::string& mapFile);
    void update(float seconds) override;
    void stepWorld(float seconds);
    void applyRules(MapHeroObject& hero);
    void onTouchesBegan(std::span<const engine::Touch> touches) override;
    void onTouchesEnded(std::span<const engine::Touch> touches) override;

    Game& game;
    OpenPause* pauseDialog = nullptr;
};

}  // namespace velkandrum
