#include <stdexcept>

#include "core/FrameNames.h"
#include "production/FactoryView.h"
#include "tests/production/Production.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int factory = BuildingKind::factory;

class Factory : public ProductionTest {
protected:
    FactoryObjectOpen& slot(int id) { return *game.player().factories.find(id); }
    bool canProduce() { return game.button(Text::Produce).isEnabled(); }

    std::vector<int> idsOfRows(Code code) {
        std::vector<int> ids;
        for (const AppObject* row : game.findAll<AppObject>()) {
            if (row->code == code) ids.push_back(row->id);
        }
        return ids;
    }
    std::vector<int> products() { return idsOfRows(Code::Factory); }
    std::vector<int> runs() { return idsOfRows(Code::FactoryFinish); }

    /// The table of the chosen tab's products, beside that of the runs.
    const engine::TableView& productList() {
        for (const ListApp* list : game.findAll<ListApp>()) {
            if (!list->rows.empty() && list->rows.front()->code == Code::Factory) return *list->table;
        }
        throw std::runtime_error("no list of products");
    }
};

TEST_F(Factory, ARunTakesItsRecipeSurvivesACrashAndGivesOneProduct) {
    visit({factory}, {.level = 4, .gold = 5, .goods = {{goods::wheat, 7}}, .prepare = [](PlayerClass& player) {
                          setOrder(player, 1, {{goods::bread, 1}});
                      }});
    EXPECT_THAT(products(), ElementsAre(goods::bread));
    EXPECT_FALSE(canProduce());
    game.tapRow(goods::bread);
    game.tapButton(Text::Produce);
    EXPECT_EQ(game.label("3/4").color(), colors::green);
    EXPECT_EQ(game.label(game.text(Text::Cost) + ": 5").color(), colors::red);
    EXPECT_FALSE(canProduce());

    game.crashAndRestart();
    EXPECT_EQ(game.character().gold, 0);
    EXPECT_EQ(game.good(goods::wheat).count, 4);
    game.tapBuilding(factory);
    skipUntil(slot(1).time, 0);
    EXPECT_THAT(runs(), ElementsAre(1));
    EXPECT_TRUE(game.showsPicture(frames::orderMarker));

    game.skip(1);
    EXPECT_THAT(runs(), IsEmpty());
    EXPECT_FALSE(game.showsPicture(frames::orderMarker));
    EXPECT_EQ(game.saved(SaveKind::Goods, "count", goods::bread), "1");
    EXPECT_EQ(game.saved(SaveKind::FactorySlots, "ho", 1), "0");
}

TEST_F(Factory, HoldsFiveRunsAndOneFinishedAtOnceFreesItsSlot) {
    visit({factory}, {.level = 4, .money = 1, .goods = {{goods::wheat, 30}}});
    game.tapRow(goods::bread);
    game.tapButton(Text::TabCrafts);
    for (int tap = 0; tap < 6; ++tap) game.tapButton(Text::Produce);
    EXPECT_EQ(game.good(goods::wheat).count, 15);

    game.tapRow(2);
    EXPECT_EQ(game.character().money, 1);
    skipUntil(slot(2).time, 14);
    game.tapRow(2);
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "0");
    EXPECT_EQ(game.saved(SaveKind::Goods, "count", goods::bread), "1");

    game.tapButton(Text::Produce);
    EXPECT_THAT(runs(), ElementsAre(1, 3, 4, 5, 2));
    game.tapButton(frames::close);
    game.skip(3600);
    game.tapBuilding(factory);
    EXPECT_THAT(runs(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(textsOfRow(1), IsSupersetOf({"00:00", "1"}));
    game.skip(1);
    EXPECT_EQ(game.good(goods::bread).count, 6);
}

TEST_F(Factory, AFinishedProductCountsAtOnceOnItsCardAndInTheRecipeOnShow) {
    visit({factory}, {.level = 17, .goods = {{goods::wheat, 2}, {goods::tomato, 2}, {goods::milk, 2}}});
    game.tapButton(Text::TabKitchen);
    game.tapRow(goods::cheese);
    game.tapButton(Text::Produce);
    game.find<FactoryView>()->setItemSelect(goods::pizza);
    EXPECT_FALSE(canProduce());

    skipUntil(slot(1).time, -1);
    EXPECT_TRUE(game.shows("1", &game.row(goods::cheese)));
    EXPECT_TRUE(canProduce());
}

// Of the shipped tabs only the kitchen's products overflow the window. Moved to the bakery, the crafts make it
// overflow too, so that a place kept from the bakery would show on the kitchen.
TEST_F(Factory, AnotherTabStartsAtItsFirstProductAndTheChosenOneKeepsItsPlace) {
    visit({factory}, {.level = 30, .prepare = [](PlayerClass& player) {
                          for (const auto& good : player.heroes) {
                              if (good->type == HeroObjectOpen::lastFactoryType)
                                  good->type = HeroObjectOpen::firstFactoryType;
                          }
                      }});
    const engine::TableView& list = productList();
    const Game::TabbedScroll scroll = game.scrollAndChoose(list, Vec2{-600, 0}, Text::TabBakery, Text::TabKitchen);
    ASSERT_GT(scroll.dragged, 0);
    EXPECT_EQ(scroll.afterTheSameTab, scroll.dragged);
    EXPECT_EQ(scroll.afterAnotherTab, 0);
}

TEST_F(Factory, FreesASlotWithAnUnknownGoodAndMakesNoRecipeWithOne) {
    game.enterTown({.level = 4, .goods = {{goods::wheat, 3}}});
    slot(1).ho = game.good(goods::bread).ho[1] = goods::unknown;
    openRecorded<FactoryView>().setItemSelect(goods::bread);
    EXPECT_FALSE(canProduce());

    game.skip(1);
    EXPECT_EQ(slot(1).ho, 0);
    EXPECT_THAT(takeReports(), ElementsAre(saving(Code::SaveGoods), saving(Code::SaveFactorySlots)));
}

}  // namespace
}  // namespace velkandrum
