/*
 * Loads the XML tables for the content tests and hands out their records as rows whose attributes
 * are read as numbers. A table owns its document and the rows are only handles into it, so a row
 * must not be used after its table is gone.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace velkandrum {

using Row = pugi::xml_node;

inline std::filesystem::path asset(const std::string& name) {
    return std::filesystem::path(VELKANDRUM_SOURCE_DIR) / "assets" / name;
}

// A missing attribute or a null row reads as 0, so a failed lookup shows up as a zero and not as a
// crash.
inline int number(Row row, const std::string& attribute) {
    return row.attribute(attribute.c_str()).as_int();
}

/// The records of one table, in file order.
class Table {
public:
    explicit Table(const std::string& name) {
        EXPECT_TRUE(document.load_file(asset("velkandrum5" + name + ".xml").c_str())) << name;
        for (const Row row : document.child("at").children("a")) rows.push_back(row);
    }

    [[nodiscard]] auto begin() const { return rows.begin(); }
    [[nodiscard]] auto end() const { return rows.end(); }
    [[nodiscard]] std::size_t size() const { return rows.size(); }

    /// A null row when no record has that id.
    Row operator[](int id) const {
        // Ids are compared as text, so a record whose id is written "07" is not found by 7.
        return document.child("at").find_child_by_attribute("a", "id", std::to_string(id).c_str());
    }

    [[nodiscard]] std::vector<int> column(const std::string& attribute) const {
        std::vector<int> values(rows.size());
        std::ranges::transform(rows, values.begin(), [&](Row row) { return number(row, attribute); });
        return values;
    }

private:
    pugi::xml_document document;
    std::vector<Row> rows;
};

}  // namespace velkandrum
