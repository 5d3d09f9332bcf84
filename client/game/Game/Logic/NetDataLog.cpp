/*
 * Books the bytes moved since the last flush on today's entry of the signed-in account, inside a
 * fourteen-day window kept in an XML file. Init hooks the logger into the session, so a new
 * connection clears the byte counters through ConnectCallBack. Update measures the time and calls
 * GetNetData, which does the whole flush: it reads the file, copies the days still in range into a
 * fresh window, adds the new bytes, writes the file and clears the counters. The counters
 * themselves live in the session and in UserImageMgr; this class only reads and resets them.
 */
#include "NetDataLog.h"

#include <ctime>

#include <tinyxml.h>

#include "GameNetHandlerSession.h"
#include "HomeFolder.h"
#include "SafeFileName.h"
#include "SignedInPlayer.h"
#include "UserImageMgr.h"
#include "ZoCSSocketService.h"
#include "ZoMemberSlot.h"
#include "ZoNetWorkUtils.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace VeyGame {

NetDataLog* NetDataLog::s_pInstance = nullptr;
std::int32_t (*NetDataLog::sWorldTypeSource)() = nullptr;

namespace {

// Seconds since the last flush, program-wide.
float sFlushSeconds = 0.0f;

constexpr std::int32_t kTimedBattleWorld = 4;
constexpr std::int64_t kDaySeconds = 86400;

std::tm LocalTime(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// The local calendar day a moment falls on.
bool SameLocalDay(const std::tm& a, const std::tm& b) { return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday; }

// Clears both slots of the session counters, although GetNetData sums slot 1 alone. A session or
// image manager that does not exist is skipped, not created.
void ZeroCounters() {
    if (ZoCSSocketService::Exists()) {
        ZoCSSocketService* session = ZoCSSocketService::GetInstance();
        session->mSendBytes[0] = session->mSendBytes[1] = 0;
        session->mRecvBytes[0] = session->mRecvBytes[1] = 0;
    }
    if (UserImageMgr::self != nullptr) UserImageMgr::self->ClearTraffic();
}

}  // namespace

// Creates the logger without running Init. Until Init has run the save folder is empty, so
// GetFilePath returns an empty path and a flush touches no file. After Release the next instance
// needs Init again.
NetDataLog* NetDataLog::GetInstance() {
    if (s_pInstance == nullptr) s_pInstance = new NetDataLog();
    return s_pInstance;
}

void NetDataLog::Release() {
    if (s_pInstance == nullptr) return;
    // The session keeps its callback for the whole run; it must not call into a deleted logger.
    if (ZoCSSocketService::Exists()) {
        ZoCSSocketService* session = ZoCSSocketService::GetInstance();
        // Only a callback bound to this logger is deleted; one that another object has installed
        // since stays in place.
        if (session->mConnectCallBack != nullptr && session->mConnectCallBack->GetThis() == s_pInstance) {
            delete session->mConnectCallBack;
            session->mConnectCallBack = nullptr;
        }
    }
    s_pInstance->mAccounts.clear();
    delete s_pInstance;
    s_pInstance = nullptr;
}

void NetDataLog::ResetFlushTimer() { sFlushSeconds = 0.0f; }

bool NetDataLog::Init() {
    if (mInitialised) return false;
    mInitialised = true;
    ZoCSSocketService* session = ZoCSSocketService::GetInstance();
    // The session holds one connect callback as an owning pointer, so the previous one is deleted
    // before it is replaced.
    delete session->mConnectCallBack;
    session->mConnectCallBack = new ZoMemberSlot1<NetDataLog, int>(this, &NetDataLog::ConnectCallBack);
    // Must be set before GetSavePath, which appends it to the caches path.
    mFolderName = std::string("NetData") + "/";
    GetSavePath(mSaveFolder);
    if (!mSaveFolder.empty() && ubxCreateDirectories(mSaveFolder.c_str()) != 0) {
        ubxDebug("NetDataLog: cannot make %s\n", mSaveFolder.c_str());
    }
    return true;
}

void NetDataLog::ConnectCallBack(int connected) {
    (void)connected;
    ZeroCounters();
    mNetType = ZoNetWorkUtils::GetCurrentNetworkType();
    // The downloader counts by the network of this connection (also after a change back to Wi-Fi).
    if (UserImageMgr::self != nullptr) UserImageMgr::self->SetNetType(mNetType);
}

void NetDataLog::GetSavePath(std::string& path) const {
    std::string home;
    if (GetHomeFolder(home)) path = home + "/Library/Caches/" + mFolderName;
}

std::string NetDataLog::GetFilePath(const std::string& openId) const {
    const std::string name = SafeFileName(openId);
    if (mSaveFolder.empty() || name.empty()) return std::string();
    return mSaveFolder + name + ".nslog";
}

void NetDataLog::Update(float dt) {
    if (sFlushSeconds > kFlushPeriod) {
        // Returning without touching the timer leaves it above the limit, so the postponed flush
        // happens on the first update after the timed battle ends.
        if (sWorldTypeSource != nullptr && sWorldTypeSource() == kTimedBattleWorld) return;
        std::vector<NetDataInfo> discarded;
        GetNetData(discarded);
        // The new period starts with this frame's time, even when GetNetData returned early
        // because nobody is signed in.
        sFlushSeconds = dt;
        return;
    }
    sFlushSeconds += dt;
}

void NetDataLog::GetNetData(std::vector<NetDataInfo>& out) {
    const Player* player = SignedInPlayer();
    // Leaves the counters as they are, so the bytes wait for a later flush unless a new connection
    // clears them first.
    if (player == nullptr) return;
    std::int64_t total = 0;
    if (ZoCSSocketService::Exists()) {
        const ZoCSSocketService* session = ZoCSSocketService::GetInstance();
        total += static_cast<std::int64_t>(session->mSendBytes[1]) + session->mRecvBytes[1];
    }
    if (UserImageMgr::self != nullptr) {
        total += static_cast<std::int64_t>(UserImageMgr::self->mCellSendBytes) + UserImageMgr::self->mCellRecvBytes;
    }

    const std::int64_t now = Player::GetDeviceTime();
    const std::tm today = LocalTime(now);
    std::vector<NetDataInfo> fortnight;
    std::vector<std::tm> dates;
    // Runs from the Monday of last week to the Sunday of this week, always 14 entries. On a
    // Wednesday (tm_wday 3) k goes from -9 to 4. Sunday is day 0 and so counts as the start of a
    // week: k then goes from -6 to 7, ending on the following Sunday.
    for (int k = -(today.tm_wday + 6); k <= 7 - today.tm_wday; ++k) {
        NetDataInfo entry;
        const std::int64_t at = now + k * kDaySeconds;
        dates.push_back(LocalTime(at));
        entry.time = static_cast<std::int32_t>(at);
        entry.day = dates.back().tm_mday;
        fortnight.push_back(entry);
    }

    const std::string& openId = player->GetOpenId();
    const std::string path = GetFilePath(openId);
    if (!path.empty() && IsFileExist(path)) {
        // Needed before reading: ReadXmlNetData does not overwrite accounts already in the map, so
        // old entries would hide those of the file. It also keeps a previously signed-in account
        // out of this account's file, since WriteXmlNetData writes the whole map.
        mAccounts.clear();
        ReadXmlNetData(path);
        auto stored = mAccounts.find(openId);
        if (stored != mAccounts.end()) {
            // Only days inside the new window are copied, so older ones drop out of the file at
            // the next write. Days without a stored entry, including those still to come, stay at
            // 0.
            for (std::size_t i = 0; i < fortnight.size(); ++i) {
                // Matched by local date: a day of the same number a year ago is another day.
                for (const NetDataInfo& old : stored->second) {
                    if (SameLocalDay(LocalTime(old.time), dates[i])) fortnight[i].data = old.data;
                }
            }
        }
    } else {
        mAccounts.clear();
    }
    for (std::size_t i = 0; i < fortnight.size(); ++i) {
        // The stored value was copied in first, so this adds to it: 1000 bytes from the file and
        // 300 counted since the last flush give 1300.
        if (SameLocalDay(dates[i], today)) fortnight[i].data += static_cast<std::int32_t>(total);
    }
    mAccounts[openId] = fortnight;
    out.insert(out.end(), fortnight.begin(), fortnight.end());
    if (!path.empty()) WriteXmlNetData(path);
    // Has to follow the addition above; bytes left in the counters would be added a second time by
    // the next flush.
    ZeroCounters();
}

bool NetDataLog::IsFileExist(const std::string& path) const {
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", nullptr);
    if (file == nullptr) return false;
    ubxFileClose(file);
    return true;
}

bool NetDataLog::ReadXmlNetData(const std::string& path) {
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", nullptr);
    if (file == nullptr) return false;
    TiXmlDocument doc;
    const bool loaded = doc.LoadFile(ubxFileGetFILE(file));
    ubxFileClose(file);
    const TiXmlElement* root = loaded ? doc.FirstChildElement() : nullptr;
    if (root == nullptr) return false;
    for (const TiXmlElement* account = root->FirstChildElement("Account"); account != nullptr;
         account = account->NextSiblingElement("Account")) {
        const char* name = account->Attribute("Name");
        if (name == nullptr) continue;
        std::vector<NetDataInfo> entries;
        for (const TiXmlElement* node = account->FirstChildElement(); node != nullptr;
             node = node->NextSiblingElement()) {
            NetDataInfo entry;
            // A node without a time belongs to no day.
            if (node->QueryIntAttribute("Time", &entry.time) != TIXML_SUCCESS) continue;
            node->QueryIntAttribute("Day", &entry.day);
            node->QueryIntAttribute("Data", &entry.data);
            entries.push_back(entry);
        }
        // emplace keeps the first entry, so a second Account element with the same name is
        // ignored.
        mAccounts.emplace(name, entries);
    }
    return true;
}

bool NetDataLog::WriteXmlNetData(const std::string& path) {
    TiXmlDocument doc;
    TiXmlElement* root = nullptr;
    // The existing document is loaded before the file is opened for writing below, because mode
    // "wb" empties it.
    if (ubxFile* in = ubxFileOpen(path.c_str(), "rb", nullptr)) {
        if (doc.LoadFile(ubxFileGetFILE(in))) root = doc.FirstChildElement();
        ubxFileClose(in);
    }
    if (root != nullptr) {
        // Removes the old accounts but keeps the root element and whatever stands before it, such
        // as the declaration.
        root->Clear();
    } else {
        doc.Clear();
        doc.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", ""));
        root = static_cast<TiXmlElement*>(doc.LinkEndChild(new TiXmlElement("NetData")));
    }
    for (const auto& account : mAccounts) {
        auto* element = new TiXmlElement("Account");
        element->SetAttribute("Name", account.first.c_str());
        for (const NetDataInfo& entry : account.second) {
            auto* node = new TiXmlElement("Node");
            node->SetAttribute("Time", entry.time);
            node->SetAttribute("Day", entry.day);
            node->SetAttribute("Data", entry.data);
            // LinkEndChild hands the node to its parent, which deletes it with the document;
            // nothing made here is deleted by hand.
            element->LinkEndChild(node);
        }
        root->LinkEndChild(element);
    }
    ubxFile* out = ubxFileOpen(path.c_str(), "wb", nullptr);
    if (out == nullptr) return false;
    const bool saved = doc.SaveFile(ubxFileGetFILE(out));
    ubxFileClose(out);
    return saved;
}

}  // namespace VeyGame
