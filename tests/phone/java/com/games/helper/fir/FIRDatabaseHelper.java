package com.games.helper.fir;

import com.games.Calls;

public final class FIRDatabaseHelper {
    public static native void onConfigAds(
            String moreGames, String networks, String opponents, long videosPerDay, long videoSpacing,
            long unused, long fullSpacing, long version, long spareStored, long spare, String spareText,
            long online);
    public static native void onconfigPlay(
            long hpDivisor, long defenseDivisor, long fireTime, long hp, long defense, long attack);
    public static native void addGiftCode(
            String code, long active, long gold, long gems, long item, long itemCount, long cardHero,
            long cardCount, long hero);
    public static native void ongetlinkHero(int index, String boss, String hero);
    public static native void ongetlinkLevel(int index, String link);
    public static native void onEvent(String a, String b, String c, String d, String e, String f);

    static void getConfigAds() { Calls.note(); }
    static void getGiftCode() { Calls.note(); }
    static void getEventData() { Calls.note(); }
}
