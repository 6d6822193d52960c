/*
 * Opens a window with an SDL renderer and draws lists of textured quads on it. The device owns the
 * video subsystem, the window, the renderer and the uploaded textures. A draw first drops uploads
 * whose texture is gone, then clears the back buffer and goes batch by batch, uploading a texture
 * on first use. The result shows only after `present`, and pixels are to be read back between the
 * two.
 */
#include "engine/graphics/Window.h"

#include <map>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Handle.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

// `drawQuads` hands the vertices to SDL as they lie in memory, without converting them.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
              offsetof(DrawList::Vertex, tint) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawList::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

// OpenGL drivers leak when they are unloaded, which would drown our own leaks in the sanitiser's report.
#ifdef __SANITIZE_ADDRESS__
constexpr bool mayUseOpenGl = false;
#else
constexpr bool mayUseOpenGl = true;
#endif

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array quadIndices{0, 1, 2, 0, 2, 3};
constexpr int cornersPerQuad = std::tuple_size_v<DrawList::Quad>;

[[noreturn]] void fail(std::string_view what) {
    throw Error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Wayland cannot work without a runtime folder, and would say so on the terminal.
const char* screenDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
}

/// SDL's video subsystem, for as long as this lives.
class Video {
public:
    // The hints come before the start, because SDL chooses its driver then. If the start fails,
    // the destructor does not run, so nothing is stopped that never started.
    explicit Video(Window::Kind kind) {
        const bool isOffscreen = kind == Window::Kind::Offscreen;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER can still ask for one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : screenDrivers(),
                                isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
        const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Left at override priority, the offscreen choice would beat the normal one of a later
        // on-screen window.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!hasStarted) fail("There is no display to open a window on");
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// SDL applies these to windows created afterwards, so they must be set before `open`.
void request(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

}  // namespace

struct Window::Device {
    explicit Device(Kind kind) : video(kind) {}

    bool open(const std::string& title, Size size, Uint32 windowFlags, Uint32 rendererFlags) {
        const int width = static_cast<int>(size.width);
        const int height = static_cast<int>(size.height);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      windowFlags));
        if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, rendererFlags));
        // A tiling window manager resizes even a window that is not resizable.
        return renderer && SDL_RenderSetLogicalSize(renderer.get(), width, height) == 0;
    }

    SDL_Texture* uploadOf(Texture& texture) {
        // Ordered by owner, a key keeps its place after its texture is gone, and a new texture at
        // the same address does not match it. The texture must belong to a shared pointer, or the
        // key is empty.
        const std::weak_ptr<Texture> key = texture.weak_from_this();
        if (const auto entry = uploads.find(key); entry != uploads.end()) return entry->second.get();

        // Waits for the worker or decodes here, so a first use in the middle of a draw can hold up
        // the frame.
        const Image image = texture.takeImage();
        Upload upload(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                        image.height));
        if (!upload || SDL_UpdateTexture(upload.get(), nullptr, image.pixels.data(), image.bytesPerRow()) != 0) {
            fail(fmt::format("Cannot upload the picture {}", texture.file()));
        }
        // The pixels' colour is not multiplied by alpha, which is what this mode expects.
        SDL_SetTextureBlendMode(upload.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(upload.get(), SDL_ScaleModeLinear);
        return uploads.emplace(key, std::move(upload)).first->second.get();
    }

    void drawQuads(Texture& texture, std::span<const DrawList::Quad> quads) {
        const int count = static_cast<int>(quads.size());
        // The index list only grows, and each batch uses it from its start. At 6 indices a quad,
        // 18 entries cover 3 quads; a batch of 5 adds those for quads 3 and 4, and a batch of 2
        // uses the first 12.
        for (int quad = static_cast<int>(indices.size() / quadIndices.size()); quad < count; ++quad) {
            for (const int corner : quadIndices) indices.push_back(quad * cornersPerQuad + corner);
        }
        SDL_RenderGeometry(renderer.get(), uploadOf(texture), reinterpret_cast<const SDL_Vertex*>(quads.data()),
                           count * cornersPerQuad, indices.data(), count * static_cast<int>(quadIndices.size()));
    }

    using Upload = Handle<SDL_Texture, SDL_DestroyTexture>;

    // Destroyed in reverse: the uploads before the renderer, the renderer before the window, and
    // the video subsystem last.
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> uploads;
    std::vector<int> indices;
};

Window::Window(Kind kind, const std::string& title, Size size, const SurfaceAttributes& attributes)
    : device(std::make_unique<Device>(kind)) {
    const auto openWithOpenGl = [&] {
        const Uint32 flags = SDL_RENDERER_ACCELERATED | (kind == Kind::OnScreen ? SDL_RENDERER_PRESENTVSYNC : 0);
        return mayUseOpenGl && device->open(title, size, SDL_WINDOW_OPENGL, flags);
    };
    // Three tries: OpenGL with the wanted surface, OpenGL with SDL's default one, then software
    // rendering.
    request(attributes);
    if (openWithOpenGl()) return;
    SDL_GL_ResetAttributes();
    if (openWithOpenGl()) return;
    // Otherwise SDL may put the software picture on the screen through an accelerated renderer
    // after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!device->open(title, size, 0, SDL_RENDERER_SOFTWARE)) fail("Cannot open a window");
}

Window::~Window() = default;

void Window::upload(Texture& texture) {
    device->uploadOf(texture);
}

void Window::draw(const DrawList& list, Color background) {
    std::erase_if(device->uploads, [](const auto& entry) { return entry.first.expired(); });
    SDL_SetRenderDrawColor(device->renderer.get(), background.red, background.green, background.blue, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device->renderer.get());
    for (const DrawList::Batch& batch : list.batches()) {
        device->drawQuads(*batch.texture, list.quads().subspan(batch.firstQuad, batch.quadCount));
    }
}

Image Window::readPixels() const {
    SDL_Renderer* const renderer = device->renderer.get();
    int width = 0;
    int height = 0;
    // The output may differ from the size asked for, so the image takes the real one.
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Image image(width, height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.bytesPerRow()) !=
        0) {
        fail("Cannot read the window's pixels");
    }
    return image;
}

void Window::present() {
    SDL_RenderPresent(device->renderer.get());
}

std::size_t Window::uploadedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, upload] : device->uploads) {
        // Uploads of vanished textures still hold memory until the next `draw`, but are not
        // counted.
        if (const auto texture = key.lock()) bytes += texture->bytes();
    }
    return bytes;
}

}  // namespace engine
