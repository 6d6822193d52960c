#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Records under integer keys, walked in the order in which their keys first came.
template <class T>
class Dictionary {
public:
    using value_type = std::shared_ptr<T>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    /// A record stored under a key that is taken replaces the old one, in its place.
    T& insert(int key, std::shared_ptr<T> record) {
        const auto [entry, isNew] = positions.try_emplace(key, records.size());
        if (isNew) records.emplace_back();
        return *(records[entry->second] = std::move(record));
    }

    /// Null when no record has that key.
    T* find(int key) const {
        const auto entry = positions.find(key);
        return entry == positions.end() ? nullptr : records[entry->second].get();
    }

    /// The record under a key that must be taken: a missing one is a fault of the program, and throws.
    T& at(int key) const {
        if (T* record = find(key)) return *record;
        throw std::out_of_range("No record under the key " + std::to_string(key));
    }

    /// A share of the record under that key; null when there is none.
    std::shared_ptr<T> share(int key) const {
        const auto entry = positions.find(key);
        return entry == positions.end() ? nullptr : records[entry->second];
    }

    /// The record at `position` of the walking order.
    T& nth(std::size_t position) const { return *records.at(position); }

    void clear() {
        records.clear();
        positions.clear();
    }

    bool empty() const { return records.empty(); }
    std::size_t size() const { return records.size(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    std::vector<std::shared_ptr<T>> records;
    std::unordered_map<int, std::size_t> positions;
};

}  // namespace engine
