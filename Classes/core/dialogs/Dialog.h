#pragma once

#include "core/dialogs/DialogFrame.h"
#include "core/widgets/Buttons.h"

namespace velkandrum {

class PlayerClass;

/// The banner advertisement that a dialog asks for while advertisements are on.
enum class Banner { None, First, Second };

/// The diagnostic lines with which dialogs take their leave.
namespace farewell {
inline constexpr std::string_view none;
inline constexpr std::string_view usual = "remove putname game";
inline constexpr std::string_view itemView = "REMOVE ITEM VIEW INFO GAME";
}  // namespace farewell

struct DialogOptions {
    Banner banner = Banner::None;
    /// Of the dialog's menu on the panel.
    int menuZ = 150;
    std::string_view farewell = farewell::usual;
};

/// The base of every dialog: a mask over the whole canvas, and a panel that springs up from below.
///
/// Its owner makes it, gives it its delegates and then the player, and adds it. A dialog never removes itself: it
/// reports at the end of its closing motion, or with a result, and the owner removes it then.
class Dialog : public Sprite {
public:
    /// Keeps the game's state, asks for the banner and runs `build`.
    void setPlayer(PlayerClass& state);

    /// Switches every menu, list and text box on the panel.
    virtual void setEnable(bool enable);

protected:
    explicit Dialog(const DialogFrame& frame, const DialogOptions& options = {});

    /// Fills the panel and calls `open`. A dialog about one subject leaves that to the call which names it.
    virtual void build() {}

    /// The opening motion. The buttons answer from its start.
    void open();
    /// Switches the input off and starts the closing motion, which ends in `closefinish`.
    void menuCloseCallback();
    /// Tells the owner that the dialog has closed.
    virtual void closefinish() = 0;

    void onRemoved() override;

    void addTitle(std::string_view text);
    void addCloseButton();
    /// An empty box for one line of text.
    TextBox& addTextBox(std::string_view placeholder, Vec2 position);

    PlayerClass* player = nullptr;
    /// The parent of all that the dialog shows.
    Sprite& panel;
    /// The panel's menu, for the dialog's own buttons.
    Menu& buttons;

private:
    engine::Action slide(float destination, float secondsToOvershoot) const;

    DialogFrame frame;
    DialogOptions options;
};

/// Asks the Java side for that banner, unless advertisements are off.
void showBanner(Banner banner, const PlayerClass& player);

}  // namespace velkandrum
