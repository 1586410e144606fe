package com.games.helper.fb;

import com.games.Calls;

public final class FBHelper {
    public static native void onLogin(int status, String id, String second, String name, String fourth);
    public static native void onGameinvite(String ids);
    public static native void onGetScores(int status, String json);
    public static native void onSubmitScore(int score);
    public static native void onLike(boolean liked);
    public static native void onAppinvite(boolean sent);
    public static native void onGameChallenge(String a);

    static void login() { Calls.note(); }
    static void gameInvite() { Calls.note(); }
    static void logEvent(String a) { Calls.note(a); }
    static boolean isLogin() { Calls.note(); return true; }
    static void appInvite() { Calls.note(); }
    static void gameChallenge(String a, String b, int c) { Calls.note(a, b, c); }
    static void getScores() { Calls.note(); }
    static void submitScore(int a) { Calls.note(a); }
    static void likeFB(boolean a, String b) { Calls.note(a, b); }
    static void logViewContent(String a, String b, String c) { Calls.note(a, b, c); }
}
