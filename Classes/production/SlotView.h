#pragma once

#include <vector>

#include "production/UnlockingDialog.h"

namespace velkandrum {

class AnimalObjectOpen;
class HeroObjectOpen;
class PriceTag;
class RunDisplay;

/// The base of the pens and the trade road: a list of slots that are unlocked for `gold` and started all together.
/// A run is collected when it is over, or at once for `money`.
class SlotView : public UnlockingDialog {
public:
    /// Buys that slot for the building, if it is the one on sale. The town calls it for the card's button.
    void openAnimal(int slotId, HouseObject& building);

    /// Collects that slot's run at once, if its price can be paid. The town calls it for the card's button.
    void finishFacSelect(int slotId);

protected:
    struct Design {
        /// What the button of an unlocked card reports, and that of the card on sale.
        Code finishCode;
        Code unlockCode;
        std::string_view farewell = farewell::usual;

        Text startCaption;
        Vec2 startButton;
        float stockHeadingY;
        ListApp::Layout list;

        // On a card.
        std::string_view unlockedFrame;
        std::string_view waitingFrame;
        Vec2 button;
        Vec2 countdown;
        Vec2 price;
    };

    explicit SlotView(const Design& design);

    /// Builds what lies below the list, where the stock is shown.
    virtual void iniView() = 0;
    /// Shows the stock and its order markers anew.
    virtual void updateUI() = 0;

    virtual int buildingKind() const = 0;
    virtual bool lists(const AnimalObjectOpen& slot) const = 0;
    virtual int unlockPrice(int position) const = 0;

    /// Adds a card's pictures, and gives the one that marks a run. `good` is null when it is unknown.
    virtual Node& decorate(Node& card, const HeroObjectOpen* good) const = 0;
    /// `shareLeft` falls from 1 to 0 over the run.
    virtual void showProgress(Node& /*runningMark*/, float /*shareLeft*/) const {}

    /// Takes the diagnostic lines of building and unlocking.
    virtual void trace(std::string_view /*line*/) const {}

private:
    struct Card {
        int position;
        AnimalObjectOpen& slot;
        /// Null when the slot names an unknown good. Such a slot never starts.
        HeroObjectOpen* good;
        AppObject& row;
        Node& runningMark;
        RunDisplay& run;
        PriceTag& offer;
    };

    void build() override;
    void openlistmapfac();
    void addAniItem(int position, AnimalObjectOpen& slot);
    Card* findCard(int slotId);

    /// Puts the card that is next in line on sale.
    void tipAnimal();
    void showUnlocked(Card& card) const;
    void showRunning(Card& card, const CharObject* buyer);
    static void showIdle(Card& card);

    void menuOkCallback();
    void updateSecond();
    /// Ends the run and adds its yield to the stock.
    static void collect(Card& card);

    Design design;
    /// The clock as the cards last showed it, so that the price charged is the price shown.
    UnixTime now = 0;
    ListApp* list = nullptr;
    std::vector<Card> cards;
};

}  // namespace velkandrum
