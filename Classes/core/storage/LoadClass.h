#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/PlayerClass.h"
#include "core/storage/AttributeWalk.h"
#include "core/storage/SaveKind.h"
#include "engine/base/Dictionary.h"
#include "engine/system/Assets.h"
#include "engine/system/WritableFolder.h"

namespace velkandrum {

/// The table loader: fills the texts and the seven catalogues at the start, and gives them the texts of another
/// language when the player changes it.
///
/// It works in two steps. `read` takes everything from the files and changes nothing of the player; `putInPlace`
/// then hands it over. So a table that cannot be read leaves the player as they were, in their former language.
class LoadClass {
public:
    /// The texts and the catalogues of one language, read and waiting to be put in place.
    class Tables {
    public:
        /// Gives the player the language and its texts. Read for the start, the tables fill the catalogues and give a
        /// player whose own name is too short the default one. Read for a change of language, they give each record
        /// that is held (see `PlayerClass` on lifetime) its texts in the new language, and nothing else: what was
        /// played, the records that the catalogues hold and the player's name stay as they are. Can fail only before
        /// it changes anything: with `std::bad_alloc` when memory runs out, and with `std::logic_error` when the
        /// texts of a record do not line up with those read for it.
        void putInPlace(PlayerClass& player) &&;

    private:
        friend class LoadClass;

        int language = 0;
        bool isStart = false;
        std::vector<std::string> texts;
        /// For a player whose own name is too short.
        std::optional<std::string> playerName;

        // At the start, each catalogue as its file has it.
        engine::Dictionary<HeroObjectOpen> heroes;
        engine::Dictionary<ItemObjectOpen> items;
        engine::Dictionary<ArchiObjectOpen> archis;
        engine::Dictionary<QuestObjectOpen> quests;
        engine::Dictionary<FactoryObjectOpen> factories;
        engine::Dictionary<AnimalObjectOpen> animals;
        engine::Dictionary<HouseObjectOpen> houses;

        // On a change of language: the records as they are read, kept for their texts until they trade them with
        // the records that are held, and the texts of both, in one order.
        std::vector<std::shared_ptr<Record>> values;
        Members held;
        Members read;
    };

    LoadClass(const engine::Assets& assets, engine::WritableFolder& folder);

    /// Reads the tables in the player's language and puts them in place, at the start. Needs
    /// `PlayerClass::character` and catalogues that hold no record yet, and gives the player the default name if they
    /// have none. Throws as `read` does, and then has changed nothing; a player whose catalogues hold records already
    /// is a `std::logic_error`.
    void setPlayer(PlayerClass& player) const;

    /// Reads the texts, and the texts of every record that is held, anew from its save file, in `language`. Save
    /// files that are missing or damaged are made anew as they are read, as at any start, but nothing of the player
    /// changes. A record that the file lacks keeps its texts, and one that only the file has is passed over. Throws an
    /// `engine::Error` when a file cannot be opened, a needed asset is missing or memory runs out while a table is
    /// read, and `std::bad_alloc` when it runs out elsewhere.
    Tables read(const PlayerClass& player, int language) const;

private:
    Tables read(const PlayerClass& player, int language, bool isStart) const;

    void readTexts(Tables& tables) const;

    template <class T>
    void readCatalogue(SaveKind kind, int characterId, const engine::Dictionary<T>& catalogue,
                       engine::Dictionary<T>& loaded, Tables& tables) const;

    const engine::Assets& assets;
    engine::WritableFolder& folder;
};

}  // namespace velkandrum
