/*
 * Wraps an XML document whose records sit under one root element. `parse` decides what counts as a
 * table, and `fromAsset` turns its refusal into an error. pugixml reports exhausted memory by
 * status or null node, which becomes `std::bad_alloc` here.
 */
#include "core/storage/Table.h"

#include <new>

#include "engine/base/Error.h"

namespace velkandrum {
namespace {

struct StringWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

/// Stops at the first node below `limit`.
struct DepthWalker final : pugi::xml_tree_walker {
    explicit DepthWalker(int limit) : limit(limit) {}

    bool for_each(pugi::xml_node& /*node*/) override { return depth() < limit; }

    int limit;
};

}  // namespace

std::optional<Table> Table::parse(std::string_view text) {
    Table table;
    const pugi::xml_parse_result result = table.document.load_buffer(text.data(), text.size());
    // Kept apart from bad XML, so that `SaveFile` does not set a file aside as damaged when memory
    // ran out.
    if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!result || !table.document.child(rootName)) return std::nullopt;

    // The walker's depth counts from 0 at the document's children.
    DepthWalker walker(deepestNesting);
    // The root is at depth 0 and records at 1; a node at 31 passes, one at 32 ends the walk and
    // refuses the text.
    if (!table.document.traverse(walker)) return std::nullopt;
    return table;
}

Table Table::fromAsset(const engine::Assets& assets, const std::string& name) {
    std::optional<Table> table = parse(assets.read(name));
    if (!table) throw engine::Error("The asset " + name + " is damaged");
    return std::move(*table);
}

void Table::clear() {
    // Added before the old roots go, so a failure here leaves the records in place. The loop then
    // removes roots until the new, last one comes first.
    const pugi::xml_node empty = document.append_child(rootName);
    if (!empty) throw std::bad_alloc();
    while (document.child(rootName) != empty) document.remove_child(document.child(rootName));
}

pugi::xml_node Table::append() {
    const pugi::xml_node record = document.child(rootName).append_child(recordName);
    if (!record) throw std::bad_alloc();
    return record;
}

std::string Table::text() const {
    StringWriter writer;
    document.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.text);
}

}  // namespace velkandrum
