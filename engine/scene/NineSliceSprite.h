#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A frame stretched over the content box. It is cut in thirds both ways, and the corners keep their size.
class NineSliceSprite : public Sprite {
public:
    using Sprite::Sprite;
    NineSliceSprite(std::string_view frameName, Size size);

protected:
    void draw(DrawList& list, const Transform& toWindow) override;
};

}  // namespace engine
