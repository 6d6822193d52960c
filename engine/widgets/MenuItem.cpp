/*
 * Chooses a button's picture and brightness from two flags, enabled and held down. The setters for
 * frames and flags end in `showState`, which swaps the frame, while dimming is decided anew at
 * each draw. A disabled button is never held down, since `setSelected` combines both flags.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/FrameCache.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

constexpr float pressedBrightness = 0.82F;

FramePtr optionalFrame(std::string_view name) {
    return name.empty() ? nullptr : resources().frames.get(name);
}

Color dimmed(Color color) {
    // The fraction is cut off: 255 becomes 209.
    const auto dim = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * pressedBrightness); };
    return {dim(color.red), dim(color.green), dim(color.blue)};
}

}  // namespace

MenuItem::MenuItem(std::string_view normalFrame, std::string_view selectedFrame, std::string_view disabledFrame)
    : selectedPicture(optionalFrame(selectedFrame)), disabledPicture(optionalFrame(disabledFrame)) {
    setNormalFrame(normalFrame);
}

void MenuItem::setNormalFrame(std::string_view frameName) {
    FramePtr frame = optionalFrame(frameName);
    // Later pictures leave the size alone, unless an empty name has cleared the normal one in
    // between.
    if (frame && !normalPicture) setContentSize(frame->size);
    normalPicture = std::move(frame);
    showState();
}

void MenuItem::setSelectedFrame(std::string_view frameName) {
    selectedPicture = optionalFrame(frameName);
    showState();
}

void MenuItem::setDisabledFrame(std::string_view frameName) {
    disabledPicture = optionalFrame(frameName);
    showState();
}

void MenuItem::setCallback(std::function<void()> callback) {
    onActivated = [callback = std::move(callback)](MenuItem&) {
        // The wrapper itself is never empty, so `activate` cannot notice an empty call-back;
        // calling one would throw.
        if (callback) callback();
    };
}

void MenuItem::setEnabled(bool isEnabled) {
    acceptsPresses = isEnabled;
    // Disabling drops a press under way, and enabling again does not bring it back.
    setSelected(isHeldDown);
}

void MenuItem::setSelected(bool isSelected) {
    isHeldDown = isSelected && acceptsPresses;
    showState();
}

void MenuItem::activate() {
    // A copy, since the call-back may replace itself.
    if (const auto callback = onActivated; callback && acceptsPresses) callback(*this);
}

void MenuItem::showState() {
    // Without a disabled picture the normal one appears, as the button cannot be held down here.
    if (!acceptsPresses && disabledPicture) return swapFrame(disabledPicture);
    swapFrame(isHeldDown && selectedPicture ? selectedPicture : normalPicture);
}

void MenuItem::draw(DrawList& list, const Transform& toWindow) {
    // A selected frame identical to the normal one would show no change, so it dims as well.
    const bool dims = isHeldDown && (!selectedPicture || selectedPicture == normalPicture);
    drawFrame(list, toWindow, {dims ? dimmed(color()) : color(), tint().alpha});
}

}  // namespace engine
