package com.games.activities;

import com.games.Calls;

public final class GameActivity {
    public static native int[] surfaceAttributes();
    public static native String start(
            String assetFolder, String dataFolder, String language, String settings, int width, int height);
    public static native void stop();
    public static native boolean frame(float dt);
    public static native boolean advance(float dt);
    public static native boolean frameWanted();
    public static native void draw();
    public static native void resize(int width, int height);
    public static native boolean surfaceCreated();
    public static native void trimMemory();
    public static native void setInBackground(boolean inBackground);
    public static native void touch(int action, int pointer, float x, float y);
    public static native void pressBack();
    public static native boolean wantsKeyboard();
    public static native void type(String text);
    public static native void backspace();
    public static native void setKeyboardArea(int x, int y, int width, int height, float duration);

    static String getDeviceId() { Calls.note(); return "id \uD83D\uDC26"; }
}
