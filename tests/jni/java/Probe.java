package org.fishing.app;

import java.util.Arrays;
import java.util.concurrent.CompletableFuture;

/** The Java half of the test: it loads the library, calls into it, and notes what comes back. */
class Probe {
    private static final StringBuilder notes = new StringBuilder();

    static void note(Object... values) { notes.append(Arrays.toString(values)); }
    static byte[] notes() { return notes.toString().getBytes(java.nio.charset.StandardCharsets.UTF_8); }

    static void load() { System.loadLibrary("fishing_jni"); }

    static void reportBillingAndPrices() {
        CompletableFuture.runAsync(() -> {
            GooglePlayMgr.payInit(true);
            GooglePlayMgr.queryInventoryResults("1001,0.99 €,");
        }).join();
    }

    /** From a thread of its own, as the app does. */
    static void callEveryEntry() {
        CompletableFuture.runAsync(() -> {
            for (int index = -1; index <= 2; ++index)
                note(GameHallManager.haveRoom(index), GameHallManager.getRoomID(index), GameHallManager.getRoomName(index));
            GameHallManager.updateDownAppProgress(50, 100);
            GooglePlayMgr.payInit(false);
            GooglePlayMgr.payFail("transaction", null);
            GooglePlayMgr.paySuccess("transaction", 0.99f, "order", "package", "1001", "token");
            GooglePlayMgr.queryInventoryResults("1001,$0.99,");
            MainActivity.updateLocation("north", "east");
            MainActivity.videoPlaySuccess();
            note(MainActivity.runGame("/no/such/package", "/no/such/data"));
        }).join();
    }
}
