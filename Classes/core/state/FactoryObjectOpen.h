#pragma once

#include "core/state/Record.h"
#include "engine/system/Clock.h"

namespace velkandrum {

/// One production slot of the factory.
class FactoryObjectOpen : public Record {
public:
    int id = 0;
    engine::UnixTime time = 0;  ///< When the run ends.
    int ho = 0;                 ///< The good being made; 0 while the slot is free.
};

}  // namespace velkandrum
