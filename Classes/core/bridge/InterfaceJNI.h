#pragma once

namespace velkandrum {

/// What the game asks of the Java activity. Each call returns when the activity's method has; a failure is absorbed.
class InterfaceJNI {
public:
    InterfaceJNI() = delete;

    /// Starts buying a store pack. Success comes back later, as `GameControl::updateRechage`.
    static void addBuy(int pack);

    // A share or an invitation that was made comes back later, as `GameControl::updateFacebook`.
    static void openDialogShare(int kind, int mode, int level, int language);
    static void openDialogInvite();

    static void addInterstitialAd();
    static void showVideoAd();
    /// Opens the page where the player rates the game.
    static void starGame();
    static void postMessageToFB();
    static void exitGame();

    // The two kinds of banner advertisement, and the removal of either.
    static void addAds();
    static void addAds2();
    static void removeAds();
};

}  // namespace velkandrum
