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
inline constexpr std::string_view guideButton = "btguide.png";
/// Lowers a quantity.
inline constexpr std::string_view minusButton = "btdown.png";
inline constexpr std::string_view minusButtonDim = "btdown_dis.png";
/// Stands in a slot of a list that holds nothing.
inline constexpr std::string_view emptySlot = "mvitemempty.png";
/// Turns while the game waits for an answer from outside.
inline constexpr std::string_view busySign = "mvloading.png";
inline constexpr std::string_view checkboxOn = "checkbox_on.png";
inline constexpr std::string_view checkboxOff = "checkbox_off.png";
/// On a good that the orders want more of than there is in stock.
inline constexpr std::string_view orderMarker = "mvdonhang.png";
/// On a good of an order that the stock covers.
inline constexpr std::string_view orderTick = "mvdonhangok.png";
/// The cart that travels the trade road.
inline constexpr std::string_view tradeCart = "mvtranspost.png";

// The start menu and the language chooser.
inline constexpr std::string_view playButton = "btplaygo.png";
inline constexpr std::string_view englishButton = "btlanguge0.png";
inline constexpr std::string_view englishButtonDim = "btlanguge0_dis.png";
inline constexpr std::string_view vietnameseButton = "btlanguge1.png";
inline constexpr std::string_view vietnameseButtonDim = "btlanguge1_dis.png";
inline constexpr std::string_view musicOnButton = "sound1.png";
inline constexpr std::string_view musicOffButton = "sound0.png";

// The town's own buttons.
inline constexpr std::string_view topUpButton = "btoption0.png";
inline constexpr std::string_view giftCodeButton = "btoption12.png";
inline constexpr std::string_view buildingShopButton = "btoption14.png";
inline constexpr std::string_view editButton = "btoption15.png";
inline constexpr std::string_view endEditButton = "btoption16.png";
inline constexpr std::string_view videoButton = "btoption17.png";

// The town's fields.
inline constexpr std::string_view ripeMark = "bthouse1.png";
/// On the field that the seed list plants.
inline constexpr std::string_view chosenFieldMark = "mvhouse4_select.png";
/// On the closed field that can be bought next.
inline constexpr std::string_view forSaleSign = "mvruongopen.png";

// The ghost of a building that is being placed or moved: its shadow, and a square on each of its tiles.
inline constexpr std::string_view ghostShadow = "mvmapselect.png";
inline constexpr std::string_view freeSquare = "mvmapselect_active.png";
inline constexpr std::string_view blockedSquare = "mvmapselect_unactive.png";

// The adventure.
inline constexpr std::string_view lockedWorld = "star_0.png";
inline constexpr std::string_view passedWorld = "star_1.png";
/// The world, or the stage, that the player is to play next.
inline constexpr std::string_view currentWorld = "star_5.png";
inline constexpr std::string_view currentStage = "mvattacklv1.png";
/// A tier of cups, reached or not.
inline constexpr std::string_view cupTier = "mvhuychuongct.png";
inline constexpr std::string_view cupTierDim = "mvhuychuongct_dis.png";
/// Says that a finished stage has raised the level.
inline constexpr std::string_view levelUpSign = "mvlencap.png";
/// Announces the boss of a level.
inline constexpr std::string_view bossSign = "mvboss.png";
/// A block that the hero has emptied.
inline constexpr std::string_view emptiedBlock = "mapcube1_2_dis.png";
inline constexpr std::string_view openDoor = "mapxuathien.png";
inline constexpr std::string_view closedDoor = "mapxuathien_dis.png";

// The row under a building that is being placed or moved.
inline constexpr std::string_view placeButton = "bthouseok.png";
inline constexpr std::string_view mirrorButton = "bthousechange.png";
inline constexpr std::string_view demolishButton = "bthousebom.png";
inline constexpr std::string_view stopPlacingButton = "bthousecancel.png";

}  // namespace velkandrum::frames
