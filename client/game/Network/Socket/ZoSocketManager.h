#pragma once

#include <cstdint>

// The per-frame pump of the network layer. So far it only counts the frames it was pumped.
class ZoSocketManager {
public:
    static ZoSocketManager* GetInstance();
    void Update(float seconds) {
        (void)seconds;
        ++mUpdateCalls;
    }

    std::int32_t mUpdateCalls = 0;
};
