#include "core/FrameNames.h"
#include "core/widgets/ItemSlot.h"
#include "engine/widgets/TextBox.h"
#include "payments/GiftCodes.h"
#include "payments/OpenGiftcode.h"
#include "tests/support/PaymentSteps.h"

namespace velkandrum {
namespace {

using namespace payments;

using GiftCode = GameTest;

TEST_F(GiftCode, TakesOnlyTheExactCodeAndOnlyOnce) {
    game.enterTown({.level = 9, .gold = 0, .money = 0, .items = {{1, 0}, {2, 1}}});
    openGiftCode(game);
    EXPECT_EQ(game.find<TextBox>()->text(), "");

    const std::string code(giftCodes::first);
    std::string lowerCase = code;
    lowerCase[0] += 'a' - 'A';
    for (const std::string& wrong : {std::string(), lowerCase, code + " "}) {
        game.type(Text::GiftCode, wrong);
        game.tapButton(Text::Ok);
        EXPECT_TRUE(game.shows(Text::WrongGiftCode));
        EXPECT_EQ(game.find<TextBox>()->text(), "");
    }

    game.type(Text::GiftCode, code);
    game.tapButton(Text::Ok);
    EXPECT_EQ(game.find<OpenGiftcode>(), nullptr);
    EXPECT_TRUE(game.shows(Text::GiftCodeRedeemed));
    EXPECT_FALSE(game.showsPicture(frames::giftCodeButton));

    game.crashAndRestart();
    EXPECT_FALSE(game.showsPicture(frames::giftCodeButton));
    EXPECT_EQ(game.character().money, 100);
    EXPECT_EQ(game.character().gold, 5000);
    EXPECT_EQ(game.item(1).count, 3);
    EXPECT_EQ(game.item(2).count, 4);
}

TEST_F(GiftCode, IsFilledInFromLevelTenAndSkipsAMissingItem) {
    game.enterTown({.level = 10, .money = 0, .items = {{2, 0}}});
    forgetItem(game, 1);
    openGiftCode(game);
    game.tapButton(Text::Ok);
    EXPECT_EQ(game.character().money, 100);
    EXPECT_EQ(game.item(2).count, 3);
}

TEST_F(GiftCode, TheGiftsOnShowTakeNoTap) {
    game.enterTown();
    openGiftCode(game);
    game.tap(*game.findAll<ItemSlot>().at(3));
    EXPECT_FALSE(game.shows(game.item(2).des));
}

TEST_F(GiftCode, ClosingKeepsTheOfferAndTakesTheBannerAway) {
    game.enterTown();
    game.outside.java.calls.clear();
    openGiftCode(game);
    game.tapButton(frames::shareButton);
    game.tapButton(frames::guideButton);
    EXPECT_TRUE(game.shows(Text::GiftCodeGuide));
    game.tapButton(frames::close);
    EXPECT_THAT(game.outside.java.calls, testing::ElementsAre("addAds()", "postMessageToFB()", "removeAds()"));

    openGiftCode(game);
    EXPECT_NE(game.find<OpenGiftcode>(), nullptr);
}

}  // namespace
}  // namespace velkandrum
