#pragma once

namespace velkandrum {

/// The entries of "velkandrum5text.xml": a text's value is its place in that table, counted from 0.
enum class Text : int {
    // Words that several screens share.
    Level = 16,
    Choose = 24,  // the button of a product or a row of the bag
    Select = 25,  // the button of a pet; the title of the shop's quantity dialog
    Share = 32,
    Price = 41,
    Cost = 43,
    NotEnough = 45,  // of either currency
    Ok = 56,
    Cancel = 57,   // also the way out of the level-up dialog
    Collect = 60,  // a claim button; the heading of what a draw or a level gave
    Cups = 117,

    // Name and settings.
    Rename = 3,
    NameHint = 4,
    DefaultName = 5,  // alike in both languages, so that the free rename outlasts a change of language
    NameLength = 6,
    NameTaken = 7,
    Renamed = 8,  // followed by the name
    ConfirmRename = 14,
    Settings = 97,
    Music = 98,
    Effects = 99,
    Leave = 128,
    // When the saves cannot be written: for want of room, for another copy that took their folder, or otherwise.
    FreeSpaceToSave = 160,
    ProgressNotSaved = 161,
    SavesTakenByAnotherCopy = 162,

    // The town.
    EditHint = 27,
    Invite = 33,
    ConfirmShare = 34,
    ConfirmInvite = 35,
    LevelUp = 37,
    DoesNotFit = 48,
    ConfirmVideo = 55,
    CannotMove = 115,
    OpenField = 130,
    ClearLock = 131,

    // Seed list and building shop.
    Plant = 9,
    Seeds = 28,
    TabBuildings = 17,
    TabPlants = 18,
    TabLandmarks = 19,
    TabGarden = 29,
    LevelNeeded = 20,  // followed by the level
    BuyBuilding = 21,
    SoldOut = 22,
    BuildingShop = 135,

    // Pens, trade road, pet house and factory.
    TabBakery = 10,
    TabKitchen = 11,
    TabCrafts = 12,
    Unlock = 83,
    Feed = 84,  // starts every idle slot of a pen
    InBarn = 95,
    SetOff = 100,  // starts every idle slot of the trade road
    Produce = 101,
    FinishNow = 102,
    MakingTime = 112,

    // Orders board.
    Deliver = 38,
    OrderKind1 = 121,
    OrderKind2 = 122,
    OrderKind3 = 123,
    Requirements = 125,  // also the heading of a recipe
    OrderRewards = 126,

    // Bag and shop.
    Bought = 13,     // followed by the quantity and the item
    RefreshIn = 40,  // the countdown of the shop and of the duel
    Buy = 42,
    Refresh = 44,
    ConfirmRefresh = 113,  // followed by the price and ConfirmRefreshUnit
    ConfirmRefreshUnit = 46,
    InStock = 53,
    Available = 66,  // the number owned, the number on offer, or the balance
    HowManyToBuy = 67,
    Total = 68,
    HowManyToSell = 87,
    HowManyToUse = 88,
    Sell = 89,
    Use = 90,
    TabFarmGoods = 137,
    TabFactoryGoods = 138,
    TabItems = 139,
    NothingToDraw = 158,  // an item with no candidate good
    OfferChanged = 159,

    // Achievements.
    NotReached = 62,
    Claimable = 63,
    Claimed = 64,

    // Purchases, card top-up and the VIP panel.
    AdsRemoved = 36,
    PurchaseReceived = 141,  // followed by the amount and PurchaseUnit
    PurchaseUnit = 142,
    TopUp = 71,   // ends in a space, since it also begins the card form's tip
    TipFor = 72,  // stands between the card's value and the amount
    TipUnitDoubled = 73,
    TipUnit = 74,
    CardPin = 69,
    CardSerial = 70,
    PinLength = 78,
    SerialLength = 79,
    PayByCard = 124,
    VipReached = 51,  // followed by the level and VipGiftsSent
    VipGiftsSent = 52,
    NextVip = 75,
    TopVip = 76,
    VipNeeded = 77,
    ToppedUp = 143,

    // Gift code and gold cave.
    GiftCode = 106,
    WrongGiftCode = 107,
    GiftCodeRedeemed = 108,
    GiftCodeGuide = 109,
    Free = 65,
    CaveNote = 82,
    DrawOnce = 103,
    DrawTen = 104,
    Cave = 105,

    // Adventure: worlds.
    World = 144,  // the world map's own title; 29 is the building shop's. Also in the ranking by `lc`
    Rewards = 47,
    WorldRule1 = 145,  // 130 is the expansion dialog's
    WorldRule2 = 146,  // 131 is the expansion dialog's
    WorldRule3 = 132,

    // Adventure: boss.
    Boss = 120,
    Attack = 116,
    Gift = 127,
    BossRank = 147,      // 28 is the seed list's
    BossRule1 = 148,     // 121 is the orders board's
    BossRule2 = 149,     // 122 is the orders board's
    BossRule3 = 150,     // 123 is the orders board's
    BossMap = 151,       // 125 is the orders board's
    TimeLimit = 152,     // also the bonus of a cup tier; 126 is the orders board's
    BossGiftSent = 153,  // 137 is the bag's

    // Adventure: duel.
    Duel = 136,
    IfYouWin = 118,
    IfYouLose = 119,
    DuelRule1 = 133,
    DuelRule2 = 154,  // 130 is the expansion dialog's
    DuelRule3 = 134,

    // Adventure: pause and result.
    Paused = 129,
    PauseHelp1 = 155,  // 87 is the bag's
    PauseHelp2 = 156,  // 90 is the bag's
    LegendDoor = 157,  // 89 is the bag's
    LegendGrow = 91,
    LegendFire = 92,
    LegendShield = 93,
    Continue = 85,
    Exit = 86,
    Close = 58,
    Experience = 80,
    Coins = 81,
    Rate = 140,
};

}  // namespace velkandrum
