// What the game's own code costs, in the fullest town there can be.

#include <algorithm>
#include <chrono>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/GameControl.h"
#include "bench/FullTown.h"
#include "bench/Stopwatch.h"
#include "core/FrameNames.h"
#include "core/dialogs/Dialog.h"
#include "core/state/BuildingKind.h"
#include "core/storage/SaveKind.h"
#include "engine/app/Engine.h"
#include "tests/support/Towns.h"

namespace velkandrum {
namespace {

/// Every way to open a dialog from the town with one touch.
std::vector<Node*> dialogOpeners(Game& game) {
    // The pointers are borrowed from the game's nodes, so the list is good only while the town
    // that it was made from stands.
    std::vector<Node*> openers{&game.cell(BuildingKind::field)};
    for (const std::string_view frame :
         {frames::buildingShopButton, frames::topUpButton, frames::giftCodeButton, frames::videoButton}) {
        openers.push_back(&game.button(frame));
    }
    for (MenuItem* button : game.findAll<MenuItem>()) {
        if (button->frameName() == frames::plusButton) openers.push_back(button);
    }
    for (const auto& cell : game.player().tiles) {
        const int type = game.player().houses.find(cell->id)->type;
        if (type == BuildingType::fixture || type == BuildingType::bought) openers.push_back(cell.get());
    }
    return openers;
}

// The first two figures of statm are counts of pages, of which the second is resident: 25,000
// pages of 4096 bytes give 102.4.
double residentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e6;
}

// Builds the draw list without rendering it, so what the driver needs to draw it is left out of
// the time.
void frameWork(benchmark::State& state) {
    FullTown game;
    game.tapButton(frames::buildingShopButton);
    std::vector<double> frames;
    for ([[maybe_unused]] auto frame : state) {
        frames.push_back(millisecondsOf([&] {
            game.wait(1.0F / 60);
            game.engine().buildDrawList();
        }));
    }
    state.counters["p99_ms"] = percentile(frames, 99);
    state.counters["quads"] = static_cast<double>(game.engine().buildDrawList().quads().size());
}
// With 20,000 frames, about 200 lie above the 99th percentile, so a few odd ones do not decide it.
BENCHMARK(frameWork)->Iterations(20'000)->Unit(benchmark::kMillisecond);

void openingEachDialog(benchmark::State& state) {
    FullTown game;
    double slowest = 0;
    std::size_t mostBatches = 0;
    for ([[maybe_unused]] auto round : state) {
        for (const Node* opener : dialogOpeners(game)) {
            std::vector<double> times;
            for (int opening = 0; opening < 11; ++opening) {
                // The median of 11 openings is the sixth in order, so one slow opening, such as a
                // first that has to load something, does not set the figure.
                times.push_back(game.touch(*opener));
                // A touch that opens nothing would pass for a quick answer, so the run ends with
                // an error instead.
                if (!game.find<Dialog>()) return state.SkipWithError("a touch opened no dialog");
                game.settle();
                mostBatches = std::max(mostBatches, game.engine().buildDrawList().batches().size());
                game.closeDialog();
            }
            slowest = std::max(slowest, percentile(times, 50));
        }
    }
    state.counters["slowest_dialog_ms"] = slowest;
    state.counters["most_batches"] = static_cast<double>(mostBatches);
}
// One iteration goes through all the openers. Its own time also holds the settling and closing, so
// the counters carry the results.
BENCHMARK(openingEachDialog)->Iterations(1)->Unit(benchmark::kMillisecond);

void buildingTheTown(benchmark::State& state) {
    FullTown game;
    for ([[maybe_unused]] auto visit : state) {
        game.pressBack();
        // Only the answer to the play button is timed; leaving the town before it and the wait
        // after it are not.
        state.SetIterationTime(millisecondsOf([&] { game.button(frames::playButton).activate(); }) / 1000);
        game.wait(0.6F);
    }
}
BENCHMARK(buildingTheTown)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

/// On the disk that the build is on: the fixture's own folder may be in memory.
void writingNineFiles(benchmark::State& state) {
    FullTown game;
    const std::filesystem::path path = "benchmark-saves";
    engine::WritableFolder folder(path, isSaveName);
    SaveFiles files(game.outside.assets, folder, game.player());
    // As the root has it: each commit looks at every file of the game, and makes again one not as it was written.
    folder.setRemaker([&](std::string_view name) { files.remake(name); });
    folder.setFileLister([&] { return files.names(); });
    // A first save before the loop, so that the timed saves replace files instead of creating
    // them.
    files.saveTown();

    const auto flushed = [&] { return std::chrono::duration<double, std::milli>(folder.timeSpentFlushing()).count(); };
    const double flushedAtFirst = flushed();
    for (int version = 1; [[maybe_unused]] auto save : state) {
        // The version grows with each pass, so no save finds the contents of the one before.
        changeEveryTownFile(game.player(), version++);
        const double flushedBefore = flushed();
        const double whole = millisecondsOf([&] {
            // The change is destroyed as the lambda ends, so whatever its destructor does falls
            // inside the measured time.
            const engine::WritableFolder::Change asTheGameDoes(folder);
            files.saveTown();
        });
        // Flushing is taken out, as it depends on the disk: 12 ms in whole with 9 ms of flushing
        // is reported as 0.003 seconds.
        state.SetIterationTime((whole - (flushed() - flushedBefore)) / 1000);
    }
    // kAvgIterations divides the total by the number of iterations, which gives the flushing per
    // save.
    state.counters["flush_ms"] = {flushed() - flushedAtFirst, benchmark::Counter::kAvgIterations};
    std::filesystem::remove_all(path);
}
BENCHMARK(writingNineFiles)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

void memoryOverAThousandDialogs(benchmark::State& state) {
    FullTown game;
    const std::vector<Node*> openers = dialogOpeners(game);
    const auto visit = [&](const Node* opener) {
        game.touch(*opener);
        game.settle();
        game.engine().screenshot();
        game.closeDialog();
        // The fixture records calls and sounds; left to pile up, those records would count as
        // growth.
        game.outside.java.calls.clear();
        game.outside.audio.effects.clear();
    };
    // One visit to each opener before the first measurement, so that what is loaded once and kept
    // does not show up as growth.
    std::ranges::for_each(openers, visit);

    const double before = residentMegabytes();
    // The remainder starts the list again at its end: with 30 openers, visit 30 goes back to
    // opener 0.
    for (std::size_t next = 0; [[maybe_unused]] auto opening : state) visit(openers[next++ % openers.size()]);
    state.counters["growth_MB"] = residentMegabytes() - before;
    state.counters["textures_MB"] = static_cast<double>(game.engine().window()->uploadedBytes()) / 1e6;
}
BENCHMARK(memoryOverAThousandDialogs)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkandrum
