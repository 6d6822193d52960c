#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

class RankObject;

// Each is true when the first row goes before the second.
bool sortRankByLv(const RankObject& first, const RankObject& second);
bool sortRankByLc(const RankObject& first, const RankObject& second);
bool sortRankByCup(const RankObject& first, const RankObject& second);

/// The ranking: the player among the rivals, by level or by cups. Every place is listed, the player's included.
class RankView : public TownDialog {
public:
    /// No tab lists by strength.
    enum class Order { Level = 1, Strength = 2, Cups = 3 };

    RankView() : TownDialog(Code::Ranking, DialogFrame::large, {.farewell = farewell::itemView}) {}

    /// Sorts `PlayerClass::ranking` itself, and lists it.
    void openlistmap(Order order);

    /// Null when there is no such row.
    RankObject* getRankById(int id) const;

    /// Puts a good in the frame of its grade on the row, or a lock when there is no such good.
    void addHeroItem(Node& row, int goodId, Vec2 position) const;

private:
    void build() override;
    /// Brings the player's own row up to date, adding it if need be.
    void loadData();
    void menuTab1Callback();
    void menuTab3Callback();
    void addShopItem(int place, Order order, const RankObject& entry);
    std::pair<std::string, Color> scoreLine(Order order, const RankObject& entry) const;

    ChoiceGroup tabs;
    ListApp* listApp = nullptr;
};

}  // namespace velkandrum
