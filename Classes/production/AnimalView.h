#pragma once

#include "production/SlotView.h"

namespace velkandrum {

/// An animal pen. Every slot makes the one good that `PlayerClass::selectid` names.
class AnimalView : public SlotView {
public:
    AnimalView();

    /// The building gives the title.
    void setPlayer(PlayerClass& state, HouseObject& building);

private:
    void iniView() override;
    void updateUI() override;
    void updateUIQuestTip();

    int buildingKind() const override { return penKind; }
    bool lists(const AnimalObjectOpen& slot) const override;
    int unlockPrice(int position) const override;
    Node& decorate(Node& card, const HeroObjectOpen* good) const override;

    int penKind = 0;
    /// Null when the good is unknown: the pen then shows no stock.
    HeroObjectOpen* penGood = nullptr;
    Label* stockLabel = nullptr;
};

}  // namespace velkandrum
