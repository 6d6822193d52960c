/*
 * Loads the ranking file into the player's state and moves the rivals on with random draws. For
 * each record, setPlayer decides whether it lacks a usable name, is due to grow, or both, and
 * writes back only the records it touched; the file is stored once at the end. The name and goods
 * pools read the player's state, so setPlayer has to run before they are used.
 */
#include "inventory/RankClass.h"

#include <algorithm>

#include "core/storage/Attributes.h"
#include "core/storage/SaveFile.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace velkandrum {
namespace {

constexpr engine::UnixTime growthInterval = 3600;
constexpr float growthChance = 0.3F;
constexpr float noGoodChance = 0.1F;
constexpr int leastCups = 3000;

/// From 0 to `range`, which itself comes only from a draw of exactly 1.
int drawUpTo(engine::Random& random, float range) {
    // The cast cuts off the fraction: a range of 5 with a draw of 0.7 gives 3.
    return static_cast<int>(random.uniform() * range);
}

int drawCups(int level, engine::Random& random) {
    const auto draw = [&](float perLevel, float base, float spread) {
        // At level 25 the most is 200 * 25 + 500 = 5500, and up to 1000 is taken off. At level 12
        // the most is 2150, so the result is raised to leastCups.
        const float most = perLevel * static_cast<float>(level) + base;
        return std::max(static_cast<int>(most - random.uniform() * spread), leastCups);
    };
    if (level < 10) return draw(100, 200, 400);
    if (level < 20) return draw(150, 350, 700);
    if (level < 30) return draw(200, 500, 1000);
    if (level < 40) return draw(300, 600, 1200);
    return draw(400, 700, 1400);
}

/// The stronger a rival is, the less it gains.
int drawStrengthGain(int strength, engine::Random& random) {
    if (strength < 40) return drawUpTo(random, 10);
    if (strength < 60) return drawUpTo(random, 5);
    if (strength < 70) return drawUpTo(random, 3);
    if (strength < 80) return 1;
    return random.uniform() < 0.5F ? 1 : 0;
}

/// In thousandths. The rivals slow down as the player catches up.
int levelChance(int playerLevel) {
    if (playerLevel <= 30) return 370;
    if (playerLevel <= 35) return 300;
    if (playerLevel <= 40) return 230;
    if (playerLevel <= 45) return 160;
    if (playerLevel <= 50) return 100;
    return 50;
}

/// The rival goes on with the numbers that its element holds, which are 0 where it lacks the attribute.
void writeAndReadBack(pugi::xml_node element, RankObject& rival) {
    updateRecord(element, rival);
    // The name is set aside so that the rival keeps it whatever readRecord puts in its place.
    std::string name = std::move(rival.name);
    readRecord(element, rival);
    rival.name = std::move(name);
}

}  // namespace

RankClass::RankClass(const engine::Assets& assets, engine::WritableFolder& folder, const engine::Clock& clock,
                     engine::Random& random)
    : assets(assets), folder(folder), clock(clock), random(random) {}

void RankClass::setPlayer(PlayerClass& state) {
    // Must be set before addNameId, which takes the number of names from it.
    player = &state;
    addNameId();
    const engine::UnixTime now = clock.now();

    SaveFile file(assets, folder, SaveKind::Ranking);
    bool hasChanged = false;
    for (const pugi::xml_node element : file.table.records()) {
        RankObject& rival = *state.ranking.emplace_back(createRecord<RankObject>(element));
        const bool isNameless = rival.name.size() < minNameBytes;
        const bool isDue = rival.timeupdate < now;
        if (!isNameless && !isDue) continue;

        // Inventing comes first, because growing builds on the strength and level that it sets.
        if (isNameless) invent(rival);
        if (isDue) grow(rival, now);
        writeAndReadBack(element, rival);
        hasChanged = true;
    }
    if (hasChanged) file.store();
}

void RankClass::invent(RankObject& rival) {
    const int nameId = getNameId();
    // When no name can be had the old one stays, while the numbers are still drawn anew.
    if (nameId != NamePool::noName) rival.name = engine::utf8::cut(player->names[nameId], maxRivalNameBytes);

    const int first = drawUpTo(random, 5);
    const int second = drawUpTo(random, 3);
    // Draws of 3 and 1 give (3 + 10 + 1) * 2 = 28, so the result is always even.
    rival.lc = (first + 10 + second) * 2;
    rival.lv = static_cast<int>(random.uniform() * 20 + 50);
    rival.cup = drawCups(rival.lv, random);
}

void RankClass::grow(RankObject& rival, engine::UnixTime now) {
    engine::log::debug("update change");
    // Counted from now and not from the old time, so a rival that is ten hours late still grows
    // only once.
    rival.timeupdate = now + growthInterval;
    if (random.uniform() < growthChance) rival.lc += drawStrengthGain(rival.lc, random);
    // Not tied to growthChance: with the player at level 30 the chance is 370 in 1000, and above
    // 50 it is 50 in 1000.
    if (drawUpTo(random, 1000) < levelChance(player->character->lv)) ++rival.lv;
    // Drawn after the level, so a rise counts at once. The cups are replaced, not added to, and
    // can therefore fall.
    if (random.uniform() < growthChance) rival.cup = drawCups(rival.lv, random);
}

void RankClass::addNameId() {
    namePool.addNameId(player->names.size());
}

int RankClass::getNameId() {
    if (namePool.isEmpty()) addNameId();
    return namePool.getNameId(random);
}

void RankClass::setNameId(int index) {
    namePool.setNameId(index);
}

void RankClass::addHeroId() {
    // Cleared first, so that filling the pool twice does not leave an id in it twice.
    goodsPool.clear();
    for (const auto& good : player->heroes) goodsPool.push_back(good->id);
}

int RankClass::getHeroId() {
    // The random draw comes before the test for an empty pool, so it is used up in either case.
    if (random.uniform() < noGoodChance || goodsPool.empty()) return 0;
    return takeFrom(goodsPool, random);
}

}  // namespace velkandrum
