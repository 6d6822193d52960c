#pragma once

#include "core/dialogs/TownDialog.h"
#include "engine/Forward.h"

namespace velkandrum {

class NumberBadge;

/// Gives the character a new rival and the stakes of their duel. The rival is one of the ranking's if the name drawn
/// is theirs, and otherwise made up, near the character's level.
void drawRival(PlayerClass& player, engine::Random& random);

/// The duel: one rival, who gives way to another after three minutes or for a price. It reports 1 to start the fight.
class AttackView : public TownDialog {
public:
    AttackView() : TownDialog(Code::Duel, DialogFrame::large) {}

    /// Takes the price and draws a new rival. The town calls it when the player has confirmed.
    void sendRefreshOk();

private:
    void build() override;
    /// Lays out the rival's card, which `updateView` fills.
    void iniView();
    void addRival();
    /// A picture with room for a number beside it.
    Label& addAmount(std::string_view frame, Vec2 position, Color color = {});
    void addRefreshButton();
    void updateView();

    /// Shows the time left, and draws a new rival when there is none.
    void updateSecond();
    /// Draws a new rival.
    void beginLoad();

    void menuRefreshCallback();
    void menuAttackCallback();

    NumberBadge* level = nullptr;
    Sprite* rivalMedal = nullptr;
    Label* cups = nullptr;
    Label* winCups = nullptr;
    Label* gold = nullptr;
    Label* loseCups = nullptr;
    Label* countdown = nullptr;
};

}  // namespace velkandrum
