#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "tests/support/Fakes.h"

namespace velkandrum {

/// An object of a level file, in level pixels with y up.
struct PlannedObject {
    engine::Vec2 position;
    std::map<std::string, int> properties{};
    engine::Size size{};
};

/// The object groups by name.
using LevelPlan = std::map<std::string, std::vector<PlannedObject>>;

/// The top of the ground in `sampleLevel`.
inline constexpr float groundHeight = 128;

/// All nine groups. The start door is at x 100, a second door at 860 and a pit between 960 and 1120.
LevelPlan sampleLevel();

/// Writes a map of 1600 by 480 pixels and its tileset, and gives the map's path. The tiles show the "Physic" boxes.
std::string writeLevel(const fakes::TemporaryFolder& folder, const LevelPlan& plan);

}  // namespace velkandrum
