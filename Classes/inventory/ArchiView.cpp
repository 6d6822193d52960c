/*
 * Lists the player's achievements as rows, each with a graded picture, a name, a state line, two
 * reward slots and a collect button. A row is laid out once and then given its look by showState,
 * which is called again after a claim, so both paths share one rule for what a state looks like. A
 * claim enters through setUpdateArchi with the achievement's id, which is also the row's id. It
 * marks the record, repaints the row, adds the rewards to the stock and asks for the items to be
 * saved.
 */
#include "inventory/ArchiView.h"

#include "core/Diagnostics.h"
#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Cards.h"
#include "core/widgets/ItemSlot.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

constexpr int stateTag = 12;
constexpr std::array rewardPlaces{Vec2{420, 35}, Vec2{500, 35}};

Color colorOfGrade(int star) {
    switch (star) {
        case 1: return colors::magenta;
        case 2: return colors::amber;
        case 3: return colors::flame;
        default: return colors::blue;
    }
}

// The order of the tests matters: isok is read first, so an achievement that has not been reached
// shows as such whatever isget holds.
std::pair<Text, Color> stateOf(const ArchiObjectOpen& achievement) {
    if (!achievement.isok) return {Text::NotReached, colors::grey};
    if (!achievement.isget) return {Text::Claimable, colors::green};
    return {Text::Claimed, colors::red};
}

}  // namespace

void ArchiView::build() {
    addBuildingTitle(BuildingKind::trophyHall);
    addCloseButton();
    listApp = &addList({.window = {{20, 20}, {660, 370}}, .cell = {660, 75}, .vertical = true});
    openlistmap();
    open();
}

void ArchiView::openlistmap() {
    listApp->clear();
    logMarks({"ol1", "ol2", fmt::sprintf("ol2=%d", player->archis.size()), "ol3"});
    for (const auto& achievement : player->archis) addShopItem(*achievement);
    listApp->setPro();
}

void ArchiView::addShopItem(const ArchiObjectOpen& achievement) {
    AppObject& row = listApp->addRow(achievement.id, "mvlistbig.png");
    addPicture(row, frames::ofAchievementGrade(achievement.star), {35, 35});
    addLeftLabel(row, achievement.name, {80, 56}, {.color = colorOfGrade(achievement.star)});
    // The label starts empty and is found again by its tag when showState fills it.
    addLeftLabel(row, "", {80, 26}).setTag(stateTag);

    Menu& rewards = addMenu(row, 5);
    for (std::size_t k = 0; k < rewardPlaces.size(); ++k) {
        ItemSlot& slot = addItemSlot(rewards, rewardPlaces[k], *delegate);
        slot.show(player->getItemOpenById(achievement.it[k]), std::to_string(achievement.itc[k]));
    }

    addCardButton(row, *delegate, Code::AchievementClaim, Text::Collect, {600, 35}, 0.8F);
    showState(row, achievement);
}

void ArchiView::showState(AppObject& row, const ArchiObjectOpen& achievement) {
    const auto [text, color] = stateOf(achievement);
    Label& state = *row.childByTag<Label>(stateTag);
    state.setText(getText(text));
    state.setColor(color);
    // Only a claimable row is enabled.
    row.setEnable(text == Text::Claimable);
    if (text != Text::Claimed) return;

    row.setFrame("mvlistbig_dis.png");
    // Drawn at z 10 on the same places as the reward slots, to cover them once claimed.
    for (const Vec2 place : rewardPlaces) addPicture(row, frames::emptySlot, place, {.z = 10});
}

void ArchiView::setUpdateArchi(int id) {
    if (ArchiObjectOpen* achievement = player->archis.find(id)) receiveUpdateArchi(*achievement);
}

void ArchiView::receiveUpdateArchi(ArchiObjectOpen& achievement) {
    logMarks({"---1---2---1---", "---1---3---1---"});
    // Must be set before showState, which reads it to pick the claimed look.
    achievement.isget = true;
    showState(*listApp->findRow(achievement.id), achievement);

    for (std::size_t k = 0; k < achievement.it.size(); ++k) {
        // A reward id with no matching item is skipped, and the other reward is still paid.
        if (ItemObjectOpen* item = player->getItemOpenById(achievement.it[k]))
            addStock(item->count, achievement.itc[k]);
    }
    delegate->save({Code::SaveItems});
}

}  // namespace velkandrum
