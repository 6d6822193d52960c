#pragma once

#include "engine/scene/Responder.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// Works the `MenuItem`s among its children, one finger at a time. It takes a touch that begins on an enabled,
/// visible item, and fires that item when the touch ends on it.
class Menu : public Responder {
public:
    bool isEnabled() const { return acceptsTouches; }
    /// Switching off cancels a press under way. The items keep their look.
    void setEnabled(bool isEnabled);

private:
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    bool answers(const MenuItem& item, const Touch& touch) const;
    bool isPressing(const Touch& touch) const { return pressedItem && touch.id == pressingTouch; }

    std::shared_ptr<MenuItem> pressedItem;
    int pressingTouch = 0;
    bool acceptsTouches = true;
};

}  // namespace engine
