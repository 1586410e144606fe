package com.games.helper.game;

import com.games.Calls;

public final class GameHelper {
    public static native void onChangeNetwork(int type);
    public static native void setTimeSubmit(long a);

    static void openWeb(String a) { Calls.note(a); }
    static void rate() { Calls.note(); }
    static void shareApp() { Calls.note(); }
    static String getGCMID() { Calls.note(); return "id \uD83D\uDC26"; }
    static void gotoStore(String a) { Calls.note(a); }
    static void callPhone(String a) { Calls.note(a); }
    static void shareImg(String a, String b) { Calls.note(a, b); }
    static boolean checkInstallStep1(String a) { Calls.note(a); return true; }
    static boolean checkInstallStep2(String a) { Calls.note(a); return true; }
    static void reSizeImg(byte[] a, int b, String c, int d, int e) { Calls.note(a, b, c, d, e); }
    static void reSizeImg(String a, int b, int c) { Calls.note(a, b, c); }
}
