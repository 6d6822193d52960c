#include "core/storage/AttributeWalk.h"

#include <algorithm>
#include <utility>

#include "engine/base/Utf8.h"

namespace velkandrum {
namespace {

/// Trades the values when both members are of that type.
template <class T>
void swapIfBoth(const Members::value_type& mine, const Members::value_type& theirs) noexcept {
    T* const* myValue = std::get_if<T*>(&mine);
    T* const* theirValue = std::get_if<T*>(&theirs);
    if (myValue && theirValue) std::swap(**myValue, **theirValue);
}

}  // namespace

void swapValues(const Members& mine, const Members& theirs) noexcept {
    for (std::size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
        swapIfBoth<int>(mine[i], theirs[i]);
        swapIfBoth<engine::UnixTime>(mine[i], theirs[i]);
        swapIfBoth<bool>(mine[i], theirs[i]);
        swapIfBoth<std::string>(mine[i], theirs[i]);
    }
}

void AttributeWalk::saved(const char* name, int& value, Bounds bounds) {
    if (isNoting(value)) return;
    if (isReading()) {
        value = std::clamp(attribute(name).as_int(), bounds.least, bounds.most);
    } else {
        setValue(attribute(name), value);
    }
}

void AttributeWalk::saved(const char* name, engine::UnixTime& value) {
    if (isNoting(value)) return;
    if (isReading()) {
        value = attribute(name).as_uint();
    } else {
        setValue(attribute(name), value);
    }
}

void AttributeWalk::saved(const char* name, bool& value) {
    if (isNoting(value)) return;
    if (isReading()) {
        value = attribute(name).as_bool();
    } else {
        setValue(attribute(name), value);
    }
}

void AttributeWalk::saved(const char* name, std::string& value, std::size_t maxBytes) {
    if (isNoting(value)) return;
    if (isReading()) {
        value = engine::utf8::cut(attribute(name).as_string(), maxBytes);
    } else {
        setValue(attribute(name), value.c_str());
    }
}

void AttributeWalk::translated(const std::string& name, std::string& value) {
    if (isNoting(value)) return;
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
