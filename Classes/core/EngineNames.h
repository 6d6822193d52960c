#pragma once

#include "engine/Forward.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Clock.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"

/// The engine's names that nearly every screen uses.
namespace velkandrum {

namespace action = engine::action;
namespace log = engine::log;

using engine::Color;
using engine::create;
using engine::Figure;
using engine::Label;
using engine::Menu;
using engine::MenuItem;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::TextBox;
using engine::UnixTime;
using engine::Vec2;

}  // namespace velkandrum
