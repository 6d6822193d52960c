#pragma once

#include <span>

#include "engine/scene/Responder.h"

namespace engine {

/// A node as large as the window, placed by its lower-left corner and scaled about its centre.
/// It can listen to the back key, and to every touch that no menu, list or text box in front of it takes.
class Layer : public Responder {
public:
    Layer();

    /// Switching off cancels the touches under way.
    void setTouchEnabled(bool isEnabled);

    void setKeypadEnabled(bool isEnabled) { listensToKeys = isEnabled; }

protected:
    virtual void onTouchesBegan(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesMoved(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesEnded(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesCancelled(std::span<const Touch> /*touches*/) {}
    virtual void onKeyReleased(Key /*key*/) {}

private:
    Claim touchBegan(const Touch& touch) final;
    void touchMoved(const Touch& touch) final { onTouchesMoved({&touch, 1}); }
    void touchEnded(const Touch& touch) final { onTouchesEnded({&touch, 1}); }
    void touchCancelled(const Touch& touch) final { onTouchesCancelled({&touch, 1}); }
    void keyReleased(Key key) final;

    bool listensToTouches = false;
    bool listensToKeys = false;
};

}  // namespace engine
