#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace VeyGame {

// One day of mobile traffic: a moment of that day (seconds since 1970), its local day of the
// month, and the bytes.
struct NetDataInfo {
    std::int32_t time = 0;
    std::int32_t day = 0;
    std::int32_t data = 0;
};

// Counts the bytes the game moves over the mobile network (the game-server session and the
// avatar downloads), per account and day for a fortnight, in one XML file per account under the
// caches folder. Made by the request hub at start-up, flushed every two minutes outside timed
// battles and on every look from the traffic page.
class NetDataLog {
public:
    static constexpr float kFlushPeriod = 120.0f;
    static constexpr int kDays = 14;

    static NetDataLog* GetInstance();
    static bool Exists() { return s_pInstance != nullptr; }
    // Empties the accounts and deletes the logger (its connect callback leaves the session).
    static void Release();
    // The current world's load type (4: timed battle); set by the game object, unset reads 0.
    static std::int32_t (*sWorldTypeSource)();

    // Once: becomes the game-server session's connect callback and makes its folder. False when
    // it already ran.
    bool Init();
    bool IsInitialised() const { return mInitialised; }
    // A new connection: the session's and the avatar downloader's counters start at 0 and the
    // network type is taken again.
    void ConnectCallBack(int connected);
    // Home + "/Library/Caches/NetData/"; unchanged without a home folder.
    void GetSavePath(std::string& path) const;
    const std::string& GetSaveFolder() const { return mSaveFolder; }
    // Flushes once 120 s have passed, not while a timed battle runs.
    void Update(float dt);
    // Adds the traffic since the last flush to today's entry of the signed-in account, appends
    // the account's fortnight (Monday 13 days before the coming Sunday to that Sunday) to out,
    // writes the file and starts the counters again. Nothing without a signed-in player.
    void GetNetData(std::vector<NetDataInfo>& out);
    bool IsFileExist(const std::string& path) const;
    bool WriteXmlNetData(const std::string& path);
    bool ReadXmlNetData(const std::string& path);
    // The file of an account; empty without a save folder or an open id.
    std::string GetFilePath(const std::string& openId) const;
    const std::map<std::string, std::vector<NetDataInfo>>& GetAccounts() const { return mAccounts; }
    std::int32_t GetNetType() const { return mNetType; }

    // Starts the program-wide flush accumulator again at 0 (tests).
    static void ResetFlushTimer();

private:
    NetDataLog() = default;

    static NetDataLog* s_pInstance;

    std::string mFolderName;
    std::string mSaveFolder;
    std::int32_t mNetType = -1;
    std::map<std::string, std::vector<NetDataInfo>> mAccounts;
    bool mInitialised = false;
};

}  // namespace VeyGame
