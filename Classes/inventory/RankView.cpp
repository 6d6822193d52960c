/*
 * Shows the player among the rivals, sorted by level or by cups. Opening it first copies the
 * character's current figures into the player's own entry in the ranking, which is added if it is
 * missing, and then shows the level tab. Each tab sorts the shared ranking in place and rebuilds
 * the rows from it, so a row's place is simply its position after the sort. The order also decides
 * which score stands under the name.
 */
#include "inventory/RankView.h"

#include <algorithm>

#include "core/Diagnostics.h"
#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

constexpr int playerId = 0;
constexpr int medalPlaces = 3;
constexpr Color rivalColor{255, 150, 0};

auto comparatorOf(RankView::Order order) {
    if (order == RankView::Order::Level) return sortRankByLv;
    return order == RankView::Order::Strength ? sortRankByLc : sortRankByCup;
}

}  // namespace

// Higher values come first. The comparison is strict, as sorting requires, so two equal entries
// are not before each other; the same holds for the two comparators below.
bool sortRankByLv(const RankObject& first, const RankObject& second) {
    return first.lv > second.lv;
}

bool sortRankByLc(const RankObject& first, const RankObject& second) {
    return first.lc > second.lc;
}

bool sortRankByCup(const RankObject& first, const RankObject& second) {
    return first.cup > second.cup;
}

void RankView::build() {
    logMarks({"---hd 1--", "---hd 2--", "---hd 3--"});
    addBuildingTitle(BuildingKind::hallOfFame);
    tabs.addTab(buttons, getText(Text::Level), {430, 383}, [this] { menuTab1Callback(); });
    tabs.addTab(buttons, getText(Text::Cups), {555, 383}, [this] { menuTab3Callback(); });
    addCloseButton();

    listApp = &addList({.window = {{20, 20}, {660, 335}}, .cell = {660, 75}, .vertical = true});
    tabs.setList(*listApp);
    loadData();
    open();
}

RankObject* RankView::getRankById(int id) const {
    // The projection reads the id through the pointer that each entry holds.
    const auto entry = std::ranges::find(player->ranking, id, &RankObject::id);
    return entry == player->ranking.end() ? nullptr : entry->get();
}

void RankView::loadData() {
    RankObject* own = getRankById(playerId);
    if (!own) own = player->ranking.emplace_back(create<RankObject>()).get();
    // Copied at each opening, before the first sort, so that the player is ranked by current
    // figures.
    own->name = character().name;
    own->lc = character().vuotaiid;
    own->lv = character().lv;
    own->cup = character().thecup;
    menuTab1Callback();
}

void RankView::menuTab1Callback() {
    tabs.choose(1);
    openlistmap(Order::Level);
}

void RankView::menuTab3Callback() {
    // The cups are the second tab, whatever the callback's number. Order::Strength has no tab
    // here.
    tabs.choose(2);
    openlistmap(Order::Cups);
}

void RankView::openlistmap(Order order) {
    auto& ranking = player->ranking;
    // The projection turns the stored pointers into records for the comparators. The sort is not
    // stable, so entries with equal scores may swap places between visits.
    std::ranges::sort(ranking, comparatorOf(order), [](const auto& entry) -> const RankObject& { return *entry; });
    logMarks({"ol1", "ol2", fmt::sprintf("ol2=%d", player->archis.size()), "ol3"});

    listApp->clear();
    // Places count from 1 and the vector from 0. The signed size matches the int counter.
    for (int place = 1; place <= std::ssize(ranking); ++place) addShopItem(place, order, *ranking[place - 1]);
    listApp->setPro();
}

void RankView::addShopItem(int place, Order order, const RankObject& entry) {
    AppObject& row = listApp->addRow(entry.id, "mvlistbig.png");
    // The first three places get a picture, such as mvstep1.png for the winner; from the fourth on
    // the number is written.
    if (place <= medalPlaces) {
        addPicture(row, fmt::sprintf("mvstep%d.png", place), {35, 35});
    } else {
        addNumber(row, place, {35, 35}, {.scale = 1});
    }
    // The player's own row stands out by its colour, chosen by id and not by name.
    addLeftLabel(row, entry.name, {80, 56}, {.color = entry.id == playerId ? colors::magenta : rivalColor});

    const auto [score, color] = scoreLine(order, entry);
    addLeftLabel(row, score, {80, 26}, {.color = color});
}

std::pair<std::string, Color> RankView::scoreLine(Order order, const RankObject& entry) const {
    const std::string& level = getText(Text::Level);
    if (order == Order::Level) return {fmt::sprintf("%s %d", level, entry.lv), colors::magenta};
    if (order == Order::Cups) return {fmt::sprintf("%s %d", getText(Text::Cups), entry.cup), colors::amber};
    // Reached for the remaining order, Strength, whose line puts two words before the number.
    return {fmt::sprintf("%s %s %d", getText(Text::World), level, entry.lc), colors::green};
}

void RankView::addHeroItem(Node& row, int goodId, Vec2 position) const {
    const HeroObjectOpen* good = player->getHeroOpenById(goodId);
    // An id with no good shows the locked slot, and the line below then uses grade 1. The grade
    // picture has the higher z and lies on top.
    addPicture(row, good ? frames::ofGood(goodId) : std::string(frames::lockedSlot), position, {.scale = 0.7F, .z = 5});
    addPicture(row, frames::ofItemGrade(good ? good->star : 1), position, {.scale = 0.7F, .z = 10});
}

}  // namespace velkandrum
