#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/system/Assets.h"

namespace velkandrum {

/// An XML document in the layout of every save file and table: an "at" element that holds one "a" element a record.
class Table {
public:
    /// Nothing when the text is not XML, has no "at" element or nests deeper than `deepestNesting`. Throws
    /// `std::bad_alloc` when memory runs out.
    static std::optional<Table> parse(std::string_view text);

    /// Far deeper than a record, which lies two elements down: deeper nesting is no table's, and only grows the file
    /// at each save by the square of its depth.
    static constexpr int deepestNesting = 32;

    /// Throws an `engine::Error` naming the asset when it is missing or is no table.
    /// Every change below throws `std::bad_alloc`, and changes nothing, when memory runs out.
    static Table fromAsset(const engine::Assets& assets, const std::string& name);

    auto records() const { return document.child(rootName).children(recordName); }
    bool empty() const { return !document.child(rootName).child(recordName); }

    /// Removes every record. What lies outside the "at" elements stays.
    void clear();

    /// Adds a record with no attributes.
    pugi::xml_node append();

    /// In UTF-8, with a declaration, one element a line.
    std::string text() const;

private:
    static constexpr const char* rootName = "at";
    static constexpr const char* recordName = "a";

    pugi::xml_document document;
};

}  // namespace velkandrum
