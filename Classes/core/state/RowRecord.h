#pragma once

#include <string>

#include "core/state/Record.h"

namespace velkandrum {

/// A record that stands for a row of a list, and so is placed by its lower-left corner.
class RowRecord : public Record {
public:
    using Record::setPro;

    void setPro(const std::string& frame, float x, float y) override {
        Record::setPro(frame, x, y);
        setAnchor({0, 0});
    }
};

}  // namespace velkandrum
