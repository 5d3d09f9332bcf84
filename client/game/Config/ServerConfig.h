#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace VeyGame {

// Server types: the game server for log-in through the IM service (also any other log-in kind),
// through the chat service, as a guest, and the resource-update server.
using ServerType = std::int32_t;
constexpr ServerType kServerTypeIm = 0;
constexpr ServerType kServerTypeChat = 1;
constexpr ServerType kServerTypeGuest = 2;
constexpr ServerType kServerTypeUpdate = 3;
constexpr int kServerTypeCount = 4;

// The game log panel that shows the developer's server choice.
constexpr int kServerLogPanel = 100;
// The marker file whose first line names the server entry to use.
constexpr const char kBackupServerMarker[] = "EnableBackupSvrCmd";

// One server address.
struct ServerInfo {
    std::string mName;
    std::string mHost;
    std::string mSpare;  // stays empty
    std::int32_t mPort = 0;
};

// One selectable entry: a server id per server type.
struct ServerItem {
    std::string mName;
    std::string mText;
    std::int32_t mServerIds[kServerTypeCount] = {0, 0, 0, 0};
};

// The server addresses ("ServerList.bin") and the selectable entries ("ServerConfig.bin") with the
// chosen entry. A developer marker file can choose another entry. Main thread only.
class ServerConfig {
public:
    // Where the server choice writes the screen-log line (0 at its start, the server panel at its
    // end); the game object registers it. Unset, the line is not written.
    static void (*sSetScreenLogLine)(std::int32_t line);

    // Replaces both tables from the files, takes the chosen entry from the default marks (the
    // last marked record wins, none marked gives 0) and applies TryExpectServer.
    void LoadCfg(const char* listPath, const char* configPath);

    // The address of entry index for type, or null (index out of range, unknown server id; a type
    // outside 0 to 3 looks up id -1).
    const ServerInfo* GetServer(std::int32_t index, ServerType type) const;
    const ServerInfo* GetCurrentServer(ServerType type) const { return GetServer(mChosenIndex, type); }

    // With the developer switches built in, the marker file "EnableBackupSvrCmd" in Documents names
    // the entry to use ("Default" keeps the table's); the choice is shown in game log panel 100,
    // which then takes the game object's frame-rate line as well (line 0, none, otherwise).
    void TryExpectServer();

    // The game server of the "--server HOST:PORT" setting: every table load points the game-server
    // entries (types 0 to 2) of the chosen entry at it; the update server stays. False, nothing
    // kept, for a text that is not a host, a colon and a port of 1 to 65535; empty clears it.
    static bool SetGameServerSetting(const std::string& hostPort);
    static bool HasGameServerSetting();
    // The update server of the setting VEYGAME_UPDATE_SERVER ("HOST:PORT"): every table load points
    // the chosen entry's update server (type 3) at it. The same texts as above are refused or clear it.
    static bool SetUpdateServerSetting(const std::string& hostPort);
    // Further hosts a log-in redirect may lead to, besides those of the table.
    static void SetExtraGameHosts(const std::vector<std::string>& hosts);
    // Whether host is a game-server host (types 0 to 2) of some entry or one of the extra hosts.
    bool IsGameServerHost(const std::string& host) const;

    const std::map<std::int32_t, ServerInfo>& GetServers() const { return mServers; }
    const std::vector<ServerItem>& GetItems() const { return mItems; }
    std::int32_t GetChosenIndex() const { return mChosenIndex; }
    // Makes entry index the chosen one (the developer's server chooser); false, nothing changed, for
    // an index the table does not hold.
    bool SetChosenIndex(std::int32_t index);

private:
    // Points the chosen entry's game-server ids, and its update-server id, at the settings' addresses.
    void ApplyGameServerSetting();

    std::map<std::int32_t, ServerInfo> mServers;
    std::vector<ServerItem> mItems;
    std::int32_t mChosenIndex = 0;
};

}  // namespace VeyGame
