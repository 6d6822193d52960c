#pragma once

#include <optional>
#include <vector>

#include "core/dialogs/TownDialog.h"
#include "core/widgets/AmountLine.h"

namespace velkandrum {

class FactoryObjectOpen;
class HeroObjectOpen;
class NeedCells;
class RunDisplay;
class RuneClass;

/// The factory: a product is chosen from three tabs, and made from its recipe and a fee in one of the slots.
class FactoryView : public TownDialog {
public:
    FactoryView() : TownDialog(Code::Factory, DialogFrame::large, {.menuZ = 30}) {}

    /// Chooses that product and shows its recipe. The town calls it for the card's button.
    void setItemSelect(int goodId);

    /// Completes that slot's run at once, if its price can be paid. The town calls it for the row's button.
    void finishFacSelect(int slotId);

private:
    struct ProductCard {
        HeroObjectOpen& good;
        AppObject& row;
        Label& stock;
    };

    /// A busy slot, and its row of the production list.
    struct Run {
        FactoryObjectOpen* slot;
        AppObject* row;
        RuneClass* bar;
        RunDisplay* display;
    };

    void build() override;
    void iniView();

    // The products.
    /// Tabs count from 1.
    void menuTypeCallback(int tab);
    void openWorld(int type);
    void addShopItem(HeroObjectOpen& good);
    /// Shows the card's stock and its order marker anew.
    void updateUIQuestTip(ProductCard& card);
    /// Shows the recipe, and whether it can be made.
    void updateUI(const HeroObjectOpen& good);
    /// Shows all that depends on the stock anew.
    void showStock();

    // The runs.
    void openlistmapfac();
    void addFacItem(FactoryObjectOpen& slot);
    void showProgress(const Run& run) const;
    void menuOkCallback();
    void addNewFac(const HeroObjectOpen& product);
    void updateSecond();
    /// Adds the product to the stock and frees the slot. `dropCompletedRuns` must follow.
    void complete(const Run& run);
    /// Closes the gaps in the list and shows the new stock. False when there was no such run.
    bool dropCompletedRuns();
    /// Has the town show and save all that a payment for a run has changed.
    void reportPayment();

    /// The clock as the rows last showed it, so that the price charged is the price shown.
    UnixTime now = 0;
    ChoiceGroup tabs;
    ListApp* productList = nullptr;
    ListApp* productionList = nullptr;
    std::vector<ProductCard> cards;
    std::vector<Run> runs;

    /// Null until the first choice.
    HeroObjectOpen* selectedGood = nullptr;
    Sprite* productPicture = nullptr;
    NeedCells* inputCells = nullptr;
    std::optional<AmountLine> feeLine;
    std::optional<AmountLine> timeLine;
    MenuItem* produceButton = nullptr;
};

}  // namespace velkandrum
