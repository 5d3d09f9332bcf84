/*
 * Builds the list of selectable server entries and resolves an entry and a server type to an
 * address. An entry holds only server ids, and GetServer looks these up in a separate map, so an
 * address is redirected by putting another id into the entry. LoadCfg reads both tables, lets the
 * developer marker move the choice, then points the chosen entry at the host settings. Those
 * settings and the extra hosts are shared by all instances and have to be stored before LoadCfg to
 * take effect in that load.
 */
#include "ServerConfig.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ConfigTableRecords.h"
#include "ConfigText.h"
#include "Core/FileStream.h"
#include "DeveloperSwitch.h"
#include "GameLog.h"
#include "StringHelpers.h"
#include "XpkBinLoader.h"

namespace VeyGame {

namespace {

// The marker text that keeps the choice made by the table; the server panel is still shown for it.
constexpr const char kDefaultEntry[] = "Default";

// The panel line of each server type, in the order they are written.
struct PanelLine {
    int line;
    const char* label;
    ServerType type;
};
// The line order is not the numeric order of the types: chat, type 1, comes before IM, type 0.
// Each label opens a parenthesis that TryExpectServer closes after the port.
constexpr PanelLine kPanelLines[] = {
    {1, "Cp: (", kServerTypeChat},
    {2, "Ko: (", kServerTypeIm},
    {3, "Guest: (", kServerTypeGuest},
    {4, "Update: (", kServerTypeUpdate},
};

// The server ids the settings' addresses take; the tables use small positive ids.
constexpr std::int32_t kSettingServerId = -100;
// An id of its own, so that a game-server setting and an update-server setting can stand in the
// server map side by side.
constexpr std::int32_t kSettingUpdateServerId = -101;

// A local static is built on the first call, so a setting can be stored before any ServerConfig
// exists and survives every reload of the tables.
ServerInfo& GameServerSetting() {
    static ServerInfo info;
    return info;
}

ServerInfo& UpdateServerSetting() {
    static ServerInfo info;
    return info;
}

// "HOST:PORT" with a port of 1 to 65535 into out; empty clears out. False, out unchanged, otherwise.
bool ParseServerSetting(const std::string& hostPort, ServerInfo& out) {
    if (hostPort.empty()) {
        out = ServerInfo();
        return true;
    }
    // The last colon separates the port, so "a:b:80" gives host "a:b" and port 80. A colon at
    // either end is refused, as it would leave the host or the port empty.
    const std::size_t colon = hostPort.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= hostPort.size()) return false;
    const std::string host = hostPort.substr(0, colon);
    const std::string port = hostPort.substr(colon + 1);
    char* end = nullptr;
    // strtol stops at the first character it can't use, and the test of end below then refuses
    // texts like "80x". A number too large for a long comes back as the largest long and fails the
    // upper limit.
    const long number = std::strtol(port.c_str(), &end, 10);
    // The session keeps hosts in a 256-byte text.
    if (*end != '\0' || port[0] == '-' || number < 1 || number > 65535 || host.size() > 255) return false;
    out.mName = "Setting";
    out.mHost = host;
    out.mPort = static_cast<std::int32_t>(number);
    return true;
}

std::vector<std::string>& ExtraGameHosts() {
    static std::vector<std::string> hosts;
    return hosts;
}

void SetScreenLogLine(std::int32_t line) {
    if (ServerConfig::sSetScreenLogLine != nullptr) ServerConfig::sSetScreenLogLine(line);
}

}  // namespace

void (*ServerConfig::sSetScreenLogLine)(std::int32_t line) = nullptr;

void ServerConfig::LoadCfg(const char* listPath, const char* configPath) {
    mServers.clear();
    mItems.clear();
    mChosenIndex = 0;

    ReadTableRecords<ServerListData>(listPath, [this](const ServerListData& record) {
        ServerInfo& info = mServers[record.id];
        info.mName = FixedText(record.name);
        info.mHost = FixedText(record.host);
        info.mPort = record.port;
    });

    // One item per record the file holds: the header's count alone may claim millions (a file
    // cut short is reported by the loader).
    XpkBinLoader& loader = XpkBinLoader::Instance();
    const std::int32_t count = loader.LoadTable(configPath, sizeof(ServerConfigData));
    if (count > 0) {
        mItems.reserve(std::min(std::size_t(count), loader.GetRemainingBytes() / sizeof(ServerConfigData)));
    }
    for (std::int32_t i = 0; i < count; ++i) {
        ServerConfigData record{};
        // A record that can't be read in full ends the loop; the items read before it stay usable.
        if (!loader.GetOneUnitData(&record, sizeof record)) {
            break;
        }
        mItems.emplace_back();
        ServerItem& item = mItems.back();
        item.mName = FixedText(record.name);
        item.mText = FixedText(record.text);
        for (int type = 0; type < kServerTypeCount; ++type) {
            item.mServerIds[type] = record.serverIds[type];
        }
        // Item i sits at index i, because each pass either appends one item or leaves the loop, so
        // the record number can serve as the index.
        if (record.defaultMark == 1) {
            mChosenIndex = i;
        }
    }
    // The marker has to be applied first: the settings change only the entry that is chosen at
    // that moment, and a later change of the choice would leave them on the wrong entry.
    TryExpectServer();
    ApplyGameServerSetting();
}

bool ServerConfig::SetGameServerSetting(const std::string& hostPort) {
    return ParseServerSetting(hostPort, GameServerSetting());
}

bool ServerConfig::SetUpdateServerSetting(const std::string& hostPort) {
    return ParseServerSetting(hostPort, UpdateServerSetting());
}

bool ServerConfig::HasGameServerSetting() { return !GameServerSetting().mHost.empty(); }

void ServerConfig::SetExtraGameHosts(const std::vector<std::string>& hosts) { ExtraGameHosts() = hosts; }

void ServerConfig::ApplyGameServerSetting() {
    const ServerInfo& setting = GameServerSetting();
    const ServerInfo& update = UpdateServerSetting();
    if (setting.mHost.empty() && update.mHost.empty()) return;
    // Without any table entry one is made up here, so a setting works even when the configuration
    // table is absent or empty.
    if (mItems.empty()) {
        mItems.resize(1);
        mItems[0].mName = "Setting";
        mChosenIndex = 0;
    }
    if (mChosenIndex < 0 || std::size_t(mChosenIndex) >= mItems.size()) mChosenIndex = 0;
    ServerItem& item = mItems[std::size_t(mChosenIndex)];
    if (!setting.mHost.empty()) {
        mServers[kSettingServerId] = setting;
        // Only the ids of this entry change. The addresses read from the table stay in the map, so
        // the other entries still lead to their own servers.
        for (ServerType type : {kServerTypeIm, kServerTypeChat, kServerTypeGuest})
            item.mServerIds[type] = kSettingServerId;
    }
    if (!update.mHost.empty()) {
        mServers[kSettingUpdateServerId] = update;
        item.mServerIds[kServerTypeUpdate] = kSettingUpdateServerId;
    }
}

bool ServerConfig::SetChosenIndex(std::int32_t index) {
    if (index < 0 || std::size_t(index) >= mItems.size()) return false;
    mChosenIndex = index;
    return true;
}

// Compares whole strings, with case. An empty host is refused first because a table record may
// have a blank host and would match it. The host of a game-server setting is found through the
// chosen entry, whose ids were pointed at it during loading.
bool ServerConfig::IsGameServerHost(const std::string& host) const {
    if (host.empty()) return false;
    for (const ServerItem& item : mItems) {
        for (ServerType type : {kServerTypeIm, kServerTypeChat, kServerTypeGuest}) {
            auto found = mServers.find(item.mServerIds[type]);
            if (found != mServers.end() && found->second.mHost == host) return true;
        }
    }
    for (const std::string& extra : ExtraGameHosts()) {
        if (extra == host) return true;
    }
    return false;
}

const ServerInfo* ServerConfig::GetServer(std::int32_t index, ServerType type) const {
    if (index < 0 || std::size_t(index) >= mItems.size()) {
        return nullptr;
    }
    const std::int32_t id = type >= 0 && type < kServerTypeCount ? mItems[std::size_t(index)].mServerIds[type] : -1;
    auto it = mServers.find(id);
    // Points into the server map, so the result must not be kept across another LoadCfg, which
    // clears that map.
    return it != mServers.end() ? &it->second : nullptr;
}

void ServerConfig::TryExpectServer() {
    // The frame-rate line stays off the server panel unless the marker's choice is shown there.
    SetScreenLogLine(0);
    // Only developer builds honour the marker; the path is empty otherwise.
    const std::string path = DeveloperMarkerPath(kBackupServerMarker);
    if (path.empty()) {
        return;
    }
    Talum::FileStream marker;
    if (!marker.Open(path.c_str(), "rt")) {
        return;
    }
    std::string line;
    marker.ReadLine(line);
    marker.Close();
    // Surrounding blanks or a line ending would otherwise make the exact name comparisons below
    // fail.
    TrimString(line);

    // The first entry with the name wins. A name that matches none leaves the table's choice in
    // place, and the panel then shows that one.
    if (line != kDefaultEntry) {
        for (std::size_t i = 0; i < mItems.size(); ++i) {
            if (mItems[i].mName == line) {
                mChosenIndex = std::int32_t(i);
                break;
            }
        }
    }

    if (GameLog* log = GameLog::self) {
        log->CreateScreenLog(kServerLogPanel, 20, 10, 640, 30);
        for (const PanelLine& panel : kPanelLines) {
            // A type whose id is not in the server map gets no line on the panel.
            if (const ServerInfo* server = GetCurrentServer(panel.type)) {
                log->SetScreenLog(kServerLogPanel, panel.line,
                                  panel.label + line + server->mHost + " : " + std::to_string(server->mPort) + ")");
            }
        }
    }
    // Reached only when the marker file could be opened; the early returns above leave the line at
    // 0.
    SetScreenLogLine(kServerLogPanel);
}

}  // namespace VeyGame
