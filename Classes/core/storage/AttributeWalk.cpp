/*
 * Carries values between one record and one XML element, in the direction set when the walk is
 * made. A `describe` function calls it for one attribute after another; the `saved` overloads then
 * read, write or, while members are being noted, do nothing. `attribute` finds the handle, and
 * first creates it when appending. `translated` alone adds to the noted list, and `swapValues`
 * trades the texts behind two such lists.
 */
#include "core/storage/AttributeWalk.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Utf8.h"

namespace velkandrum {

void swapValues(const Members& mine, const Members& theirs) {
    if (mine.size() != theirs.size()) {
        throw std::logic_error(
            fmt::format("Cannot trade {} values for {}: the records do not line up", mine.size(), theirs.size()));
    }
    for (std::size_t i = 0; i < mine.size(); ++i) mine[i]->swap(*theirs[i]);
}

void AttributeWalk::saved(const char* name, int& value, Bounds bounds) {
    if (isNoting()) return;
    if (isReading()) {
        // A missing attribute reads as 0 and is clamped like the rest: bounds of 1 to 8 turn it
        // into 1, and 12 into 8.
        value = std::clamp(attribute(name).as_int(), bounds.least, bounds.most);
    } else {
        setValue(attribute(name), value);
    }
}

void AttributeWalk::saved(const char* name, engine::UnixTime& value) {
    if (isNoting()) return;
    if (isReading()) {
        value = attribute(name).as_uint();
    } else {
        setValue(attribute(name), value);
    }
}

void AttributeWalk::saved(const char* name, bool& value) {
    if (isNoting()) return;
    if (isReading()) {
        value = attribute(name).as_bool();
    } else {
        setValue(attribute(name), value);
    }
}

void AttributeWalk::saved(const char* name, std::string& value, std::size_t maxBytes) {
    if (isNoting()) return;
    if (isReading()) {
        value = engine::utf8::cut(attribute(name).as_string(), maxBytes);
    } else {
        setValue(attribute(name), value.c_str());
    }
}

void AttributeWalk::translated(const std::string& name, std::string& value) {
    if (isNoting()) {
        members->push_back(&value);
        return;
    }
    // Neither writing direction touches the stored text, so saving in one language cannot
    // overwrite the other.
    if (isReading()) value = attribute((isVietnamese ? name : name + "en").c_str()).as_string();
}

// A missing attribute comes as a null handle, which reads as nothing and ignores what is written to it.
pugi::xml_attribute AttributeWalk::attribute(const char* name) {
    if (direction != Direction::Append) return element.attribute(name);
    const pugi::xml_attribute added = element.append_attribute(name);
    if (!added) throw std::bad_alloc();
    return added;
}

}  // namespace velkandrum
