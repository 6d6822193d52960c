#pragma once

#include <charconv>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// An object of a map's object group.
struct MapObject {
    /// In the map's own coordinates, y up: the origin is the object's lower-left corner. A point has no size.
    Rect box;
    /// Its custom properties, with its "name" and "type".
    std::map<std::string, std::string, std::less<>> properties;

    /// The whole number that the property begins with; 0 when there is none or no such property.
    int integer(std::string_view name) const {
        int value = 0;
        if (const auto property = properties.find(name); property != properties.end()) {
            const std::string& text = property->second;
            std::from_chars(text.data(), text.data() + text.size(), value);
        }
        return value;
    }
};

}  // namespace engine
