#pragma once

#include <array>
#include <new>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/system/Clock.h"

namespace velkandrum {

/// Gives the attribute a value; a null handle, for an attribute that the element lacks, ignores it. Throws
/// `std::bad_alloc` when memory runs out.
template <class T>
void setValue(pugi::xml_attribute attribute, T value) {
    if (attribute && !attribute.set_value(value)) throw std::bad_alloc();
}

/// The bounds that a number is pulled into as it is read.
struct Bounds {
    int least;
    int most;
};

/// Where a record keeps each value that is in a language, the texts walked as `translated`, in walking order, so that
/// the lists of two records of one class line up.
using Members = std::vector<std::string*>;

/// Trades the values of two records, member by member, given their lists. Lists of two lengths come from records that
/// do not line up: that throws `std::logic_error`, and nothing is traded.
void swapValues(const Members& mine, const Members& theirs);

/// One pass over a record's attributes, carrying each value between its member and its XML element.
class AttributeWalk {
public:
    enum class Direction {
        Read,    ///< Every member takes its attribute; one that is missing gives 0, false or an empty text.
        Update,  ///< The saved attributes that the element has take their members.
        Append,  ///< A new element is given every attribute, in walking order.
    };

    AttributeWalk(pugi::xml_node element, Direction direction, bool isVietnamese = false)
        : element(element), direction(direction), isVietnamese(isVietnamese) {}

    /// Carries nothing, and adds to `members` where the record keeps each value that is in a language; every other
    /// value is passed over. Throws `std::bad_alloc` when memory runs out.
    explicit AttributeWalk(Members& members) : direction(Direction::Read), members(&members) {}

    /// A value that play changes.
    void saved(const char* name, int& value, Bounds bounds);
    void saved(const char* name, engine::UnixTime& value);
    void saved(const char* name, bool& value);
    /// A longer text is read up to the last character that fits.
    void saved(const char* name, std::string& value, std::size_t maxBytes);

    /// A numbered family: `name` followed by 1, 2 and so on.
    template <class T, std::size_t Size, class... Limit>
    void saved(const char* name, std::array<T, Size>& values, Limit... limit) {
        for (std::size_t i = 0; i < Size; ++i) saved((name + std::to_string(i + 1)).c_str(), values[i], limit...);
    }

    /// A value that keeps its stored text.
    template <class T, class... Limit>
    void fixed(const char* name, T& value, Limit... limit) {
        if (direction != Direction::Update) saved(name, value, limit...);
    }

    /// A value that lives in memory only. Reading sets it to 0, as on a new record.
    template <class T>
    void unsaved(T& value) {
        if (isNoting()) return;
        if (isReading()) value = T{};
    }

    /// A fixed text that is stored in both languages: Vietnamese under `name`, English under `name` and "en".
    void translated(const std::string& name, std::string& value);

private:
    bool isReading() const { return direction == Direction::Read; }

    /// The walk collects members rather than carrying values.
    bool isNoting() const { return members != nullptr; }

    pugi::xml_attribute attribute(const char* name);

    pugi::xml_node element;
    Direction direction;
    bool isVietnamese;
    Members* members = nullptr;
};

}  // namespace velkandrum
