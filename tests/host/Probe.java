package velkandrum.tests;

/** What the bridge's tests call. */
public final class Probe {
    public static int received;

    public static void noArguments() {
        received = -1;
    }

    public static void digits(int thousands, int hundreds, int tens, int ones) {
        received = 1000 * thousands + 100 * hundreds + 10 * tens + ones;
    }

    public static void fail() {
        throw new IllegalStateException("on purpose");
    }
}
