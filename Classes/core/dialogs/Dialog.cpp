/*
 * Builds the common shell of a dialog and runs its opening and closing motions. The constructor
 * leaves the dialog transparent and its panel shrunk below the canvas; `setPlayer` then lets the
 * subclass fill the panel, and `open` brings both into view. Closing plays the motion backwards
 * and reports through `closefinish` at its end.
 */
#include "core/dialogs/Dialog.h"

#include "core/Canvas.h"
#include "core/bridge/InterfaceJNI.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/ListApp.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"
#include "engine/widgets/TextBox.h"

namespace velkandrum {
namespace {

using namespace engine::action;

constexpr int panelTag = 552;
/// In front of the panel.
constexpr int closingZ = 6;
constexpr float hiddenHeight = -240;
constexpr float fadeSeconds = 0.35F;
constexpr float slideSeconds = 0.4F;

}  // namespace

// The panel is made before `buttons`, which needs it as parent, so their order of declaration
// matters.
Dialog::Dialog(const DialogFrame& frame, const DialogOptions& options)
    : panel(addPicture(*this, frame.panel, {canvas::center.x, hiddenHeight}, {.scale = 0, .z = 5, .tag = panelTag})),
      buttons(addMenu(panel, options.menuZ)),
      frame(frame),
      options(options) {
    if (frame.dimsScreen) setFrame("bgmask.png");
    setContentSize(canvas::size);
    setPosition(canvas::center);
    setOpacity(0);
}

void Dialog::setPlayer(PlayerClass& state) {
    // Set before `build`, so that subclasses can read the state while they fill the panel.
    player = &state;
    showBanner(options.banner, state);
    build();
}

// Looks only at the panel's direct children; a control nested deeper keeps its state.
void Dialog::setEnable(bool enable) {
    for (const auto& child : panel.children()) {
        if (auto* menu = dynamic_cast<Menu*>(child.get())) menu->setEnabled(enable);
        if (auto* list = dynamic_cast<ListApp*>(child.get())) list->setEnable(enable);
        if (auto* box = dynamic_cast<TextBox*>(child.get())) box->setEnabled(enable);
    }
}

void Dialog::open() {
    runOnce(*this, fadeTo(fadeSeconds, 255));
    runOnce(panel, spawn(springOpen(), slide(frame.restHeight, 0.3F)));
}

void Dialog::menuCloseCallback() {
    setEnable(false);
    // Nothing can be touched while the dialog goes, whatever switches its input on meanwhile.
    addChild(create<Node>(), closingZ).setModal(true);

    // The opening may still be under way, and its end would stop the closing for good.
    movefinish(*this);
    movefinish(panel);

    runOnce(*this, fadeTo(fadeSeconds, 0));
    const engine::Action springShut = sequence(scaleTo(0.1F, 1.3F), scaleTo(0.3F, 0));
    // The report comes last because the owner may remove the dialog in answer to it.
    panel.run(sequence(spawn(springShut, slide(hiddenHeight, 0.1F)), call([this] { closefinish(); })));
}

// Both paths take 0.4 seconds. A small dialog opens to 300 in 0.3 seconds and settles at 240 in
// 0.1; it closes by rising to 300 in 0.1 and dropping to -240 in 0.3. A sheet moves straight to
// its destination.
engine::Action Dialog::slide(float destination, float secondsToOvershoot) const {
    if (!frame.overshoot) return moveTo(slideSeconds, {panel.x(), destination});
    return sequence(moveTo(secondsToOvershoot, {panel.x(), *frame.overshoot}),
                    moveTo(slideSeconds - secondsToOvershoot, {panel.x(), destination}));
}

void Dialog::onRemoved() {
    // Goes by the option alone, whatever `isads` says by then.
    if (options.banner != Banner::None) InterfaceJNI::removeAds();
    if (options.farewell != farewell::none) log::debug(options.farewell);
}

void Dialog::addTitle(std::string_view text) {
    addLabel(addPicture(panel, "mvtitle.png", frame.title), text, {96.5, 30});
}

void Dialog::addCloseButton() {
    addImageButton(buttons, frames::closeButton, frame.closeButton, [this] { menuCloseCallback(); });
}

TextBox& Dialog::addTextBox(std::string_view placeholder, Vec2 position) {
    TextBox& box = panel.addChild(create<TextBox>(Size{273, 43}, "mvtxt.png"), 300);
    box.setFont("arial", 18);
    box.setPlaceholder(placeholder);
    box.setPosition(position);
    return box;
}

void showBanner(Banner banner, const PlayerClass& player) {
    if (!player.isads) return;
    if (banner == Banner::First) InterfaceJNI::addAds();
    if (banner == Banner::Second) InterfaceJNI::addAds2();
}

}  // namespace velkandrum
