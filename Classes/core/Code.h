#pragma once

namespace velkandrum {

/// What a dialog reports to the town, each with a value. A dialog's own code is also its tag in the town, and with
/// the value 0 says that it has closed.
enum class Code : int {
    None = 0,

    Refresh = 1,  ///< The value is a `TopBarPart`.

    // Each has the town write one file, the one of its row in the table of save files.
    SaveCharacters = 20,
    SaveGoods = 21,
    SaveItems = 22,
    SaveSettings = 23,
    SaveBuildingKinds = 24,
    SaveOrders = 25,
    SaveFactorySlots = 26,
    SavePenSlots = 27,
    SaveCells = 28,

    CheckAchievement = 50000,  ///< The value is its id.

    // The common dialogs and the town's own.
    Name = 100,           ///< 1: renamed.
    Settings = 1800,      ///< The value is a `SettingView::Result`.
    SeedList = 200,       ///< The value is the crop chosen.
    BuildingShop = 2014,  ///< The value is the kind chosen.
    Expansion = 20000,    ///< 1: a field was bought, 2: a lock.
    Message = 30000,      ///< Only a tag: the message dialog answers through `DialogDelegate`.

    // Production.
    Orders = 2023,
    OrdersLevelUp = 20231,
    Factory = 2024,         ///< The value is the product chosen.
    FactoryFinish = 20241,  ///< The value is the slot.
    Pen = 2025,             ///< The value is the slot to finish at once.
    PenUnlock = 20251,
    TradeRoad = 2026,  ///< The value is the slot to finish at once.
    TradeRoadUnlock = 20261,
    PetHouse = 2027,  ///< The value is the pet chosen.
    PetUnlock = 20271,

    // Inventory.
    Shop = 300,
    ShopItem = 301,
    Bag = 400,
    BagGood = 4001,
    BagItem = 4002,
    Achievements = 600,
    AchievementClaim = 601,
    Ranking = 700,
    LevelUp = 2028,  ///< 1: share.

    // Payments.
    Cave = 1700,
    CardTopUp = 2000,
    CardPack = 2001,
    GiftCode = 2002,  ///< 1: redeemed.
    Store = 2100,     ///< 1: pay by card.
    StorePack = 2101,

    // Adventure.
    WorldMap = 1000,  ///< The value is the world chosen.
    World = 1001,     ///< The value is the stage chosen.
    Duel = 2006,      ///< 1: fight.
    CupTiers = 2007,  ///< 1: on to the duel.
    Boss = 2021,      ///< The value is the boss to fight.
    BossRanking = 2022,

    // The town answers these, though no dialog has them.
    SpareDialog = 501,
    SpareOverlay = 10000,

    // The ids of lists, which report only when their cells are allowed to.
    CaveList = 3,
    List = 13,
};

constexpr int tagOf(Code code) {
    return static_cast<int>(code);
}

/// The values of `Code::Refresh`.
enum class TopBarPart : int { Balances = 1, Level = 2, Name = 3, Vip = 4, Cups = 5 };

/// What a message dialog is about; its answer comes back with the same type.
enum class Question : int {
    Notice = 0,
    Rename = 100,
    ShopRenewal = 300,
    NewRival = 2006,
    Share = 88886,
    Invite = 88887,
    Video = 88888,
};

}  // namespace velkandrum
