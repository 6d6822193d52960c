/*
 * Takes a crop through its stages by writing to the cell itself: the good in `hoid`, the stage in
 * `lv` and the end of growth in `time`. `plant` sets all three, `grow` only moves the stage on,
 * and both leave the drawing to `showCrop`. Marks are child nodes found by tag, which lets one be
 * replaced without touching the others.
 */
#include "town/Field.h"

#include "core/FrameNames.h"
#include "core/Time.h"
#include "core/state/HeroObjectOpen.h"
#include "core/state/HouseObject.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "town/Grid.h"

namespace velkandrum::field {
namespace {

constexpr int harvestSize = 5;
constexpr Vec2 middle{Tile::width / 2, Tile::rowHeight};

constexpr int chosenTag = 10;
constexpr int cropTag = 20;
constexpr int countdownTag = 25;
constexpr int ripeTag = 30;
constexpr int forSaleTag = 99;

bool isDueToGrow(const HouseObject& plot, const HeroObjectOpen& crop, UnixTime now) {
    const std::int64_t remaining = std::int64_t{plot.time} - now;
    // With a `timethuhoach` of 100, a planted crop is due once 49 seconds or fewer remain, and a
    // half-grown one only when `time` has passed, not at that very second.
    return (plot.lv == Planted && remaining < crop.timethuhoach / 2) || (plot.lv == HalfGrown && remaining < 0);
}

}  // namespace

void plant(HouseObject& plot, const HeroObjectOpen& crop, UnixTime now) {
    plot.removeChildByTag(chosenTag);
    plot.hoid = crop.id;
    plot.lv = Planted;
    plot.time = now + crop.timethuhoach;
    plot.thuhoach = harvestSize;
    showCrop(plot);
}

void showCrop(HouseObject& plot) {
    plot.removeChildByTag(cropTag);
    addPicture(plot, frames::ofGood(plot.hoid, plot.lv), middle, {.z = 10, .tag = cropTag}).setAnchor({0.5, 0.25});
    if (plot.lv != Ripe) return;

    showCountdown(plot, false);
    addPicture(plot, frames::ripeMark, {64, 40}, {.z = 30, .tag = ripeTag}).setAnchor({0.5, 0.15});
}

bool grow(HouseObject& plot, const HeroObjectOpen& crop, UnixTime now) {
    if (!isDueToGrow(plot, crop, now)) return false;
    // One stage per call: a crop whose whole growing time has passed needs two calls to get from
    // `Planted` to `Ripe`.
    ++plot.lv;
    showCrop(plot);
    return true;
}

void clear(HouseObject& plot) {
    plot.removeAllChildren();
    plot.hoid = plot.lv = 0;
    plot.time = 0;
    plot.istimeshow = false;
}

void showCountdown(HouseObject& plot, bool isShown) {
    plot.istimeshow = isShown;
    plot.removeChildByTag(countdownTag);
    if (isShown) addNumber(plot, "", {middle.x, 2 * middle.y}, {.z = 25}).setTag(countdownTag);
}

void updateCountdown(HouseObject& plot, UnixTime now) {
    // Without a label the countdown is switched off, and there is nothing to update.
    if (auto* label = plot.childByTag<Label>(countdownTag)) label->setText(countdownText(secondsLeft(plot.time, now)));
}

void markChosen(HouseObject& plot) {
    addPicture(plot, frames::chosenFieldMark, middle, {.z = 10, .tag = chosenTag});
}

void markForSale(HouseObject& plot, bool isForSale) {
    plot.removeChildByTag(forSaleTag);
    if (isForSale) addPicture(plot, frames::forSaleSign, middle, {.z = 50, .tag = forSaleTag}).setAnchor({0.5, 0.05});
}

}  // namespace velkandrum::field
