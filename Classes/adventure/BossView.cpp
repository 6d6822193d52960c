/*
 * Shows the next boss and hands out the gift for the last one beaten. Building the dialog also
 * prepares the fight: `iniView` stores the map and `updateView` the time limit in the player's
 * state, both worked out from `votanid`. `iniView` has to run first, because the arrows and the
 * map's caption read the stored map. The gift goes straight into the player's item stock, and a
 * save is requested afterwards.
 */
#include "adventure/BossView.h"

#include <algorithm>

#include "adventure/NumberBadge.h"
#include "core/Time.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/ItemSlot.h"
#include "core/widgets/Pictures.h"
#include "engine/system/Services.h"

namespace velkandrum {
namespace {

constexpr int shortestFight = 170;
// The maps run from 0 to 13, and `arrowsOf` has to cover the same range.
constexpr int mapCount = 14;

/// A gift holds the first of these items for sure, and each of the others by chance.
constexpr std::array giftItems{1, 2, 3, 4, 5};
constexpr float extraItemChance = 0.5F;

/// An arrow of the diagram: where it stands, seen from the hero, and how its picture is mirrored.
struct Arrow {
    Vec2 offset;
    Vec2 scale{1, 1};
};

constexpr Arrow left{{-50, 0}};
constexpr Arrow right{{50, 0}};
constexpr Arrow above{{0, 50}};
constexpr Arrow below{{0, -50}};

constexpr bool isSideways(Arrow arrow) {
    return arrow.offset.y == 0;
}

// The offset is kept, so the arrow stays on its side of the hero and only points the other way. A
// sideways arrow flips along x, an upright one along y.
constexpr Arrow mirrored(Arrow arrow) {
    return {arrow.offset, isSideways(arrow) ? Vec2{-1, 1} : Vec2{1, -1}};
}

// Map 5, for example, has an arrow on either side of the hero, the right one mirrored. Map 0 falls
// to the default and shows the hero alone.
std::vector<Arrow> arrowsOf(int map) {
    switch (map) {
        case 1: return {mirrored(left)};
        case 2: return {right};
        case 3: return {mirrored(above)};
        case 4: return {below};
        case 5: return {mirrored(right), left};
        case 6: return {mirrored(left), right};
        case 7: return {mirrored(below), above};
        case 8: return {mirrored(above), below};
        case 9: return {mirrored(left), mirrored(above)};
        case 10: return {right, mirrored(above)};
        case 11: return {mirrored(left), below};
        case 12: return {right, below};
        case 13: return {mirrored(right), left, mirrored(below), above};
        default: return {};
    }
}

void giveGift(const PlayerClass& player, engine::Random& random) {
    for (const int id : giftItems) {
        // The first item is decided before the `||` reaches the generator, so it uses up no random
        // number.
        const bool isGiven = id == giftItems.front() || random.uniform() < extraItemChance;
        ItemObjectOpen* item = player.getItemOpenById(id);
        // An item without a record is passed over, and nothing takes its place.
        if (isGiven && item) addStock(item->count, 1);
    }
}

}  // namespace

// Later bosses leave less time: boss 9 gets 303 - 27 = 276 seconds, boss 10 gets 260 and boss 20
// gets 220. From boss 70 on the limit stays at 170.
int bossTimeLimit(int boss) {
    if (boss < 10) return 303 - 3 * boss;
    if (boss < 20) return 280 - 2 * boss;
    return std::max(240 - boss, shortestFight);
}

// Bosses count from 1, so boss 1 is on map 0, boss 14 on map 13, and boss 15 on map 0 again. Boss
// 0 would give -1, which is no map.
int bossMap(int boss) {
    return (boss - 1) % mapCount;
}

void BossView::build() {
    log::debug("---hd 1--");
    addPicture(panel, "formviewct.png", {490, 234});
    addTitle(Text::Boss);
    addButton(Text::Attack, {620, 40}, [this] { menuAttackCallback(); });
    giftButton = &addButton(Text::Gift, {490, 40}, [this] { menuGiftCallback(); });
    // The button works only while a gift waits, which `applyBossResult` decides after each boss
    // fight.
    giftButton->setEnabled(character().isbossgift);
    addButton(Text::BossRank, {360, 40}, [this] { menuRankCallback(); });
    addCloseButton();

    log::debug("---hd 3--");
    iniView();
    updateView();
    open();
}

void BossView::iniView() {
    player->playmap = bossMap(character().votanid);

    addLeftLabel(panel, getText(Text::Rewards), {320, 385});
    addLeftLabel(panel, getText(Text::BossRule1), {320, 280});
    addLeftLabel(panel, getText(Text::BossRule2), {320, 250});
    addLeftLabel(panel, getText(Text::BossRule3), {320, 220});

    float x = 360;
    for (const int id : giftItems) {
        ItemSlot& reward = addItemSlot(buttons, {x, 330}, *delegate);
        reward.show(player->getItemOpenById(id));
        if (reward.item()) reward.setGrade(1);
        x += 65;
    }
    addArrows();
}

void BossView::addArrows() {
    const Sprite& hero = addPicture(panel, "heroicon1.png", {150, 100});
    for (const Arrow& arrow : arrowsOf(player->playmap)) {
        // The picture sets the arrow's axis; the scale then does the mirroring.
        const std::string_view frame = isSideways(arrow) ? "arrow_green_2.png" : "arrow_green.png";
        addPicture(panel, frame, hero.position() + arrow.offset).setScale(arrow.scale.x, arrow.scale.y);
    }
}

void BossView::updateView() {
    player->playtime = bossTimeLimit(character().votanid);

    panel.addChild(create<NumberBadge>(Vec2{150, 310})).show(character().votanid);
    const std::string time = countdownText(static_cast<UnixTime>(player->playtime));
    addLeftLabel(panel, fmt::sprintf("%s: %s", getText(Text::TimeLimit), time), {50, 230}, {.color = colors::magenta});
    // The map number is padded to two digits, so map 3 reads "M.03".
    addLeftLabel(panel, fmt::sprintf("%s: M.%0.2d", getText(Text::BossMap), player->playmap), {50, 200},
                 {.color = colors::magenta});
}

void BossView::menuAttackCallback() {
    setEnable(false);
    report(character().votanid);
}

void BossView::menuRankCallback() {
    setEnable(false);
    delegate->actionDelegate(Code::BossRanking, 1);
}

void BossView::menuGiftCallback() {
    giftButton->setEnabled(false);
    // The claim is used up before the save, so a reopened dialog finds the button off.
    character().isbossgift = false;
    giveGift(*player, delegate->outside().random);
    delegate->openMessage(getText(Text::BossGiftSent));
    // Both records are needed: the claim lies in the character, the new stock in the items.
    delegate->save({Code::SaveCharacters, Code::SaveItems});
}

}  // namespace velkandrum
