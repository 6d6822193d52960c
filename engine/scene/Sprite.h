#pragma once

#include <string_view>

#include "engine/Forward.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows one frame of a loaded sheet, centred in the content box. It is anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view frameName);

    /// Sets the content size to the frame's. A missing frame is logged as an error and drawn as nothing.
    void setFrame(std::string_view frameName);
    void setFrame(std::shared_ptr<const SpriteFrame> frame);

    /// Empty while nothing is shown.
    std::string_view frameName() const;

    /// Mirrors the picture, not the children.
    void setFlippedX(bool isFlipped) { isPictureFlipped = isFlipped; }
    bool isFlippedX() const { return isPictureFlipped; }

protected:
    void draw(DrawList& list, const Transform& toWindow) override;

    /// Shows another frame in the same content box.
    void swapFrame(std::shared_ptr<const SpriteFrame> frame) { shownFrame = std::move(frame); }
    const SpriteFrame* spriteFrame() const { return shownFrame.get(); }
    void drawFrame(DrawList& list, const Transform& toWindow, Pixel tint) const;

private:
    std::shared_ptr<const SpriteFrame> shownFrame;
    bool isPictureFlipped = false;
};

}  // namespace engine
