package com.games.helper.game;

import com.games.Calls;

public final class GGHelper {
    public static native void onLogin(int status, String id, String second, String third, String name);

    static void login() { Calls.note(); }
    static void submitScore(int a, String b) { Calls.note(a, b); }
    static void showLeaderBoard(String a) { Calls.note(a); }
}
