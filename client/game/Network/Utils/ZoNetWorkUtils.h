#pragma once

// Clock and network facts for the sessions.
class ZoNetWorkUtils {
public:
    // Seconds on a monotonic clock (the main queue's, which tests advance); only differences mean
    // anything. Every session time-out is measured with it.
    static double GetCurTime();
    // 0 Wi-Fi, 1 cellular, -1 no network.
    static int GetCurrentNetworkType();
    static bool IsNetworkAvailable() { return GetCurrentNetworkType() != -1; }
};
