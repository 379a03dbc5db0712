package org.fishing.app;

/** An activity without showVideoAds, and whose download fails: the game must bear both. */
class MainActivity {
    static native boolean runGame(String packageFolder, String dataFolder);
    static native void updateLocation(String a, String b);
    static native void videoPlaySuccess();

    static String getMachineCode() { return "phone 🐟"; }
    static String protect(String secret) { return "sealed:" + secret; }
    static String unprotect(String stored) { return stored.startsWith("sealed:") ? stored.substring(7) : null; }
    static void FishHallOpenWeb(String url, String title) { Probe.note("web", url, title); }
    static void FishDownloadNewApk(String url) {
        Probe.note("download", url);
        throw new IllegalStateException("no space left");
    }
}
