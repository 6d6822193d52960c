#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

class HeroObjectOpen;

/// The seed list: the crops that the player's level allows. A card's button reports its crop.
class ListHero : public TownDialog {
public:
    ListHero() : TownDialog(Code::SeedList, DialogFrame::sheet.undimmed()) {}

private:
    void build() override;
    /// Lists the goods of that type.
    void openWorld(int type);
    void addShopItem(const HeroObjectOpen& good);

    ListApp* list = nullptr;
};

}  // namespace velkandrum
