#pragma once

#include <string>

// The push settings singleton: the channel and game-server labels reported with the device.
class PnSetting {
public:
    // The singleton, made on first use and kept for the run.
    static PnSetting* getInstance();
    void setChannel(const std::string& channel) { mChannel = channel; }
    void setGameServer(const std::string& server) { mGameServer = server; }
    const std::string& getChannel() const { return mChannel; }
    const std::string& getGameServer() const { return mGameServer; }

private:
    std::string mChannel;
    std::string mGameServer;
};
