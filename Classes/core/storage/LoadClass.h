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

/// The table loader: fills the texts and the seven catalogues, at start and after a change of language.
///
/// It works in two steps. `read` takes everything from the files and changes nothing of the player; `putInPlace`
/// then hands it over. So a table that cannot be read leaves the player as they were, in their former language.
class LoadClass {
public:
    /// The texts and the catalogues of one language, read and waiting to be put in place.
    class Tables {
    public:
        /// Gives the player the language and its texts, fills every record that is held already in place (see
        /// `PlayerClass` on lifetime), adds the new ones and retires those that their files no longer have. Can fail
        /// only before it changes anything, when memory runs out, and then throws `std::bad_alloc`.
        void putInPlace(PlayerClass& player) &&;

    private:
        friend class LoadClass;

        int language = 0;
        std::vector<std::string> texts;
        /// For a player whose own name is too short.
        std::optional<std::string> playerName;

        // Each catalogue as it is to become: the records that are held already, in their old state, and new ones.
        engine::Dictionary<HeroObjectOpen> heroes;
        engine::Dictionary<ItemObjectOpen> items;
        engine::Dictionary<ArchiObjectOpen> archis;
        engine::Dictionary<QuestObjectOpen> quests;
        engine::Dictionary<FactoryObjectOpen> factories;
        engine::Dictionary<AnimalObjectOpen> animals;
        engine::Dictionary<HouseObjectOpen> houses;

        /// The new values of the records that are held already, apart from them until they trade places.
        std::vector<std::shared_ptr<Record>> values;
        /// The members of the held records, and beside them those of their new values, in one order.
        Members held;
        Members read;
        /// Records that leave their catalogues.
        std::vector<std::shared_ptr<Record>> leaving;
    };

    LoadClass(const engine::Assets& assets, engine::WritableFolder& folder);

    /// Reads the tables in the player's language and puts them in place. Needs `PlayerClass::character`, and gives it
    /// the default name if it has none. Throws as `read` does, and then has changed nothing.
    void setPlayer(PlayerClass& player) const;

    /// Reads the texts and every record anew from its save file, in `language`. Save files that are missing or
    /// damaged are made anew as they are read, as at any start, but nothing of the player changes. Needs
    /// `PlayerClass::character`. Throws an `engine::Error` when a file cannot be opened, a needed asset is missing or
    /// memory runs out.
    Tables read(const PlayerClass& player, int language) const;

private:
    /// What becomes of the records that the file does not have.
    enum class Unread { Leave, Stay };

    void readTexts(Tables& tables) const;

    template <class T>
    void readCatalogue(SaveKind kind, int characterId, const engine::Dictionary<T>& catalogue, Unread unread,
                       engine::Dictionary<T>& loaded, Tables& tables) const;

    const engine::Assets& assets;
    engine::WritableFolder& folder;
};

}  // namespace velkandrum
