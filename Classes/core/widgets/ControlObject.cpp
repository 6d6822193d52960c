/*
 * Sets up an image button whose press hands the button itself to the handler, which can then read
 * the owner's values.
 */
#include "core/widgets/ControlObject.h"

namespace velkandrum {

void ControlObject::setPro(int tag, std::string_view normalFrame, std::string_view selectedFrame, Handler onPress,
                           Vec2 position) {
    setTag(tag);
    setNormal(normalFrame);
    setSelected(selectedFrame);
    setPosition(position);
    // Wrapping an empty handler would give a callback that throws when it is called.
    if (onPress) setCallback([this, handler = std::move(onPress)] { handler(*this); });
}

}  // namespace velkandrum
