// Renders every screen and dialog of the game to PNG files, in both languages and at two window sizes.

#include "tools/gallery/Gallery.h"

#include <cstdlib>

#include "core/widgets/ListApp.h"
#include "engine/app/Engine.h"

namespace velkandrum::gallery {
namespace {

// The Screens constants of other source files register during static initialization, whose order
// across files is not fixed. A static inside the function is built on first use, so it exists
// whichever comes first.
std::vector<Screen>& allScreens() {
    static std::vector<Screen> screens;
    return screens;
}

// The language is chosen on the start menu, so this must happen before the screen's own steps
// leave it.
void reach(Game& game, const Screen& screen, bool isVietnamese) {
    game.start();
    if (isVietnamese) game.chooseVietnamese();
    screen.reach(game);
}

void render(const Screen& screen, const std::filesystem::path& folder) {
    for (const Size window : {Size{800, 480}, Size{1920, 1080}}) {
        for (const bool isVietnamese : {false, true}) {
            // A new game for each picture keeps one screen's changes out of the next. A screen
            // gives four files, such as core-menu-vi-1920.png.
            Game game(window);
            reach(game, screen, isVietnamese);
            game.screenshot(folder /
                            fmt::sprintf("%s-%s-%g.png", screen.name, isVietnamese ? "vi" : "en", window.width));
        }
    }
}

// Building the draw list brings up errors in the screen without writing a picture.
void check(const Screen& screen) {
    Game game;
    reach(game, screen, false);
    game.engine().buildDrawList();
}

int run(std::string_view target, std::string_view filter) {
    const bool onlyChecks = target == "--check";
    if (!onlyChecks) std::filesystem::create_directories(target);
    for (const Screen& screen : allScreens()) {
        // An empty filter is found in every name, so without one all screens run.
        if (screen.name.find(filter) == std::string::npos) continue;
        std::puts(screen.name.c_str());
        onlyChecks ? check(screen) : render(screen, target);
    }
    // The fixture reports each error in the game's log, such as a missing frame, as a failure.
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

Screens::Screens(std::initializer_list<Screen> screens) {
    allScreens().insert(allScreens().end(), screens);
}

void dragListToItsEnd(Game& game, Vec2 way) {
    const engine::TableView& table = *game.find<ListApp>()->table;
    const Vec2 middle = game.placeOf(table);
    // The limit of 20 drags ends the loop even if the list never reaches its maximum offset.
    for (int drags = 0; drags < 20 && table.scrollOffset() < table.maxScrollOffset(); ++drags) {
        // The drag is centred on the list: a way of {0, 250} starts 125 before its middle and ends
        // 125 past it.
        game.drag(middle - way / 2, middle + way / 2);
        game.wait(1);
    }
    game.wait(3);
}

}  // namespace velkandrum::gallery

// The try block spans the whole function, so wrong arguments and exceptions from a screen alike
// end in a message and a failing exit code.
int main(int count, char** arguments) try {
    if (count < 2 || count > 3) throw std::invalid_argument("usage: gallery FOLDER|--check [PART OF A NAME]");
    return velkandrum::gallery::run(arguments[1], count == 3 ? arguments[2] : "");
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
