package com.games;

import com.games.activities.GameActivity;
import com.games.helper.ads.AdsHelper;
import com.games.helper.fb.FBHelper;
import com.games.helper.fir.FIRDatabaseHelper;
import com.games.helper.game.GGHelper;
import com.games.helper.game.GameHelper;

/** Does with the library what the app would: loads it, runs it on one thread, and calls it from another. */
final class Journey {
    static void run(String library, String assets, String data) {
        System.load(library);
        Calls.note((Object) GameActivity.surfaceAttributes());
        onThread("game", () -> play(assets, data));
    }

    /** Only as far as the first line of the log. */
    static void begin(String library) {
        System.load(library);
        GameActivity.surfaceAttributes();
    }

    /** The activity's callbacks in the order a phone makes them, as docs/embedding.md maps them. */
    private static void play(String assets, String data) {
        // onSurfaceCreated, the first time: the game starts on the GL thread.
        Calls.note(GameActivity.start(assets, data, "en", "{\"httpPort\": 0}", 0, 0));
        String settings = "{\"adTexts\": [\"\", \"unit\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\"]}";
        GameActivity.start(assets, data, "en", settings, 0, 0);
        // onDrawFrame.
        for (int frame = 0; frame < 150; frame++) GameActivity.frame(1f / 60);

        // Touch events, each finger with its id: a second finger goes down, moves and lifts, then a cancel.
        GameActivity.touch(0, 0, 1, 1);
        GameActivity.touch(5, 1, 2, 2);
        GameActivity.touch(2, 1, 3, 3);
        GameActivity.touch(6, 1, 3, 3);
        GameActivity.touch(3, 0, 1, 1);
        // onSurfaceChanged, and the keyboard.
        GameActivity.resize(720, 1200);
        GameActivity.setKeyboardArea(0, 700, 720, 500, 0.25f);
        GameActivity.type("x");
        GameActivity.backspace();
        // onBackPressed.
        GameActivity.pressBack();
        // onPause; the surface goes with it, and onResume brings a new one.
        GameActivity.setInBackground(true);
        Calls.note("surface", GameActivity.surfaceCreated());
        GameActivity.resize(720, 1200);
        GameActivity.setInBackground(false);
        // onTrimMemory.
        GameActivity.trimMemory();

        onThread("services", Journey::sendEveryCallback);
        Calls.note("sent");
        Calls.note(GameActivity.frame(1f / 60), GameActivity.wantsKeyboard());
        Calls.note(GameActivity.advance(1f / 60), GameActivity.frameWanted());
        GameActivity.draw();
        // onDestroy.
        GameActivity.stop();
    }

    private static void sendEveryCallback() {
        AdsHelper.enableAds(1);
        AdsHelper.onShowFull(7, 0);
        AdsHelper.onShowGift(6, 0);
        AdsHelper.onShowBanner(1, 0);
        AdsHelper.onShowNative(1, 0);
        FBHelper.onLogin(1, "id", null, "name", null);
        FBHelper.onGameinvite("a|b");
        FBHelper.onGetScores(1, "{}");
        FBHelper.onSubmitScore(41);
        FBHelper.onLike(true);
        FBHelper.onAppinvite(true);
        FBHelper.onGameChallenge("a");
        FIRDatabaseHelper.onConfigAds("more \uD83D\uDC26", "1,0", "list", 4, 5, 6, 7, (1L << 32) + 8, 9, 10, "", 12);
        FIRDatabaseHelper.onconfigPlay(150, 250, 35, 110, 120, 130);
        FIRDatabaseHelper.addGiftCode("tide", 1, 2, 3, 4, 5, 6, 7, 0);
        FIRDatabaseHelper.ongetlinkHero(0, "boss", "hero");
        FIRDatabaseHelper.ongetlinkLevel(69, "level");
        FIRDatabaseHelper.onEvent("", "", "", "", "", "");
        GameHelper.onChangeNetwork(1);
        GameHelper.setTimeSubmit(1);
        GGHelper.onLogin(0, "a", "b", "c", "d");
    }

    private static void onThread(String name, Runnable work) {
        Thread thread = new Thread(work, name);
        thread.setUncaughtExceptionHandler((unused, thrown) -> Calls.note("thrown", thrown));
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException interrupted) {
            throw new IllegalStateException(interrupted);
        }
    }
}
