#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

/// A progress bar: a fill that shows through a mask, over a background. It is full until it is told otherwise.
class RuneClass : public Sprite {
public:
    enum class Type { Upwards = 0, FromLeft = 1, FromRight = 2 };

    struct Frames {
        std::string_view background;
        std::string_view fill;
        std::string_view mask;
    };

    /// The bar of the player's experience and of the factory's runs.
    static constexpr Frames thinBar{"mvtimect.png", "mvtime.png", "mvtime_dis.png"};

    /// Builds the bar, centred on `position`.
    virtual void setPro(int barId, const Frames& frames, Size size, Vec2 position, Type direction);

    /// Changes nothing on screen until the next `setValue`.
    void setMax(int newMax) { max = newMax; }
    /// Glides to the value, held between 0 and `max`, in half a second. While `max` is 0 it is only stored.
    void setValue(int newValue);
    /// Shows the bar empty at once, and leaves `value` alone.
    void setEmpty();

    int id = 0;
    int value = 0;
    int max = 0;
    /// Its scale along the bar is the share that is filled.
    Sprite* mask = nullptr;
    /// A text that the owner keeps with the bar. The bar never touches it.
    Label* label = nullptr;

private:
    Vec2 maskScale(float share) const { return type == Type::Upwards ? Vec2{1, share} : Vec2{share, 1}; }

    Type type = Type::Upwards;
    Sprite* fill = nullptr;
};

}  // namespace velkandrum
