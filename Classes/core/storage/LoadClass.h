#pragma once

#include "core/storage/SaveKind.h"
#include "engine/base/Dictionary.h"
#include "engine/system/Assets.h"
#include "engine/system/WritableFolder.h"

namespace velkandrum {

class GameplayDelegate;
class PlayerClass;

/// The table loader: fills the texts and the seven catalogues, at start and after a change of language.
class LoadClass {
public:
    LoadClass(const engine::Assets& assets, engine::WritableFolder& folder);

    /// Needs `PlayerClass::character`, and gives it the default name if it has none. Every record is read anew from
    /// its save file, into the record that already has its id (see `PlayerClass` on lifetime). Throws an
    /// `engine::Error` when a file cannot be opened or a needed asset is missing.
    void setPlayer(GameplayDelegate& delegate, PlayerClass& player);

private:
    /// What becomes of the records that the file does not have.
    enum class Unread { Leave, Stay };

    void loadTexts(PlayerClass& player) const;

    template <class T>
    void loadCatalogue(SaveKind kind, PlayerClass& player, engine::Dictionary<T>& catalogue, Unread unread);

    const engine::Assets& assets;
    engine::WritableFolder& folder;
};

}  // namespace velkandrum
