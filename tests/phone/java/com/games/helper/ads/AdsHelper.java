package com.games.helper.ads;

import com.games.Calls;

public final class AdsHelper {
    public static native void enableAds(int on);
    public static native void onShowFull(int type, int value);
    public static native void onShowGift(int type, int value);
    public static native void onShowBanner(int type, int value);
    public static native void onShowNative(int type, int value);

    static void init(
            String a, String b, String c, String d, String e, String f, String g, String h, String i,
            String j, String k) { Calls.note(a, b, c, d, e, f, g, h, i, j, k); }
    static void loadFullIfNeed(int a) { Calls.note(a); }
    static void loadGiftIfNeed(int a) { Calls.note(a); }
    static boolean hasFull(int a) { Calls.note(a); return true; }
    static boolean hasGift(int a) { Calls.note(a); return true; }
    static void showAdFull(int a, boolean b) { Calls.note(a, b); }
    static void showGift(int a) { Calls.note(a); }
    static void showBanner(int a) { Calls.note(a); }
    static void hideBanner() { Calls.note(); }
    static void loadNativeIfNeed(int a) { Calls.note(a); }
    static boolean isGiftForShow() { Calls.note(); return true; }
    static boolean isSHowbanner() { Calls.note(); return true; }
    static int getHeightBanner() { Calls.note(); return 50; }
    static void showNative(int a, int b) { Calls.note(a, b); }
    static void hideNative() { Calls.note(); }
}
