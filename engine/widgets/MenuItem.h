#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Sprite.h"

namespace engine {

/// An image button; it answers as a child of a `Menu`. Without a selected frame it dims while pressed, and without a
/// disabled one it keeps its look when disabled. An empty frame name stands for none.
class MenuItem : public Sprite {
public:
    MenuItem() = default;
    explicit MenuItem(std::string_view normalFrame, std::string_view selectedFrame = {},
                      std::string_view disabledFrame = {});

    /// The first normal frame gives the button its content size, which is where it can be touched.
    void setNormalFrame(std::string_view frameName);
    void setSelectedFrame(std::string_view frameName);
    void setDisabledFrame(std::string_view frameName);

    void setCallback(std::function<void()> callback);
    void setCallback(std::function<void(MenuItem&)> callback) { onActivated = std::move(callback); }

    bool isEnabled() const { return acceptsPresses; }
    void setEnabled(bool isEnabled);

    /// Whether a finger is on it.
    bool isSelected() const { return isHeldDown; }
    void setSelected(bool isSelected);

    /// Runs the call-back, unless the button is disabled.
    void activate();

protected:
    void draw(DrawList& list, const Transform& toWindow) override;

private:
    void showState();

    std::shared_ptr<const SpriteFrame> normalPicture;
    std::shared_ptr<const SpriteFrame> selectedPicture;
    std::shared_ptr<const SpriteFrame> disabledPicture;
    std::function<void(MenuItem&)> onActivated;
    bool acceptsPresses = true;
    bool isHeldDown = false;
};

}  // namespace engine
