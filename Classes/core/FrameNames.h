#pragma once

#include <string_view>

/// The pictures that more than one place names: the code that shows them, and the tests that look for them.
namespace velkandrum::frames {

// Every dialog.
inline constexpr std::string_view close = "close.png";
/// Raises a balance or a quantity.
inline constexpr std::string_view plusButton = "btadd.png";
inline constexpr std::string_view plusButtonDim = "btadd_dis.png";
/// Stands in an empty or locked slot of a list.
inline constexpr std::string_view lockedSlot = "mvitemlock.png";
/// Marks an offer that pays double.
inline constexpr std::string_view doubleBadge = "mvx2.png";
inline constexpr std::string_view shareButton = "btfacebook.png";

// The start menu and the language chooser.
inline constexpr std::string_view playButton = "btplaygo.png";
inline constexpr std::string_view englishButton = "btlanguge0.png";
inline constexpr std::string_view englishButtonDim = "btlanguge0_dis.png";
inline constexpr std::string_view vietnameseButton = "btlanguge1.png";
inline constexpr std::string_view vietnameseButtonDim = "btlanguge1_dis.png";

// The town's own buttons.
inline constexpr std::string_view topUpButton = "btoption0.png";
inline constexpr std::string_view giftCodeButton = "btoption12.png";
inline constexpr std::string_view buildingShopButton = "btoption14.png";
inline constexpr std::string_view editButton = "btoption15.png";
inline constexpr std::string_view endEditButton = "btoption16.png";
inline constexpr std::string_view videoButton = "btoption17.png";

// The row under a building that is being placed or moved.
inline constexpr std::string_view placeButton = "bthouseok.png";
inline constexpr std::string_view mirrorButton = "bthousechange.png";
inline constexpr std::string_view demolishButton = "bthousebom.png";
inline constexpr std::string_view stopPlacingButton = "bthousecancel.png";

}  // namespace velkandrum::frames
