package com.games;

import java.util.Arrays;

/** Remembers what native code asked of the stand-in classes, and on which thread. */
public final class Calls {
    private static final StringBuilder lines = new StringBuilder();

    public static synchronized void note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        lines.append(Thread.currentThread().getName() + ": " + method + Arrays.deepToString(arguments) + "\n");
    }

    static synchronized String take() {
        String taken = lines.toString();
        lines.setLength(0);
        return taken;
    }

    static String echo(String text) { return text; }
    static int codePoints(String text) { return text.codePointCount(0, text.length()); }
    static String halfACharacter() { return "a\uD83D"; }
    static String nothing() { return null; }
    static boolean throwing() { throw new IllegalStateException("out of crumbs"); }
    static String throwingText() { throw new IllegalStateException("out of words"); }
}
