package org.fishing.app;

/** An activity whose download fails: the game must bear that. */
class MainActivity {
    static native boolean runGame(String packageFolder, String dataFolder);
    static native void updateLocation(String a, String b);
    static native void videoPlaySuccess();

    static String getMachineCode() { return "phone 🐟"; }
    static String protect(String secret) { return "sealed:" + secret; }
    static String unprotect(String stored) { return stored.startsWith("sealed:") ? stored.substring(7) : null; }
    static void showVideoAds() { Probe.note("video"); }
    static void FishHallOpenWeb(String url, String title) { Probe.note("web", url, title); }
    static void FishDownloadNewApk(String url) {
        Probe.note("download", url);
        throw new IllegalStateException("no space left");
    }
}
