#pragma once

namespace VeyGame {

// The page listening to the in-game web view.
class KestrelWebCallback {
public:
    virtual ~KestrelWebCallback() {}
    // A load failed with the platform's error code.
    virtual void OnWebFailedLoaded(int code) = 0;
    virtual void OnWebFinishLoaded() = 0;
    // The page asked the game for something: the whole URL (UTF-8).
    virtual void OnWebAccessClient(const char* url) = 0;
};

}  // namespace VeyGame
