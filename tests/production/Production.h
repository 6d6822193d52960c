#pragma once

#include "core/state/BuildingKind.h"
#include "core/widgets/Colors.h"
#include "core/widgets/ListApp.h"
#include "tests/support/RecordingTown.h"
#include "tests/support/ShippedIds.h"

namespace velkandrum {

/// Writes an order of these goods and amounts into that row of the board.
inline QuestObjectOpen& setOrder(PlayerClass& player, int id, const std::vector<std::pair<int, int>>& needs) {
    QuestObjectOpen& order = *player.getQuestOpenById(id);
    order.type = 1;
    order.ho = order.hoc = {};
    for (std::size_t slot = 0; slot < needs.size(); ++slot) std::tie(order.ho[slot], order.hoc[slot]) = needs[slot];
    return order;
}

class ProductionTest : public GameTest {
protected:
    /// Enters a town that has the building, and opens its dialog.
    void visit(Cell building, velkandrum::Setup setup) {
        setup.cells.push_back(building);
        game.enterTown(setup);
        game.tapBuilding(building.kind);
    }

    /// Opens the dialog over the town, but reporting to `recorder`.
    template <class View, class... Building>
    View& openRecorded(Building&... building) {
        auto view = create<View>();
        view->setDelegate(recorder);
        view->setPlayer(game.player(), building...);
        View& opened = game.root().addChild(std::move(view), 1000);
        game.settle();
        return opened;
    }

    /// What was reported since the last call.
    std::vector<Report> takeReports() { return std::exchange(recorder.reports, {}); }

    std::vector<std::string> textsOfRow(int id) const { return game.texts(&game.row(id)); }
    bool canTapRow(int id) const { return game.row(id).button->isEnabled(); }

    /// Plays the tick at which a run that ends at `end` has that many seconds left.
    void skipUntil(UnixTime end, int secondsLeft) {
        game.skip(static_cast<int>(end - game.outside.clock.now()) - secondsLeft);
    }

    static constexpr Report balances{Code::Refresh, 1};
    static constexpr Report saving(Code code) { return {code, 0}; }

    RecordingTown recorder{game};
};

}  // namespace velkandrum
