#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "engine/Forward.h"
#include "engine/base/Geometry.h"

namespace velkandrum {

class CharObject;
class PlayerClass;
class RankObject;
class WorldObject;

/// The screens. A screen's id is also its tag in the root.
enum class Model : int { Loading = 0, Menu = 1, Town = 2, PlayLoading = 30, Play = 31 };

constexpr int tagOf(Model model) {
    return static_cast<int>(model);
}

/// The root, as a screen sees it. The root outlives every screen.
class GameplayDelegate {
public:
    /// The experience needed to leave `level`.
    virtual int getExp(int level) const = 0;
    /// Empty for an id outside the table. The text lasts until the language changes.
    virtual const std::string& getText(Text id) const = 0;
    /// A window point as a canvas point.
    virtual engine::Vec2 getPointScale(engine::Vec2 windowPoint) const = 0;
    /// Plays the effect once, unless effects are off.
    virtual void openSound(std::string_view file) = 0;
    /// Shows the pop-up for a good received ("ho"): number `index`, from 1, of a batch of `count`.
    virtual void setHoGet(int goodId, int amount, int index, int count) = 0;

    virtual void saveConfig(PlayerClass& settings) = 0;
    virtual void saveData(const std::vector<std::shared_ptr<CharObject>>& characters) = 0;
    virtual void saveHeroOpen() = 0;
    virtual void saveItemOpen() = 0;
    virtual void saveArchiOpen() = 0;
    virtual void saveHouseOpen() = 0;
    virtual void saveQuestOpen() = 0;
    virtual void saveFactoryOpen() = 0;
    virtual void saveAnimalOpen() = 0;
    virtual void saveTile() = 0;
    virtual void saveRank(const std::vector<std::shared_ptr<RankObject>>& rows) = 0;
    virtual void saveWorld(const std::vector<std::shared_ptr<WorldObject>>& worlds) = 0;

    /// Opens a screen. The caller then removes itself, so that no frame is without one.
    virtual void addModel(Model id, int argument) = 0;
    /// Removes that screen if it is there. The flags are not read.
    virtual void removeModel(Model id, bool, bool) = 0;
    virtual void sendModel(int) = 0;

    /// Marks the achievement reached, announces and saves it. Gives `id` if that happened now, and 0 otherwise.
    virtual int checkArchi(int id) = 0;
    /// Shows a toast for four seconds, in place of any other.
    virtual void openMessage(std::string_view text) = 0;
    virtual void displayLucchien(int, int) = 0;

    // Beyond the root's own operations, which keep their order.
    /// The clock, the random source, the network and the rest of the outside world.
    virtual const engine::Services& outside() const = 0;
    /// Lives as long as the root, for what may outlast every screen, such as an answer from the network.
    virtual std::weak_ptr<GameplayDelegate> weakRoot() = 0;
    /// Credits a card charge that the gateway confirmed after its form had gone, saves it and tells the player.
    virtual void creditCharge(int value) = 0;

protected:
    ~GameplayDelegate() = default;
};

}  // namespace velkandrum
