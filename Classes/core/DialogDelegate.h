#pragma once

#include "core/Code.h"

namespace velkandrum {

/// Receives the message dialog's answer, and removes the dialog in either call.
class DialogDelegate {
public:
    /// The player has confirmed.
    virtual void buttonDelegate(Question type, int value, int) = 0;
    /// The player has dismissed the dialog, and its closing motion has ended.
    virtual void closeDelegate(Question type, int, int) = 0;

protected:
    ~DialogDelegate() = default;
};

}  // namespace velkandrum
