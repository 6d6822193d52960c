package com.marulesk.velkandrumate;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/**
 * The desktop stand-in for the phone's activity: it loads the game's library, runs it and answers its calls.
 * There is no store, social network or advertiser behind it, and each answer says so on the terminal.
 */
public final class velkandrumate {
    private static final int FAILURE = 1;
    private static final int BAD_USAGE = 2;

    private static final int SHARED = 1;
    private static final int INVITED = 2;

    /** How long a game that was told to end may take over it. */
    private static final int GRACE_SECONDS = 10;

    /** As on a phone, results come back on a thread that is not the game's. */
    private static final Executor reporter = Executors.newSingleThreadExecutor();
    private static final CompletableFuture<Integer> exitStatus = new CompletableFuture<>();

    private velkandrumate() {}

    public static void main(String[] arguments) {
        try {
            Options options = new Options(arguments);
            if (options.wantsHelp) {
                System.out.print(Options.USAGE);
                return;
            }
            System.exit(play(options));
        } catch (Options.UsageException mistake) {
            fail(BAD_USAGE, mistake.getMessage() + " (see --help)");
        } catch (UnsatisfiedLinkError failure) {
            fail(FAILURE, "Cannot load the game: " + failure.getMessage());
        }
    }

    private static int play(Options options) {
        System.loadLibrary("velkandrum");
        Runtime.getRuntime().addShutdownHook(new Thread(velkandrumate::endGameFirst));

        String assets = System.getProperty("velkandrum.assets", "assets");
        int status = start(assets.getBytes(UTF_8), options.saves.getBytes(UTF_8), options.gateway.getBytes(UTF_8),
                           options.width, options.height, options.isVerbose);
        exitStatus.complete(status);
        return status;
    }

    /** Holds back the end that SIGINT, SIGTERM or SIGHUP brings until the game has saved. */
    private static void endGameFirst() {
        quit();
        Runtime.getRuntime().halt(exitStatus.completeOnTimeout(FAILURE, GRACE_SECONDS, TimeUnit.SECONDS).join());
    }

    private static void fail(int status, String message) {
        System.err.println("error: " + message);
        System.exit(status);
    }

    private static void say(String line) {
        System.out.println("[desktop] " + line);
    }

    // What the library offers

    /** Runs the game on this thread until it ends, and gives the exit status. An empty gateway file is none. */
    private static native int start(byte[] assets, byte[] saves, byte[] gateway, int width, int height,
                                    boolean isVerbose);

    /** Asks the game to end. Any thread may, at any time. */
    private static native void quit();

    private static native void addBuyCppFunction(int pack);

    private static native void addFacebookCppFunction(int value);

    // What the game calls

    public static void addBuy(int pack) {
        say("There is no store here: pack " + pack + " is yours, and nothing is charged.");
        reporter.execute(() -> addBuyCppFunction(pack));
    }

    public static void openDialogShare(int occasion, int unused, int level, int language) {
        say("There is no social network here: level " + level + " counts as shared, and nothing is sent.");
        reporter.execute(() -> addFacebookCppFunction(SHARED));
    }

    public static void openDialogInvite() {
        say("There is no social network here: the invitation counts as made, and nothing is sent.");
        reporter.execute(() -> addFacebookCppFunction(INVITED));
    }

    public static void postMessageToFB() {
        say("A phone would post a message to the social network now.");
    }

    public static void starGame() {
        say("A phone would open the game's rating page now.");
    }

    public static void addInterstitialAd() {
        say("A phone would show a full-screen advertisement now.");
    }

    public static void showVideoAd() {
        say("A phone would show a video advertisement now.");
    }

    public static void addAds() {
        say("A phone would show a banner advertisement now.");
    }

    public static void addAds2() {
        say("A phone would show a banner advertisement of the second kind now.");
    }

    public static void removeAds() {
        say("A phone would take its banner advertisement away now.");
    }

    public static void addExit() {
        quit();
    }
}
