#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>

#include <gmock/gmock.h>

#include "app/AppDelegate.h"
#include "core/ActionDelegate.h"
#include "core/EngineNames.h"
#include "core/state/PlayerClass.h"
#include "core/storage/SaveKind.h"
#include "engine/Forward.h"
#include "tests/support/Fakes.h"

namespace velkandrum {

class AppObject;

/// A cell to add to the starting town. It is put on free ground near the first view, unless `tile` is given.
struct Cell {
    int kind = 0;
    int lv = 1;
    std::optional<int> tile{};
};

/// How the saved game differs from a new player's.
struct Setup {
    std::optional<int> level{};
    std::optional<int> gold{};
    std::optional<int> money{};
    /// Stocks by id.
    std::map<int, int> goods{};
    std::map<int, int> items{};
    std::vector<Cell> cells{};
    /// Anything else. It runs last.
    std::function<void(PlayerClass&)> prepare{};
};

/// The real game in a temporary save folder, on a stepped clock, played as a player would. Points are on the canvas,
/// whatever the window's size. Whatever is looked for and not found throws, which fails the test.
class Game {
public:
    explicit Game(Size window = {800, 480});
    ~Game();

    // Starting and stopping. Each start goes on from the save files that are there.

    /// Stops at the first frame of the loading screen.
    void launch();
    /// Goes through loading to the menu.
    void start();
    /// From the menu.
    void chooseVietnamese();
    /// Starts if need be, saves `setup` and plays.
    void enterTown(const Setup& setup = {});
    /// Ends the program in good order.
    void quit();
    /// Ends the program with no chance to save.
    void crash();
    // These two come back as far as the game was: to the menu or to the town.
    void restart();
    void crashAndRestart();

    // Time

    /// Runs frames, with the clock keeping pace.
    void wait(float seconds);
    /// Waits out a dialog's motion.
    void settle() { wait(0.45F); }
    /// Lets `seconds` pass, of which only the last is played: every one-second timer fires once.
    void skip(int seconds);

    // Input. A tap is followed by `settle`.

    void tapAt(Vec2 point);
    /// Taps its middle, after scrolling the list that it is in.
    void tap(Node& node);
    /// Drags the map until no button covers that node of it.
    void scrollTo(const Node& onTheMap);
    /// Scrolls to it first.
    void tap(HouseObject& cell);
    void tapBuilding(int kind) { tap(cell(kind)); }
    void tapButton(Text caption) { tap(button(caption)); }
    void tapButton(std::string_view frame) { tap(button(frame)); }
    /// Taps the button of that row or card.
    void tapRow(int id);
    void drag(Vec2 from, Vec2 to);
    /// Where a list stands as its tabs are chosen: once it has been dragged from its middle by some way and has come to
    /// rest, once the tab chosen is tapped again, and once another tab is chosen.
    struct TabbedScroll {
        float dragged = 0;
        float afterTheSameTab = 0;
        float afterAnotherTab = 0;
    };
    TabbedScroll scrollAndChoose(const engine::TableView& list, Vec2 way, Text sameTab, Text anotherTab);
    void pressBack();
    /// Replaces the text of the box that has this placeholder.
    void type(Text placeholder, std::string_view typed);

    // The screen

    /// Every shown `T` below `parent`, or in the whole scene, back to front. A list's rows count wherever it is
    /// scrolled to.
    template <class T>
    std::vector<T*> findAll(Node* parent = nullptr) const {
        std::vector<T*> found;
        for (Node* node : shownNodes(parent)) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }

    /// The frontmost `T`; null when none is shown.
    template <class T>
    T* find(Node* parent = nullptr) const {
        const std::vector<T*> found = findAll<T>(parent);
        return found.empty() ? nullptr : found.back();
    }

    // The frontmost that fits.
    MenuItem& button(Text caption) const;
    MenuItem& button(std::string_view frame) const;
    AppObject& row(int id) const;
    Label& label(std::string_view wanted, Node* parent = nullptr) const;

    /// The texts and the frame names shown below `parent`, or in the whole scene.
    std::vector<std::string> texts(Node* parent = nullptr) const;
    std::vector<std::string> pictures(Node* parent = nullptr) const;
    bool shows(std::string_view wanted, Node* parent = nullptr) const;
    bool shows(Text id, Node* parent = nullptr) const { return shows(text(id), parent); }
    bool showsPicture(std::string_view frame, Node* parent = nullptr) const;
    /// Where the node's middle is.
    Vec2 placeOf(const Node& node) const;
    /// A canvas point as the engine's input takes it.
    Vec2 inWindow(Vec2 point) const;

    void screenshot(const std::filesystem::path& file);

    // The state

    engine::Engine& engine() const { return *running; }
    AppDelegate& application() { return *app; }
    GameControl& root() const;
    /// Null outside the town.
    ActionDelegate* town() const;
    PlayerClass& player() const;
    CharObject& character() const { return *player().character; }
    HeroObjectOpen& good(int id) const;
    ItemObjectOpen& item(int id) const;
    /// The town's cell of that kind; with several, the one at `index` among them.
    HouseObject& cell(int kind, int index = 0) const;
    const std::string& text(Text id) const;

    /// The save file as it is on the disk.
    std::string savedFile(SaveKind kind) const;
    /// An attribute of the file's first record, or of the record with that id, as it is on the disk.
    std::string saved(SaveKind kind, const char* attribute, std::optional<int> id = {}) const;

    /// The clock, the random draws, the log, and what reached the speakers, the network and Java.
    fakes::FakeServices outside;
    // These count from the next start.
    LaunchOptions launchOptions;
    engine::Http* http = &outside.http;

private:
    std::vector<Node*> shownNodes(Node* parent) const;
    void apply(const Setup& setup);
    void resume(bool inTown);
    void bringIntoView(Node& node) const;

    Size window;
    std::unique_ptr<AppDelegate> app;
    std::unique_ptr<engine::Engine> running;
    int framesPlayed = 0;
};

class GameTest : public testing::Test {
protected:
    Game game;
};

}  // namespace velkandrum

namespace engine {

std::ostream& operator<<(std::ostream& stream, Vec2 point);
std::ostream& operator<<(std::ostream& stream, Color color);

/// Within a hundredth of a unit.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2{x, y}).length() < 0.01F;
}

}  // namespace engine
