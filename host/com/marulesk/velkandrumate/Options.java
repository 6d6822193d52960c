package com.marulesk.velkandrumate;

import java.nio.file.Path;

/** What the command line asks for. */
final class Options {
    static final String USAGE = """
        Usage: ./run.sh [option]...

          --saves DIR     where the saves are kept (default: $XDG_DATA_HOME/velkandrum)
          --size WxH      the window's size in pixels (default: 1280x768)
          --gateway FILE  the settings of the card-charging gateway (default: the build's, if any)
          --verbose       write the debug log to the terminal
          --help          show this text
        """;

    private static final int SHORTEST_SIDE = 120;
    private static final int LONGEST_SIDE = 8192;

    /** A command line that makes no sense. The message is one line. */
    static final class UsageException extends Exception {
        private static final long serialVersionUID = 1;

        UsageException(String message) {
            super(message);
        }
    }

    String saves = defaultSaves();
    String gateway = "";
    int width = 1280;
    int height = 768;
    boolean isVerbose;
    boolean wantsHelp;

    Options(String[] arguments) throws UsageException {
        for (int i = 0; i < arguments.length; ++i) {
            switch (arguments[i]) {
                case "--saves" -> saves = valueAt(arguments, ++i);
                case "--size" -> readSize(valueAt(arguments, ++i));
                case "--gateway" -> gateway = valueAt(arguments, ++i);
                case "--verbose" -> isVerbose = true;
                case "--help" -> wantsHelp = true;
                default -> throw new UsageException("There is no option " + arguments[i]);
            }
        }
    }

    private static String valueAt(String[] arguments, int index) throws UsageException {
        if (index == arguments.length || arguments[index].isEmpty() || arguments[index].startsWith("--")) {
            throw new UsageException(arguments[index - 1] + " needs a value");
        }
        return arguments[index];
    }

    private void readSize(String size) throws UsageException {
        if (size.matches("[0-9]{1,4}x[0-9]{1,4}")) {
            String[] sides = size.split("x");
            width = Integer.parseInt(sides[0]);
            height = Integer.parseInt(sides[1]);
            if (Math.min(width, height) >= SHORTEST_SIDE && Math.max(width, height) <= LONGEST_SIDE) return;
        }
        throw new UsageException(
            "--size needs WxH, each from " + SHORTEST_SIDE + " to " + LONGEST_SIDE + ", not " + size);
    }

    private static String defaultSaves() {
        String dataHome = absolutePathIn("XDG_DATA_HOME", null);
        if (dataHome == null) dataHome = absolutePathIn("HOME", System.getProperty("user.home")) + "/.local/share";
        return Path.of(dataHome, "velkandrum").toString();
    }

    private static String absolutePathIn(String variable, String otherwise) {
        String value = System.getenv(variable);
        return value != null && value.startsWith("/") ? value : otherwise;
    }
}
