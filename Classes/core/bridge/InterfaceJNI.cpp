/*
 * Forwards the game's requests to static-style calls on one Java activity, chosen by method name.
 * Each public method ends in one call to the engine's Java service; some first write a debug line,
 * and some also mark the call as traced.
 */
#include "core/bridge/InterfaceJNI.h"

#include <initializer_list>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"

namespace velkandrum {
namespace {

constexpr const char* activityClass = "com.marulesk.velkandrumate.velkandrumate";

// Also logged before the advertisement and rating calls, so this line alone does not tell which
// method ran.
constexpr const char* socialLine = "Static postMessageToFB";
constexpr const char* bannerLine = "Static addAds";

// The method is looked up by its text, so a rename on the Java side is not caught when this
// compiles.
void call(const char* method, std::initializer_list<int> arguments = {}) {
    engine::services().java.call({.className = activityClass, .method = method, .arguments = arguments});
}

void announceAndCall(const char* line, const char* method) {
    engine::log::debug(line);
    call(method);
}

void announceAndTrace(const char* line, const char* method) {
    engine::log::debug(line);
    engine::services().java.call({.className = activityClass, .method = method, .arguments = {}, .isTraced = true});
}

}  // namespace

void InterfaceJNI::addBuy(int pack) {
    engine::log::debug("Add Buy 1");
    call("addBuy", {pack});
}

// All four are plain integers, so swapping two of them would still compile; their order here is
// the order sent.
void InterfaceJNI::openDialogShare(int kind, int mode, int level, int language) {
    call("openDialogShare", {kind, mode, level, language});
}

void InterfaceJNI::openDialogInvite() {
    call("openDialogInvite");
}

void InterfaceJNI::addInterstitialAd() {
    announceAndCall(socialLine, "addInterstitialAd");
}

void InterfaceJNI::showVideoAd() {
    announceAndCall(socialLine, "showVideoAd");
}

void InterfaceJNI::starGame() {
    announceAndCall(socialLine, "starGame");
}

void InterfaceJNI::postMessageToFB() {
    announceAndTrace(socialLine, "postMessageToFB");
}

void InterfaceJNI::exitGame() {
    announceAndTrace("Static Exit game", "addExit");
}

void InterfaceJNI::addAds() {
    announceAndTrace(bannerLine, "addAds");
}

void InterfaceJNI::addAds2() {
    announceAndTrace(bannerLine, "addAds2");
}

void InterfaceJNI::removeAds() {
    announceAndTrace(bannerLine, "removeAds");
}

}  // namespace velkandrum
