#pragma once

#include <optional>
#include <string>

#include "core/storage/SaveKind.h"
#include "core/storage/Table.h"
#include "engine/system/WritableFolder.h"

namespace velkandrum {

/// One save file, opened for reading or changing.
class SaveFile {
public:
    /// Takes the stored table, or the one of a new game when the file is missing or damaged. A damaged file, one that
    /// is no table or no file to read at all, is set aside. Throws an `engine::Error`, having changed nothing, when
    /// the file exists but cannot be opened or when the asset is needed and missing, and `std::bad_alloc` when memory
    /// runs out.
    SaveFile(const engine::Assets& assets, engine::WritableFolder& folder, SaveKind kind, int characterId = 0);

    /// The stored table. A file that had to be made anew is stored at once, and from then on is the one that counts.
    /// Running out of memory is an `engine::Error` that names the file.
    static Table load(const engine::Assets& assets, engine::WritableFolder& folder, SaveKind kind, int characterId);

    /// The table came from the asset, and is not on the disk yet.
    bool isNew() const { return !stored; }

    /// Replaces the file at a stroke, unless it holds the table already. Either way the file is owed no more. A failure
    /// is logged and changes nothing.
    void store();

    Table table;

private:
    engine::WritableFolder& folder;
    std::string name;
    std::optional<std::string> stored;
};

}  // namespace velkandrum
