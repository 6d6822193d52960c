#pragma once

#include "core/FrameNames.h"
#include "core/widgets/Labels.h"

namespace velkandrum {

/// The badge of a boss's stage or a rival's level. Its number shrinks as it gains digits.
class NumberBadge : public Sprite {
public:
    explicit NumberBadge(Vec2 position)
        : Sprite(frames::currentStage), label(addNumber(*this, "", contentSize().center() + Vec2{0, 22})) {
        setPosition(position);
    }

    void show(int number) {
        label.setText(std::to_string(number));
        label.setScale(number < 10 ? 1 : number < 100 ? 0.8F : 0.6F);
    }

private:
    Label& label;
};

}  // namespace velkandrum
