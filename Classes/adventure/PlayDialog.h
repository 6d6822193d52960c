#pragma once

#include "adventure/ActionPlayDelegate.h"
#include "core/widgets/Buttons.h"

namespace velkandrum {

class PlayerClass;

/// The base of a level's dialogs: a mask that fades in and carries the content itself. There is no panel and no
/// closing motion: the dialog reports, and the play scene removes it.
class PlayDialog : public Sprite {
public:
    /// Comes before `setPlayer`.
    void setDelegate(ActionPlayDelegate& scene) { delegate = &scene; }
    /// Keeps the game's state, asks for the banner, runs `build` and fades in.
    void setPlayer(PlayerClass& state);

    void setEnable(bool enable) { buttons.setEnabled(enable); }

protected:
    PlayDialog();

    virtual void build() = 0;
    void onRemoved() override;

    const std::string& getText(Text id) const { return delegate->getText(id); }
    CaptionButton& addButton(Text caption, Vec2 position, Callback onPress);
    void addCloseButton(Callback onPress);

    ActionPlayDelegate* delegate = nullptr;
    PlayerClass* player = nullptr;

private:
    Menu& buttons;
};

}  // namespace velkandrum
