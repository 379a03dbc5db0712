package org.fishing.app;

class HostPlatform {
    static void exePlatformHandles(int handle) { Probe.note("handle", handle); }
}
