#include "ServerConfig.h"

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

constexpr const char kDefaultEntry[] = "Default";

// The panel line of each server type, in the order they are written.
struct PanelLine {
    int line;
    const char* label;
    ServerType type;
};
constexpr PanelLine kPanelLines[] = {
    {1, "Cp: (", kServerTypeChat},
    {2, "Ko: (", kServerTypeIm},
    {3, "Guest: (", kServerTypeGuest},
    {4, "Update: (", kServerTypeUpdate},
};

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

    // The entry list has as many items as the file says, even when fewer records can be read.
    XpkBinLoader& loader = XpkBinLoader::Instance();
    const std::int32_t count = loader.LoadBinFile(configPath);
    if (count > 0) {
        mItems.resize(std::size_t(count));
    }
    for (std::int32_t i = 0; i < count; ++i) {
        ServerConfigData record{};
        if (!loader.GetOneUnitData(&record, sizeof record)) {
            break;
        }
        ServerItem& item = mItems[std::size_t(i)];
        item.mName = FixedText(record.name);
        item.mText = FixedText(record.text);
        for (int type = 0; type < kServerTypeCount; ++type) {
            item.mServerIds[type] = record.serverIds[type];
        }
        if (record.defaultMark == 1) {
            mChosenIndex = i;
        }
    }
    TryExpectServer();
}

const ServerInfo* ServerConfig::GetServer(std::int32_t index, ServerType type) const {
    if (index < 0 || std::size_t(index) >= mItems.size()) {
        return nullptr;
    }
    const std::int32_t id =
        type >= 0 && type < kServerTypeCount ? mItems[std::size_t(index)].mServerIds[type] : -1;
    auto it = mServers.find(id);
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
    TrimString(line);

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
            if (const ServerInfo* server = GetCurrentServer(panel.type)) {
                log->SetScreenLog(
                    kServerLogPanel, panel.line,
                    panel.label + line + server->mHost + " : " + std::to_string(server->mPort) + ")");
            }
        }
    }
    SetScreenLogLine(kServerLogPanel);
}

}  // namespace VeyGame
