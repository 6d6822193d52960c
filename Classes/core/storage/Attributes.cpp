/*
 * Lists, per record class, the attributes that tie its members to XML, so that reading, updating,
 * appending and noting translated texts all follow one list. `saved` marks what an update writes
 * back, `fixed` what it leaves as stored, and `unsaved` what has no attribute. The order of calls
 * is the order of attributes in an appended element and of texts in a `Members` list. Bounds act
 * on reading alone; writing takes the member as it is.
 */
#include "core/storage/Attributes.h"

#include <limits>

namespace velkandrum {
namespace {

// Whatever a file holds, these bounds keep the rules' sums and products within an `int`, and no amount below 0.
constexpr Bounds anything{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Bounds ids{0, 99'999};
// Starts at 1, so a missing stage attribute reads as 1 and not 0.
constexpr Bounds stages{1, 9'999};
constexpr Bounds types{-99, 99};
constexpr Bounds grades{0, 99};
// Two full balances add up to 1,999,999,998, below the `int` limit of 2,147,483,647.
constexpr Bounds balances{0, maxBalance};
constexpr Bounds stocks{0, maxStock};
// A full stock at the top price comes to 99,999 * 20,000 = 1,999,980,000, which fits an `int`.
constexpr Bounds salePrices{0, maxSalePrice};
constexpr Bounds shopStocks{0, 999};
constexpr Bounds shopPrices{0, 999'999};
constexpr Bounds draws{0, 999};
constexpr Bounds levels{0, maxLevel};
// Lets -1 through, where `levels` would turn it into 0.
constexpr Bounds requiredLevels{-1, 9'999};
constexpr Bounds experience{0, maxExp};
constexpr Bounds scores{0, 999'999};
constexpr Bounds seconds{0, 9'999'999};
constexpr Bounds coordinates{-9'999, 9'999};
// A missing or zero side becomes 1, so that no building kind has an empty footprint.
constexpr Bounds footprints{1, 8};

}  // namespace

// Reads with the same bounds as the catalogues' `describe` functions, so the key a record is filed
// under equals its own `id`: a stored -4 gives 0 in both places.
int idOf(pugi::xml_node element) {
    int id = 0;
    AttributeWalk(element, AttributeWalk::Direction::Read).fixed("id", id, ids);
    return id;
}

// `languge` needs no narrower range, since any value but 1 counts as English.
void describe(AttributeWalk& walk, PlayerClass& settings) {
    walk.saved("languge", settings.languge, anything);
    walk.saved("auto", settings.isauto);
    walk.saved("sound", settings.sound);
    walk.saved("soundeff", settings.soundeff);
    walk.saved("isads", settings.isads);
}

// `id` and `quanham` keep their stored text on an update; the rest is written back. A level of 900
// in the file comes in as 800.
void describe(AttributeWalk& walk, CharObject& character) {
    walk.fixed("id", character.id, ids);
    walk.saved("charid", character.charid, anything);
    walk.saved("petid", character.petid, ids);
    walk.saved("lc", character.lc, scores);
    walk.saved("thecup", character.thecup, balances);
    walk.saved("name", character.name, maxPlayerNameBytes);
    walk.saved("lv", character.lv, levels);
    walk.saved("exp", character.exp, experience);
    walk.saved("money", character.money, balances);
    walk.saved("gold", character.gold, balances);
    walk.saved("vip", character.vip, grades);
    walk.fixed("quanham", character.quanham, anything);
    walk.saved("shoptime", character.shoptime);
    walk.saved("timesummond1", character.timesummond1);
    walk.saved("timesummond2", character.timesummond2);
    walk.saved("timebuysilver", character.timebuysilver);
    walk.saved("vuotaiid", character.vuotaiid, stages);
    walk.saved("votanid", character.votanid, stages);
    walk.saved("isnap", character.isnap);
    walk.saved("isnappc", character.isnappc);
    walk.saved("countnap", character.countnap, balances);
    walk.saved("isgiftcode", character.isgiftcode);
    walk.saved("timevideo", character.timevideo);
    walk.saved("timeinvite", character.timeinvite);
    walk.saved("timeshare", character.timeshare);
    walk.saved("isinvitefirst", character.isinvitefirst);
    walk.saved("issharefirst", character.issharefirst);
    walk.saved("isbossgift", character.isbossgift);
}

// A rival's level goes by `scores`, not `levels`, so one above 800 is kept.
void describe(AttributeWalk& walk, RankObject& row) {
    walk.fixed("id", row.id, ids);
    walk.saved("name", row.name, maxRivalNameBytes);
    walk.saved("lc", row.lc, scores);
    walk.saved("lv", row.lv, scores);
    walk.saved("cup", row.cup, balances);
    walk.saved("timeupdate", row.timeupdate);
}

// The arrays spread over numbered attributes, `star1` to `star5` and `it1` to `it5`; an update
// writes the stars alone.
void describe(AttributeWalk& walk, WorldObject& world) {
    walk.fixed("id", world.id, ids);
    walk.saved("star", world.star, grades);
    walk.fixed("it", world.it, ids);
    walk.fixed("__x", world.__x, coordinates);
    walk.fixed("__y", world.__y, coordinates);
}

void describe(AttributeWalk& walk, HouseObject& cell) {
    walk.fixed("id", cell.id, anything);
    walk.saved("tile", cell.tile, anything);
    walk.saved("isflip", cell.isflip);
    walk.saved("isenable", cell.isenable);
    walk.saved("hoid", cell.hoid, ids);
    walk.saved("lv", cell.lv, grades);
    walk.saved("time", cell.time);
    walk.saved("thuhoach", cell.thuhoach, stocks);
}

// An update writes `lv`, `exp` and `count`. `addexp` has no attribute: each read sets it to 0.
void describe(AttributeWalk& walk, HeroObjectOpen& good) {
    walk.fixed("id", good.id, ids);
    walk.translated("name", good.name);
    walk.fixed("type", good.type, types);
    walk.fixed("price", good.price, salePrices);
    walk.fixed("lvr", good.lvr, requiredLevels);
    walk.fixed("timethuhoach", good.timethuhoach, seconds);
    walk.fixed("star", good.star, grades);
    walk.saved("lv", good.lv, levels);
    walk.saved("exp", good.exp, experience);
    walk.saved("count", good.count, stocks);
    walk.fixed("ho", good.ho, ids);
    walk.fixed("hoc", good.hoc, stocks);
    walk.fixed("gold", good.gold, balances);
    walk.unsaved(good.addexp);
}

// Each item puts two texts into a `Members` list, `name` before `des`. `pricem` and `ism` are
// written back here, unlike those of a building kind.
void describe(AttributeWalk& walk, ItemObjectOpen& item) {
    walk.fixed("id", item.id, ids);
    walk.fixed("type", item.type, types);
    walk.translated("name", item.name);
    walk.translated("des", item.des);
    walk.fixed("star", item.star, grades);
    walk.fixed("vl", item.vl, draws);
    walk.saved("pricem", item.pricem, shopPrices);
    walk.saved("ism", item.ism);
    walk.saved("count", item.count, stocks);
    walk.saved("countshop", item.countshop, shopStocks);
    walk.saved("isshop", item.isshop);
}

void describe(AttributeWalk& walk, ArchiObjectOpen& achievement) {
    walk.fixed("id", achievement.id, ids);
    walk.translated("name", achievement.name);
    walk.fixed("star", achievement.star, grades);
    walk.saved("isok", achievement.isok);
    walk.saved("isget", achievement.isget);
    walk.fixed("it", achievement.it, ids);
    walk.fixed("itc", achievement.itc, stocks);
}

// An update writes `countexist` alone; the price, the footprint and the limit stay as stored.
void describe(AttributeWalk& walk, HouseObjectOpen& kind) {
    walk.fixed("id", kind.id, ids);
    walk.fixed("type", kind.type, types);
    walk.fixed("lvr", kind.lvr, requiredLevels);
    walk.translated("name", kind.name);
    walk.translated("des", kind.des);
    walk.fixed("hang", kind.hang, footprints);
    walk.fixed("cot", kind.cot, footprints);
    walk.fixed("pricem", kind.pricem, balances);
    walk.fixed("ism", kind.ism);
    walk.fixed("hoa", kind.hoa, scores);
    walk.fixed("count", kind.count, stocks);
    walk.saved("countexist", kind.countexist, stocks);
}

// Everything but `id` is written back. There is no translated text, so a change of language leaves
// the orders untouched.
void describe(AttributeWalk& walk, QuestObjectOpen& order) {
    walk.fixed("id", order.id, ids);
    walk.saved("star", order.star, grades);
    walk.saved("type", order.type, types);
    walk.saved("ho", order.ho, ids);
    walk.saved("hoc", order.hoc, stocks);
    walk.saved("exp", order.exp, experience);
    walk.saved("gold", order.gold, balances);
}

void describe(AttributeWalk& walk, FactoryObjectOpen& slot) {
    walk.fixed("id", slot.id, ids);
    walk.saved("ho", slot.ho, ids);
    walk.saved("time", slot.time);
}

void describe(AttributeWalk& walk, AnimalObjectOpen& slot) {
    walk.fixed("id", slot.id, ids);
    walk.fixed("type", slot.type, ids);
    walk.saved("isok", slot.isok);
    walk.saved("time", slot.time);
}

}  // namespace velkandrum
