#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/AnimalObjectOpen.h"
#include "core/state/ArchiObjectOpen.h"
#include "core/state/CharObject.h"
#include "core/state/FactoryObjectOpen.h"
#include "core/state/GatewaySettings.h"
#include "core/state/HeroObjectOpen.h"
#include "core/state/HouseObject.h"
#include "core/state/HouseObjectOpen.h"
#include "core/state/ItemObjectOpen.h"
#include "core/state/QuestObjectOpen.h"
#include "core/state/RankObject.h"
#include "core/state/WorldObject.h"
#include "engine/base/Dictionary.h"

namespace velkandrum {

/// The state of the game. The root owns the only one; every screen and dialog reads and changes it in place.
///
/// Lifetime: a record, once it is in one of these lists or catalogues, lives at its address as long as this object.
/// A dialog, a card or the map may therefore hold a plain pointer or reference to it for as long as it likes. A change
/// of language gives the records and the texts their new wording in place, so what was held before names the same
/// record, with its new names, after. Only the map removes a cell from `tiles`, and it lets go of it as it does.
class PlayerClass {
public:
    // The values of `languge` that the game sets. Any but `vietnamese` counts as English.
    static constexpr int vietnamese = 1;
    static constexpr int english = 0;

    bool isVietnamese() const { return languge == vietnamese; }

    /// The orders together ask for more of the good than is in stock.
    bool isShortForOrders(const HeroObjectOpen& good) const { return good.count < orderedAmount(good); }

    /// How many of the good all the orders together ask for.
    int orderedAmount(const HeroObjectOpen& good) const;

    // Each gives null when no record has that id; 0 always stands for "none".
    HeroObjectOpen* getHeroOpenById(int id) const { return find(heroes, id); }
    ItemObjectOpen* getItemOpenById(int id) const { return find(items, id); }
    ArchiObjectOpen* getArchiOpenById(int id) const { return find(archis, id); }
    QuestObjectOpen* getQuestOpenById(int id) const { return find(quests, id); }

    CharObject* character = nullptr;  ///< The player: the first of `characters`, once they are read.

    bool sound = false;     ///< Music is on.
    bool soundeff = false;  ///< Sound effects are on.
    bool isauto = false;    ///< Only loaded and saved.
    int languge = 0;        ///< The language of texts and names.
    bool intown = false;    ///< The town is the current screen, so there may be unsaved changes.
    bool isads = false;     ///< Advertisements are on.

    std::optional<GatewaySettings> gateway;  ///< Given at the launch and never saved. Without it no card is charged.

    std::vector<std::shared_ptr<CharObject>> characters;
    std::vector<std::string> texts;  ///< The texts of the current language, by text id.

    // The catalogues, keyed by id and walked in the order of their files.
    engine::Dictionary<HeroObjectOpen> heroes;        ///< Goods.
    engine::Dictionary<ItemObjectOpen> items;         ///< Items.
    engine::Dictionary<ArchiObjectOpen> archis;       ///< Achievements.
    engine::Dictionary<HouseObjectOpen> houses;       ///< Building kinds.
    engine::Dictionary<QuestObjectOpen> quests;       ///< Orders.
    engine::Dictionary<FactoryObjectOpen> factories;  ///< The factory's slots.
    engine::Dictionary<AnimalObjectOpen> animals;     ///< The slots of the pens and the trade road.

    // What one screen hands to the next.
    int selectid = 0;          ///< The opened pen's good, the kind being placed, an expansion's index or a stage.
    int playmode = 0;          ///< 1 world stage, 2 duel, 5 boss fight.
    int selectvalue = 0;       ///< The opened building's level, or a building's tile.
    int playtime = 0;          ///< A boss fight's time limit in seconds.
    int playmap = 0;           ///< A boss fight's map.
    bool isflipbuild = false;  ///< The building being placed is mirrored; in the adventure, the stage was won.
    bool canbuild = false;     ///< The building being placed fits where it stands.
    int playstar = 0;          ///< Stars earned in the stage.
    int playexp = 0;           ///< Experience earned in the stage.
    int playgold = 0;          ///< Gold earned in the stage.
    int playcoin = 0;          ///< Coins collected in the stage.
    int playcoinshown = 0;     ///< The coin counter on screen, which counts up to `playcoin`.

    std::vector<std::shared_ptr<RankObject>> ranking;  ///< The rivals, and the player once the ranking has been shown.
    std::vector<std::shared_ptr<WorldObject>> worlds;
    std::vector<std::shared_ptr<HouseObject>> tiles;  ///< Every placed cell of the town.
    std::vector<std::string> names;                   ///< The names that rivals draw from.

private:
    template <class T>
    static T* find(const engine::Dictionary<T>& catalogue, int id) {
        return id == 0 ? nullptr : catalogue.find(id);
    }
};

}  // namespace velkandrum
