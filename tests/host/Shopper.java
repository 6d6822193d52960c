package velkandrum.tests;

import com.marulesk.velkandrumate.velkandrumate;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Runs the game, buys the advertisements away as soon as it has settings, and leaves once they say so. */
public final class Shopper {
    private static final int REMOVE_ADS_PACK = 7;

    /** The one argument is an empty save folder. */
    public static void main(String[] arguments) {
        new Thread(() -> shop(Path.of(arguments[0], "\\velkandrum5cf.xml"))).start();
        velkandrumate.main(new String[] {"--saves", arguments[0]});
    }

    private static void shop(Path settings) {
        try {
            awaitText(settings, "isads=\"1\"");
            velkandrumate.addBuy(REMOVE_ADS_PACK);
            awaitText(settings, "isads=\"false\"");
            velkandrumate.addExit();
        } catch (IOException | InterruptedException failure) {
            throw new IllegalStateException(failure);
        }
    }

    private static void awaitText(Path file, String text) throws IOException, InterruptedException {
        while (!Files.exists(file) || !Files.readString(file).contains(text)) Thread.sleep(5);
    }
}
