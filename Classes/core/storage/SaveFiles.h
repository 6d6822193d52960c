#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/state/PlayerClass.h"
#include "core/storage/SaveKind.h"
#include "engine/system/Assets.h"
#include "engine/system/WritableFolder.h"

namespace velkandrum {

class Table;

/// Carries the game's state to and from the save files. It keeps nothing of its own, so anyone may make one.
/// A file that is missing or damaged is made again from its asset; a damaged one is kept under another name.
class SaveFiles {
public:
    SaveFiles(const engine::Assets& assets, engine::WritableFolder& folder, PlayerClass& player);

    // The start reads in this order, with `LoadClass` before the tiles and `RankClass` after them.
    // Each throws an `engine::Error` when its file cannot be opened, is needed from an asset that is missing, or
    // cannot be read for want of memory.
    void readSettings();
    /// Sets `PlayerClass::character`. When the player's id names no file of a town while the folder holds a town
    /// under another, that id, the town saved last, is the player's, and is written back.
    void readCharacters();
    void readWorlds();
    void readTiles();  ///< Sums the player's cups from the building kinds.

    // The writers change only attributes that the file already has, and add no records; `saveTile` alone rebuilds its
    // file. None throws: a failure, running out of memory included, is logged as an error, leaves the previous file
    // whole and holds back the change that it belongs to until the file is made (`WritableFolder::owe`).
    void saveConfig(PlayerClass& settings);
    void saveData(const std::vector<std::shared_ptr<CharObject>>& characters);
    void saveHeroOpen();
    void saveItemOpen();
    void saveArchiOpen();
    void saveHouseOpen();
    void saveQuestOpen();
    void saveFactoryOpen();
    void saveAnimalOpen();
    void saveTile();
    void saveRank(const std::vector<std::shared_ptr<RankObject>>& rows);
    void saveWorld(const std::vector<std::shared_ptr<WorldObject>>& worlds);

    /// Writes the nine files that play in the town changes: the characters, the seven catalogues and the tiles.
    void saveTown();

    /// Writes the file of that kind from the game's state.
    void save(SaveKind kind);

    /// Writes the save file of that name from the game's state, if it is one of the character's.
    void remake(std::string_view name);

    /// The names of every save file of the game, once the game has been read; none before, since a file made then
    /// would hold nothing of it.
    std::vector<std::string> names() const;

private:
    int characterId() const;
    void findOwnTown();
    Table load(SaveKind kind);

    template <class Change>
    void rewrite(SaveKind kind, Change change);
    template <class T>
    void saveCatalogue(SaveKind kind, const engine::Dictionary<T>& catalogue);

    const engine::Assets& assets;
    engine::WritableFolder& folder;
    PlayerClass& player;
};

}  // namespace velkandrum
