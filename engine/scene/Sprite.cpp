/*
 * Holds a shared frame and draws it centred in the content box. `setFrame` fits the box to the
 * frame, while `swapFrame` leaves the box alone.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/FrameCache.h"
#include "engine/scene/Resources.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5, 0.5});
}

Sprite::Sprite(std::string_view frameName) : Sprite() {
    setFrame(frameName);
}

void Sprite::setFrame(std::string_view frameName) {
    setFrame(resources().frames.get(frameName));
}

void Sprite::setFrame(std::shared_ptr<const SpriteFrame> frame) {
    // The size is read before the pointer is moved away; null gives an empty box.
    setContentSize(frame ? frame->size : Size{});
    swapFrame(std::move(frame));
}

std::string_view Sprite::frameName() const {
    return shownFrame ? shownFrame->name : std::string_view();
}

void Sprite::draw(DrawList& list, const Transform& toWindow) {
    drawFrame(list, toWindow, tint());
}

void Sprite::drawFrame(DrawList& list, const Transform& toWindow, Pixel tint) const {
    if (!shownFrame) return;
    // A frame 60 wide in a box 100 wide starts at 50 - 30 = 20.
    const Vec2 corner = contentSize().center() - shownFrame->size.center();
    if (isPictureFlipped) {
        // Mirrors about the middle of the box: x becomes width - x, so in a box of 100 the point
        // 20 lands on 80.
        list.add(*shownFrame, corner, toWindow * Transform::placing({contentSize().width, 0}, {-1, 1}), tint);
    } else {
        list.add(*shownFrame, corner, toWindow, tint);
    }
}

}  // namespace engine
