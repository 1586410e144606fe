package com.games.helper.fir;

import com.games.Calls;

public final class FIRLogHelper {
    static void logEvent(String a, int b) { Calls.note(a, b); }
    static void logEvent(String a, String b) { Calls.note(a, b); }
    static void logEvent(String a, String b, String c) { Calls.note(a, b, c); }
    static void logEventSelectContent(String a, String b) { Calls.note(a, b); }
    static void logEventSelectContent(String a, String b, String c) { Calls.note(a, b, c); }
}
