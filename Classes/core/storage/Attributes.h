#pragma once

#include <memory>

#include "core/state/PlayerClass.h"
#include "core/storage/AttributeWalk.h"
#include "core/storage/Table.h"

namespace velkandrum {

// The one list of each record's attributes, for reading and for writing. That of `PlayerClass` is its settings.
void describe(AttributeWalk& walk, PlayerClass& settings);
void describe(AttributeWalk& walk, CharObject& character);
void describe(AttributeWalk& walk, RankObject& row);
void describe(AttributeWalk& walk, WorldObject& world);
void describe(AttributeWalk& walk, HouseObject& cell);
void describe(AttributeWalk& walk, HeroObjectOpen& good);
void describe(AttributeWalk& walk, ItemObjectOpen& item);
void describe(AttributeWalk& walk, ArchiObjectOpen& achievement);
void describe(AttributeWalk& walk, HouseObjectOpen& kind);
void describe(AttributeWalk& walk, QuestObjectOpen& order);
void describe(AttributeWalk& walk, FactoryObjectOpen& slot);
void describe(AttributeWalk& walk, AnimalObjectOpen& slot);

/// The `id` of the record that is read from the element.
int idOf(pugi::xml_node element);

template <class T>
void readRecord(pugi::xml_node element, T& record, bool isVietnamese = false) {
    AttributeWalk walk(element, AttributeWalk::Direction::Read, isVietnamese);
    describe(walk, record);
}

template <class T>
std::shared_ptr<T> createRecord(pugi::xml_node element, bool isVietnamese = false) {
    auto record = engine::create<T>();
    readRecord(element, *record, isVietnamese);
    return record;
}

/// Adds no attribute.
template <class T>
void updateRecord(pugi::xml_node element, T& record) {
    AttributeWalk walk(element, AttributeWalk::Direction::Update);
    describe(walk, record);
}

template <class T>
void appendRecord(Table& table, T& record) {
    AttributeWalk walk(table.append(), AttributeWalk::Direction::Append);
    describe(walk, record);
}

}  // namespace velkandrum
