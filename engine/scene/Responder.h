#pragma once

#include <string_view>

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that input can reach: the base of layers, menus, lists and text boxes.
class Responder : public Node {
protected:
    /// `Share` follows the touch and lets it go on to the nodes behind; `Take` keeps it from them.
    enum class Claim { Ignore, Share, Take };

    /// Cancels the touches that the node follows and ends its editing. Leaving the scene does the same.
    void releaseInput();

private:
    friend class Stage;

    /// A touch that is not ignored is followed by moves, and then by exactly one end or cancellation.
    virtual Claim touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}

    /// Stands in for `touchBegan` when one of the node's descendants has taken the touch.
    virtual Claim descendantTouched(const Touch& /*touch*/) { return Claim::Ignore; }

    virtual void keyReleased(Key /*key*/) {}

    /// These reach only the node that has the focus.
    virtual void textTyped(std::string_view /*text*/) {}
    virtual void editKeyPressed(EditKey /*key*/) {}
};

}  // namespace engine
