// Everything that the library exports: the Java side's way in.

#include <cstdlib>
#include <mutex>

#include "app/AppDelegate.h"
#include "core/storage/SaveKind.h"
#include "engine/app/Engine.h"
#include "engine/app/MainLoop.h"
#include "engine/base/Log.h"
#include "engine/system/CurlHttp.h"
#include "engine/system/JniJava.h"
#include "engine/system/MixerAudio.h"

namespace velkandrum {
namespace {

/// Lets any thread reach the engine for as long as one of these lives, and makes trying harmless at other times.
class EngineDoor {
public:
    explicit EngineDoor(engine::Engine& engine) {
        const std::scoped_lock lock(mutex);
        running = &engine;
        if (isQuitWanted) engine.requestQuit();
    }

    EngineDoor(const EngineDoor&) = delete;
    EngineDoor& operator=(const EngineDoor&) = delete;

    ~EngineDoor() {
        const std::scoped_lock lock(mutex);
        running = nullptr;
    }

    /// The task is dropped when no game is running.
    static void post(engine::MainQueue::Task task) {
        const std::scoped_lock lock(mutex);
        if (running) running->services().mainQueue.post(std::move(task));
    }

    /// Also ends a game that is yet to start.
    static void requestQuit() {
        const std::scoped_lock lock(mutex);
        isQuitWanted = true;
        if (running) running->requestQuit();
    }

private:
    static inline std::mutex mutex;
    static inline engine::Engine* running = nullptr;
    static inline bool isQuitWanted = false;
};

JavaVM* javaMachine = nullptr;

std::filesystem::path toPath(JNIEnv& env, jbyteArray bytes) {
    const jsize length = env.GetArrayLength(bytes);
    std::string text(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

void play(engine::Assets assets, engine::WritableFolder folder, engine::Size windowSize, const LaunchOptions& options) {
    engine::SystemClock clock;
    engine::SystemRandom random;
    engine::MainQueue mainQueue;
    engine::MixerAudio audio(assets);
    engine::CurlHttp http(mainQueue);
    engine::JniJava java(*javaMachine);

    AppDelegate application(options);
    engine::Engine engine({assets, folder, clock, random, audio, http, java, mainQueue}, windowSize,
                          engine::Engine::Display::Screen);
    const EngineDoor door(engine);
    engine::runMainLoop(engine, application);
    engine.runPosted();  // A purchase reported during the last frame has been paid for too.
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    javaMachine = machine;
    return engine::JniJava::version;
}

/// Runs the game on the calling thread until it ends, and gives the exit status. Paths are UTF-8.
JNIEXPORT jint JNICALL Java_com_marulesk_velkandrumate_velkandrumate_start(JNIEnv* env, jclass, jbyteArray assets,
                                                                           jbyteArray saves, jbyteArray gateway,
                                                                           jint width, jint height,
                                                                           jboolean isVerbose) {
    if (isVerbose) engine::log::setLevel(engine::log::Level::Debug);
    try {
        play(engine::Assets(toPath(*env, assets)), engine::WritableFolder(toPath(*env, saves), isSaveName),
             {width, height}, {.gatewayFile = toPath(*env, gateway)});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        engine::log::error("%s", failure.what());
        return EXIT_FAILURE;
    }
}

JNIEXPORT void JNICALL Java_com_marulesk_velkandrumate_velkandrumate_quit(JNIEnv*, jclass) {
    EngineDoor::requestQuit();
}

JNIEXPORT void JNICALL Java_com_marulesk_velkandrumate_velkandrumate_addBuyCppFunction(JNIEnv*, jobject, jint pack) {
    EngineDoor::post([pack] { AppDelegate::reportPurchase(pack); });
}

JNIEXPORT void JNICALL Java_com_marulesk_velkandrumate_velkandrumate_addFacebookCppFunction(JNIEnv*, jobject,
                                                                                            jint value) {
    EngineDoor::post([value] { AppDelegate::reportSocial(value); });
}

}  // extern "C"

}  // namespace velkandrum
