/*
 * Registers figures by name and builds the looping glow from one of them, which must be registered
 * first.
 */
#include "core/Figures.h"

#include "engine/app/Engine.h"

namespace velkandrum {

void loadFigure(std::string_view group, std::string_view name) {
    // Group "ui" and name "ui_star" give "spine/ui/ui_star/ui_star", which the three endings
    // complete.
    const std::string stem = fmt::sprintf("spine/%s/%s/%s", group, name, name);
    engine::Engine::current().figureLibrary().add(stem + "0.png", stem + "0.plist", stem + ".ExportJson");
}

Figure& addGlow(Node& parent, Vec2 position, float scale, int z) {
    Figure& glow = parent.addChild(create<Figure>("guangquan"), z);
    glow.setPosition(position);
    glow.setScale(scale);
    glow.play(0);
    return glow;
}

}  // namespace velkandrum
