#include "core/storage/SaveFile.h"

#include "core/storage/FirstRun.h"
#include "engine/base/Log.h"

namespace velkandrum {

SaveFile::SaveFile(const engine::Assets& assets, engine::WritableFolder& folder, SaveKind kind, int characterId)
    : folder(folder), name(saveNameOf(kind, characterId)), stored(folder.read(name)) {
    if (std::optional<Table> parsed = Table::parse(stored.value_or("")); parsed && isUsable(*parsed, kind)) {
        table = std::move(*parsed);
        return;
    }

    table = firstRunTable(assets, kind);
    if (!stored) return;
    const std::string keptName = folder.setAside(name);
    engine::log::warning("The save file %s is damaged: it is kept as %s and made anew", name, keptName);
    stored.reset();
}

Table SaveFile::load(const engine::Assets& assets, engine::WritableFolder& folder, SaveKind kind, int characterId) {
    SaveFile file(assets, folder, kind, characterId);
    if (file.isNew()) file.store();
    return std::move(file.table);
}

void SaveFile::store() {
    std::string text = table.text();
    if (text != stored && folder.replace(name, text)) stored = std::move(text);
}

}  // namespace velkandrum
