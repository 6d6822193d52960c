// A whole frame of the game against a bare SDL loop that draws the same quads.

#include <map>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/FullTown.h"
#include "bench/Stopwatch.h"
#include "core/FrameNames.h"
#include "engine/app/Engine.h"
#include "engine/base/Handle.h"

namespace velkandrum {
namespace {

/// A copy of one frame, drawn with nothing but SDL.
class BareLoop {
public:
    // Copies the vertices and uploads the textures once, so that frame() has nothing to do but
    // draw, and the draw list need not outlive the constructor.
    BareLoop(SDL_Renderer* renderer, const engine::DrawList& list) : renderer(renderer) {
        for (const engine::DrawList::Batch& batch : list.batches()) {
            Run& run = runs.emplace_back(Run{upload(*batch.texture), {}, {}});
            // The cast needs each quad to be four vertices laid out as SDL_Vertex, one after
            // another.
            const auto* first = reinterpret_cast<const SDL_Vertex*>(&list.quads()[batch.firstQuad]);
            run.vertices.assign(first, first + 4 * batch.quadCount);
            for (int corner = 0; corner < std::ssize(run.vertices); corner += 4) {
                // Each quad becomes two triangles: the first quad gives 0, 1, 2 and 0, 2, 3, the
                // second 4, 5, 6 and 4, 6, 7.
                run.indices.insert(run.indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
            }
        }
    }

    void frame() const {
        SDL_RenderClear(renderer);
        for (const Run& run : runs) {
            SDL_RenderGeometry(renderer, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        SDL_RenderPresent(renderer);
    }

private:
    // What one call of SDL_RenderGeometry draws. The texture is borrowed from the handles in
    // textures.
    struct Run {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    SDL_Texture* upload(engine::Texture& source) {
        // The lookup adds an empty handle for a new source, so batches that share a texture upload
        // it once.
        auto& texture = textures[&source];
        if (texture) return texture.get();

        const engine::Image image = source.takeImage();
        texture.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
        SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.bytesPerRow());
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture.get();
    }

    SDL_Renderer* renderer;
    // The handles destroy the textures, which must happen while the renderer still exists;
    // wholeFrame declares bare after the game, so bare is destroyed first.
    std::map<engine::Texture*, engine::Handle<SDL_Texture, SDL_DestroyTexture>> textures;
    std::vector<Run> runs;
};

/// Reading a pixel back makes the driver finish what it was given.
void finishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void wholeFrame(benchmark::State& state) {
    FullTown game;
    game.tapButton(frames::buildingShopButton);
    game.engine().render();
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    if (!renderer) return state.SkipWithError("there is no OpenGL to draw with");
    const BareLoop bare(renderer, game.engine().buildDrawList());

    std::vector<double> gameFrames;
    std::vector<double> bareFrames;
    for ([[maybe_unused]] auto frame : state) {
        // Bare and game frames take turns, so a change in the machine's speed during the run
        // touches both medians.
        bareFrames.push_back(millisecondsOf([&] {
            bare.frame();
            finishDrawing(renderer);
        }));
        gameFrames.push_back(millisecondsOf([&] {
            game.wait(1.0F / 60);
            game.engine().render();
            finishDrawing(renderer);
        }));
        // Only the game's frame is reported, turned from milliseconds into seconds; the bare frame
        // would otherwise count as part of the iteration.
        state.SetIterationTime(gameFrames.back() / 1000);
    }
    state.counters["bare_ms"] = percentile(bareFrames, 50);
    // A median of 3 ms for the game against 2 ms for the bare loop gives a ratio of 1.5.
    state.counters["ratio"] = percentile(gameFrames, 50) / percentile(bareFrames, 50);
}
BENCHMARK(wholeFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkandrum
