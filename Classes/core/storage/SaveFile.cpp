/*
 * Opens a save file as a table, or falls back to the first-run table when the stored text is
 * absent, unreadable or unusable. `stored` holds the text known to be on the disk: the constructor
 * fills it, `isNew` tests it and `store` compares against it.
 */
#include "core/storage/SaveFile.h"

#include "core/storage/FirstRun.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace velkandrum {

SaveFile::SaveFile(const engine::Assets& assets, engine::WritableFolder& folder, SaveKind kind, int characterId)
    : folder(folder), name(saveNameOf(kind, characterId)) {
    std::optional<std::string> refusal;
    try {
        stored = folder.read(name);
    } catch (const engine::UnusableFile& unusable) {
        refusal = unusable.what();
    }
    if (stored) {
        if (std::optional<Table> parsed = Table::parse(*stored); parsed && isUsable(*parsed, kind)) {
            table = std::move(*parsed);
            return;
        }
    }

    // Made before the old file is set aside, so a missing asset throws while that file still has
    // its name.
    table = firstRunTable(assets, kind);
    if (!stored && !refusal) return;
    const std::string keptName = folder.setAside(name);
    engine::log::warning("%s: it is kept as %s and made anew",
                         refusal.value_or(fmt::sprintf("The save file %s is damaged", name)), keptName);
    // Makes `isNew` true, so that `load` stores the new table.
    stored.reset();
}

Table SaveFile::load(const engine::Assets& assets, engine::WritableFolder& folder, SaveKind kind, int characterId) {
    try {
        SaveFile file(assets, folder, kind, characterId);
        if (file.isNew()) file.store();
        return std::move(file.table);
    } catch (const std::bad_alloc&) {
        throw engine::Error(fmt::sprintf("Memory ran out while reading %s", saveNameOf(kind, characterId)));
    }
}

void SaveFile::store() {
    std::string text = table.text();
    if (text == stored) {
        folder.settle(name, text);
    } else if (folder.replace(name, text)) {
        // Kept only after a successful replacement, so a later `store` tries again.
        stored = std::move(text);
    }
}

}  // namespace velkandrum
