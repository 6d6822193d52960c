/*
 * Lets code that asks for a root run without the whole game. Texts are looked up in the player it
 * was given, while other requests are ignored or get a neutral answer, such as 0 or the point
 * unchanged. Only outside() passes on something live: whatever engine::services() returns.
 */
#pragma once

#include "core/GameplayDelegate.h"
#include "core/state/PlayerClass.h"
#include "engine/app/Engine.h"

namespace velkandrum {

/// A root that knows the texts and does nothing else.
class SilentRoot final : public GameplayDelegate {
public:
    explicit SilentRoot(const PlayerClass& player) : player(player) {}

    // The id serves as the index, and at() throws for one that the player has no text for, so the
    // texts must be loaded before they are asked for.
    const std::string& getText(Text id) const override { return player.texts.at(static_cast<std::size_t>(id)); }

    int getExp(int) const override { return 0; }
    const engine::Services& outside() const override { return engine::services(); }
    engine::Vec2 getPointScale(engine::Vec2 point) const override { return point; }
    void openSound(std::string_view) override {}
    void setHoGet(int, int, int, int) override {}
    void saveConfig(PlayerClass&) override {}
    void saveData(const std::vector<std::shared_ptr<CharObject>>&) override {}
    void saveHeroOpen() override {}
    void saveItemOpen() override {}
    void saveArchiOpen() override {}
    void saveHouseOpen() override {}
    void saveQuestOpen() override {}
    void saveFactoryOpen() override {}
    void saveAnimalOpen() override {}
    void saveTile() override {}
    void saveRank(const std::vector<std::shared_ptr<RankObject>>&) override {}
    void saveWorld(const std::vector<std::shared_ptr<WorldObject>>&) override {}
    // Locking this yields null, as for a root that is already gone.
    std::weak_ptr<GameplayDelegate> weakRoot() override { return {}; }
    void creditCharge(int) override {}
    void addModel(Model, int) override {}
    void removeModel(Model, bool, bool) override {}
    void sendModel(int) override {}
    int checkArchi(int) override { return 0; }
    void openMessage(std::string_view) override {}
    void displayLucchien(int, int) override {}

private:
    // Not a copy: the player has to outlive this root.
    const PlayerClass& player;
};

}  // namespace velkandrum
