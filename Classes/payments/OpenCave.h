#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// The cave, where `money` buys draws of `gold`. One draw every half hour is free.
class OpenCave : public TownDialog {
public:
    OpenCave() : TownDialog(Code::Cave, DialogFrame::large, {.farewell = farewell::itemView}) {}

private:
    /// What a press of a button costs in `money`, and how often it draws.
    struct Purchase {
        int price;
        int draws;
    };

    static constexpr Purchase oneDraw{40, 1};
    static constexpr Purchase tenDraws{380, 10};
    static constexpr Purchase freeDraw{0, 1};

    void build() override;
    CaptionButton& addOffer(Purchase purchase, Text caption, float x, Callback onPress);

    bool isFreeDrawDue() const;
    void showCountdown();
    void updateSecond();

    /// The button for one draw. It takes the free draw whenever that is due.
    void menuHero1Callback();
    /// The button for ten draws.
    void menuHero1_10Callback();
    /// Pays, draws and lists the finds ("silver" is `gold`), or tells a player who cannot pay so.
    void receiveBuySilver(Purchase purchase);
    /// Adds the row of one find.
    void openGold(int amount, Color color);

    ListApp* listApp = nullptr;
    Label* countdown = nullptr;
    CaptionButton* oneDrawButton = nullptr;
};

}  // namespace velkandrum
