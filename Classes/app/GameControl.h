#pragma once

#include <functional>
#include <optional>

#include "core/GameLayer.h"
#include "core/state/PlayerClass.h"
#include "core/storage/SaveFiles.h"

namespace velkandrum {

class city;

/// The root node. It stretches the canvas over the window, owns the game's state, switches the screens and saves.
class GameControl final : public GameLayer, public GameplayDelegate {
public:
    GameControl();

    PlayerClass& state() { return gameState; }
    /// The id last given to `addModel`, even if it opened nothing.
    Model model() const { return currentModel; }

    /// Runs `task` as soon as the saves have been read, which is usually at once.
    void whenLoaded(std::function<void()> task);

    /// The store has sold that pack ("rechage": recharge).
    void updateRechage(int code);
    /// A share (1) or an invitation (2) has been made.
    void updateFacebook(int value);

    /// Writes all that play in the town can have changed, and commits it with what else has been saved, at once.
    void saveTown();

    /// Shows the achievement's banner, in place of any other.
    void openArchi(int id);

    // A turning sign that the game is busy.
    void addLoading();
    void removeLoading(bool);

    int getExp(int level) const override;
    const engine::Services& outside() const override { return world; }
    const std::string& getText(Text id) const override;
    Vec2 getPointScale(Vec2 windowPoint) const override;
    void openSound(std::string_view file) override;
    void setHoGet(int goodId, int amount, int index, int count) override;

    void saveConfig(PlayerClass& settings) override { files.saveConfig(settings); }
    void saveData(const std::vector<std::shared_ptr<CharObject>>& characters) override { files.saveData(characters); }
    void saveHeroOpen() override { files.saveHeroOpen(); }
    void saveItemOpen() override { files.saveItemOpen(); }
    void saveArchiOpen() override { files.saveArchiOpen(); }
    void saveHouseOpen() override { files.saveHouseOpen(); }
    void saveQuestOpen() override { files.saveQuestOpen(); }
    void saveFactoryOpen() override { files.saveFactoryOpen(); }
    void saveAnimalOpen() override { files.saveAnimalOpen(); }
    void saveTile() override { files.saveTile(); }
    void saveRank(const std::vector<std::shared_ptr<RankObject>>& rows) override { files.saveRank(rows); }
    void saveWorld(const std::vector<std::shared_ptr<WorldObject>>& worlds) override { files.saveWorld(worlds); }

    void addModel(Model id, int argument) override;
    void removeModel(Model id, bool, bool) override { removeChildByTag(tagOf(id)); }
    void sendModel(int) override {}
    int checkArchi(int id) override;
    void openMessage(std::string_view text) override;
    void displayLucchien(int, int) override {}
    std::weak_ptr<GameplayDelegate> weakRoot() override {
        return std::shared_ptr<GameplayDelegate>(shared_from_this(), this);
    }
    void creditCharge(int value) override;

private:
    void init() override;
    void update(float seconds) override;
    void onRemoved() override;

    void addLoad();
    void addMenu();
    void addCityMain();
    template <class Screen>
    void addScreen(Model id);

    /// Null unless the town is the current screen.
    city* town() const;
    /// Where a child of the root stands to appear at that canvas point.
    Vec2 placeOf(Vec2 canvasPoint) const;

    void creditPack(int pack);
    void tellOfSaving(engine::WritableFolder::Outcome outcome);
    void runWaitingTasks();

    const engine::Services& world;
    PlayerClass gameState;
    SaveFiles files;
    Model currentModel = Model::Loading;
    float pointScaleX = 1;
    float pointScaleY = 1;
    std::vector<std::function<void()>> waitingTasks;
    /// The notice of the failures since the last save that worked, once told.
    std::optional<Text> toldFailure;
};

}  // namespace velkandrum
