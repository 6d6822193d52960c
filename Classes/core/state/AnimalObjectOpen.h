#pragma once

#include "core/state/Record.h"
#include "engine/system/Clock.h"

namespace velkandrum {

/// One slot of an animal pen or of the trade road. Whether it is unlocked follows from the building's `lv`.
class AnimalObjectOpen : public Record {
public:
    int id = 0;
    int type = 0;               ///< The id of the good that it makes.
    bool isok = false;          ///< A run is under way.
    engine::UnixTime time = 0;  ///< When the run ends.
};

}  // namespace velkandrum
