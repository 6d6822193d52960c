#pragma once

namespace velkandrum {

/// The z orders at which the root, the screens and the dialogs show what stands over them, back to front.
namespace layer {
inline constexpr int busySign = 300;  ///< The root's busy sign over the screen, and a form's spinner over its panel.
inline constexpr int dialog = 500;    ///< Most dialogs, and a dialog's child.
inline constexpr int popUp = 500;     ///< The root's pop-ups and achievement banners, over the screen.
inline constexpr int raised = 800;    ///< The settings, the payments and the cup tiers.
inline constexpr int front = 1000;    ///< The name dialog, the building shop and the card form.
inline constexpr int toast = 1000;    ///< The root's toasts, over its pop-ups.
inline constexpr int message = 2000;  ///< The message dialog, over every other.
}  // namespace layer

}  // namespace velkandrum
