#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

/// An image button that carries its owner's values, so that one call-back can serve a whole grid of them.
class ControlObject : public MenuItem {
public:
    using Handler = std::function<void(ControlObject& pressed)>;

    /// `selectedFrame` may be empty, and so may `onPress`.
    virtual void setPro(int tag, std::string_view normalFrame, std::string_view selectedFrame, Handler onPress,
                        Vec2 position);

    virtual void setNormal(std::string_view frame) { setNormalFrame(frame); }
    virtual void setSelected(std::string_view frame) { setSelectedFrame(frame); }
    /// Needs `icon`.
    virtual void setIcon(std::string_view frame) { icon->setFrame(frame); }

    // All of these are the owner's to set and read.
    int index = 0;
    int id = 0;
    int count = 0;
    bool marked = false;
    Sprite* icon = nullptr;
    Label* label = nullptr;
};

}  // namespace velkandrum
