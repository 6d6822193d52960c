/*
 * Keeps the reports sent to actionDelegate in the order they came, so that a test can compare the
 * list with what it expects. Texts, messages, experience and services still come from the running
 * game and its root, and figures from GameLayer.
 */
#pragma once

#include "app/GameControl.h"
#include "tests/support/Game.h"

namespace velkandrum {

struct Report {
    Code code;
    int value;

    friend bool operator==(Report, Report) = default;
    // GoogleTest prints reports through this operator when a comparison fails.
    friend std::ostream& operator<<(std::ostream& stream, Report report) {
        return stream << '(' << tagOf(report.code) << ", " << report.value << ')';
    }
};

/// Stands in for the town where a test is about the reports themselves: it notes them and does nothing.
class RecordingTown final : public ActionDelegate {
public:
    explicit RecordingTown(Game& game) : game(game) {}

    void actionDelegate(Code code, int value) override { reports.push_back({code, value}); }
    const std::string& getText(Text id) const override { return game.text(id); }
    void openMessage(std::string_view text) override { game.root().openMessage(text); }
    int getExp(int level) const override { return game.root().getExp(level); }
    const engine::Services& outside() const override { return game.root().outside(); }
    std::shared_ptr<Figure> getAnimationDelegate(int kind, int type, float x, float y) override {
        return GameLayer::getAnimation(kind, type, x, y);
    }
    void setHoGet(int, int, int, int) override {}
    void viewDialog(Question, int, std::string_view, bool) override {}

    std::vector<Report> reports;

private:
    // Only referred to, so the game has to outlive this object.
    Game& game;
};

}  // namespace velkandrum
