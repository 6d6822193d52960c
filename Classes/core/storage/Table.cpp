#include "core/storage/Table.h"

#include "engine/base/Error.h"

namespace velkandrum {
namespace {

struct StringWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

}  // namespace

std::optional<Table> Table::parse(std::string_view text) {
    Table table;
    if (!table.document.load_buffer(text.data(), text.size()) || !table.document.child(rootName)) return std::nullopt;
    return table;
}

Table Table::fromAsset(const engine::Assets& assets, const std::string& name) {
    std::optional<Table> table = parse(assets.read(name));
    if (!table) throw engine::Error("The asset " + name + " is damaged");
    return std::move(*table);
}

void Table::clear() {
    while (const pugi::xml_node root = document.child(rootName)) document.remove_child(root);
    document.append_child(rootName);
}

std::string Table::text() const {
    StringWriter writer;
    document.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.text);
}

}  // namespace velkandrum
