package org.fishing.app;

class GameHallManager {
    static native void updateDownAppProgress(int progress, int value);
    static native boolean haveRoom(int index);
    static native int getRoomID(int index);
    static native String getRoomName(int index);
}
