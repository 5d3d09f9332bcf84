/*
 * Keeps the conversations in memory, ordered by key, and mirrors them in one binary file per
 * account. Construction works out the path and then loads; a later add trims the board and may
 * save it, throttled by a clock that the program's boards share. The Put helpers and Reader are
 * two halves of one format, little-endian numbers and length-prefixed texts, so a field added or
 * moved in SaveHistroyMsg must change the same way in ReadHistroyMsgBody. An empty path switches
 * the file work off while the board in memory goes on working.
 */
#include "HistroyMessageBox.h"

#include <cstdio>
#include <utility>

#include "Core/StringStream.h"
#include "FileHandler.h"
#include "HomeFolder.h"
#include "JqPlatform.h"
#include "Player.h"
#include "SafeFileName.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace VeyGame {

namespace {

// When the program last saved a board (device seconds); 0 before the first save.
std::int64_t sLastSave = 0;

// The smallest a conversation and a message can be in the file: their fixed fields.
constexpr std::size_t kMinSessionBytes = 4 + 8 + 4;
// 8 + 12 + 8 = 28 bytes: the id, three text lengths without text, and the time. With 56 bytes
// left, a message count above 2 is refused before the first message is read.
constexpr std::size_t kMinMessageBytes = 8 + 3 * 4 + 8;

// Without a platform object the id is empty, which leaves the board without a file path.
std::string PlatformOpenId() {
    JqPlatform* platform = JqPlatform::GetInstance();
    if (platform == nullptr) return std::string();
    LoginRet record;
    platform->JqGetLoginRecord(record);
    return record.open_id;
}

// Shifts make the bytes independent of the machine's own order: 513 goes out as 1, 2, 0, 0.
void PutU32(Talum::StringStream& out, std::uint32_t value) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    out.Write(bytes, sizeof bytes);
}

// Low half first, the order in which Reader::U64 puts the halves back together.
void PutU64(Talum::StringStream& out, std::uint64_t value) {
    PutU32(out, static_cast<std::uint32_t>(value));
    PutU32(out, static_cast<std::uint32_t>(value >> 32));
}

// The length counts bytes and no NUL follows; an empty text is just a length of 0.
void PutText(Talum::StringStream& out, const std::string& text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    if (!text.empty()) out.Write(text.data(), text.size());
}

// Little-endian reads from a byte range; each refuses what the bytes left cannot hold.
class Reader {
public:
    Reader(const std::uint8_t* bytes, std::size_t size) : mBytes(bytes), mSize(size) {}
    std::size_t Left() const { return mSize - mPos; }
    bool U32(std::uint32_t& value) {
        if (Left() < 4) return false;
        value = 0;
        // Runs from the highest byte down: 1, 2, 0, 0 gives 0, 0, 2 and then 2 * 256 + 1 = 513.
        for (int i = 3; i >= 0; --i) value = (value << 8) | mBytes[mPos + static_cast<std::size_t>(i)];
        mPos += 4;
        return true;
    }
    bool U64(std::uint64_t& value) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        // Checking for 8 bytes first keeps a refused read from using up the low half.
        if (Left() < 8 || !U32(low) || !U32(high)) return false;
        value = (static_cast<std::uint64_t>(high) << 32) | low;
        return true;
    }
    bool Text(std::string& text) {
        std::uint32_t length = 0;
        // Compares with the bytes left instead of adding to mPos, a sum that could wrap where
        // size_t has 32 bits.
        if (!U32(length) || length > Left()) return false;
        text.assign(reinterpret_cast<const char*>(mBytes + mPos), length);
        mPos += length;
        return true;
    }

private:
    const std::uint8_t* mBytes;
    std::size_t mSize;
    std::size_t mPos = 0;
};

}  // namespace

HistroyMessageBox::HistroyMessageBox() : HistroyMessageBox(PlatformOpenId()) {}

HistroyMessageBox::HistroyMessageBox(const std::string& openId) {
    GenerateFilename(openId);
    LoadHistroyMsg();
}

HistroyMessageBox::~HistroyMessageBox() { RemoveAll(); }

void HistroyMessageBox::ResetSaveClock() { sLastSave = 0; }

// The path is cleared first, so an early return leaves no file rather than the previous account's.
void HistroyMessageBox::GenerateFilename(const std::string& openId) {
    mFilePath.clear();
    const std::string name = SafeFileName(openId);
    std::string home;
    if (name.empty() || !GetHomeFolder(home)) return;
    const std::string folder = home + "/Library/Caches/Msg/";
    if (ubxCreateDirectories(folder.c_str()) != 0) {
        ubxDebug("HistroyMessageBox: cannot make %s\n", folder.c_str());
    }
    mFilePath = folder + name + ".msg";
}

void HistroyMessageBox::LoadHistroyMsg() {
    RemoveAll();
    if (mFilePath.empty()) return;
    Talum::StringStream content(0);
    // The body starts after the version word that SaveHistroyMsg writes in front. A failed load or
    // fewer than 4 bytes leads to the old form instead.
    if (FileHandler::Load(mFilePath, content) && content.GetSize() >= 4) {
        ReadHistroyMsgBody(content.GetBuffer() + 4, content.GetSize() - 4);
        return;
    }
    LoadZeroVerMsg();
}

void HistroyMessageBox::LoadZeroVerMsg() {
    ubxFile* file = ubxFileOpen(mFilePath.c_str(), "rb", nullptr);
    if (file == nullptr) return;
    const long size = ubxFileGetSize(file);
    std::vector<std::uint8_t> bytes;
    // Tested as a signed value, so a negative size cannot turn into a huge resize.
    if (size >= 5) {
        bytes.resize(static_cast<std::size_t>(size));
        if (ubxFileRead(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
    }
    ubxFileClose(file);
    // Only the old unprotected form starts with a version word of 0.
    if (bytes.size() < 5 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 0 || bytes[3] != 0) return;
    ReadHistroyMsgBody(bytes.data() + 4, bytes.size() - 4);
}

void HistroyMessageBox::ReadHistroyMsgBody(const std::uint8_t* bytes, std::size_t size) {
    Reader in(bytes, size);
    std::uint32_t count = 0;
    if (!in.U32(count)) return;
    for (std::uint32_t c = 0; c < count; ++c) {
        auto session = std::make_unique<SessionHistroyMsgs>();
        std::uint32_t messages = 0;
        // The order matters: the message count is compared with the bytes left after the count
        // itself has been read.
        bool ok = in.Left() >= kMinSessionBytes && in.Text(session->key) && in.U64(session->time) && in.U32(messages) &&
                  messages <= in.Left() / kMinMessageBytes;
        for (std::uint32_t m = 0; ok && m < messages; ++m) {
            HistroyMsg msg;
            ok = in.U64(msg.id) && in.Text(msg.text1) && in.Text(msg.text2) && in.Text(msg.text3) && in.U64(msg.time);
            if (ok) session->messages.push_back(std::move(msg));
        }
        // A conversation that breaks off is dropped whole; those read before it stay on the board.
        if (!ok) {
            ubxDebug("HistroyMessageBox: %s breaks off in conversation %u; %u kept\n", mFilePath.c_str(), c,
                     static_cast<unsigned>(mSessions.size()));
            return;
        }
        const std::string key = session->key;
        // If a key comes twice in the file, emplace keeps the first conversation.
        mSessions.emplace(key, std::move(session));
    }
}

bool HistroyMessageBox::SaveHistroyMsg() {
    if (mFilePath.empty()) return false;
    Talum::StringStream content(20480);
    PutU32(content, MESSAGEBOX_MSG_VER);
    PutU32(content, static_cast<std::uint32_t>(mSessions.size()));
    for (const auto& entry : mSessions) {
        const SessionHistroyMsgs& session = *entry.second;
        PutText(content, session.key);
        PutU64(content, session.time);
        PutU32(content, static_cast<std::uint32_t>(session.messages.size()));
        for (const HistroyMsg& msg : session.messages) {
            PutU64(content, msg.id);
            PutText(content, msg.text1);
            PutText(content, msg.text2);
            PutText(content, msg.text3);
            PutU64(content, msg.time);
        }
    }
    return FileHandler::Save(mFilePath, content);
}

void HistroyMessageBox::AddHistroyMsg(std::uint64_t id, const std::string& key, const std::string& text1,
                                      const std::string& text2, const std::string& text3, std::uint64_t time) {
    auto found = mSessions.find(key);
    if (found == mSessions.end()) {
        auto session = std::make_unique<SessionHistroyMsgs>();
        session->key = key;
        session->time = time;
        found = mSessions.emplace(key, std::move(session)).first;
    } else {
        for (const HistroyMsg& msg : found->second->messages) {
            // A known id ends the add before sorting and saving, so fetching the same mail again
            // changes nothing in its conversation.
            if (msg.id == id) return;
        }
    }
    SessionHistroyMsgs& session = *found->second;
    // Lowered even when the message itself is cut below, because the choice of the conversation to
    // drop depends on it.
    if (time < session.time) session.time = time;
    HistroyMsg msg;
    msg.id = id;
    msg.text1 = text1;
    msg.text2 = text2;
    msg.text3 = text3;
    msg.time = time;
    session.messages.push_back(std::move(msg));
    // Newest first; neighbours swap only when the earlier one is older, so equal times keep their
    // order.
    std::vector<HistroyMsg>& list = session.messages;
    for (std::size_t pass = 0; pass + 1 < list.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < list.size() - pass; ++i) {
            if (list[i].time < list[i + 1].time) std::swap(list[i], list[i + 1]);
        }
    }
    // Times 50, 40, 30 with a new 45 sort to 50, 45, 40, 30, and the 30 is cut.
    if (list.size() > kMaxMessages) list.resize(kMaxMessages);

    if (mSessions.size() > kMaxSessions) {
        // Goes by each conversation's earliest message, not its latest, so the one just added can
        // be the one dropped. After the erase, session and list may refer to freed memory and must
        // not be used.
        auto oldest = mSessions.begin();
        for (auto it = mSessions.begin(); it != mSessions.end(); ++it) {
            if (it->second->time < oldest->second->time) oldest = it;
        }
        mSessions.erase(oldest);
    }
    PoliticSave();
}

void HistroyMessageBox::PoliticSave() {
    const std::int64_t now = Player::GetDeviceTime();
    // After a save at 100, adds at 101 to 105 stay in memory and one at 106 writes the whole
    // board.
    if (now - sLastSave < kSaveInterval) return;
    SaveHistroyMsg();
    // Set whether or not the write worked, so a failing disk is not tried again on each add. A
    // direct call of SaveHistroyMsg leaves this clock alone.
    sLastSave = now;
}

// There is one waiting slot: a second call before the server's answer replaces the first message.
void HistroyMessageBox::PrepareAddSelfMsg(const std::string& text1, const std::string& text2,
                                          const std::string& text3) {
    mWaitingTexts[0] = text1;
    mWaitingTexts[1] = text2;
    mWaitingTexts[2] = text3;
    mWaiting = true;
}

void HistroyMessageBox::AddSelfWaittingMsg(std::uint64_t id, const std::string& key, std::uint64_t time) {
    if (!mWaiting) return;
    // Cleared before the add, so a repeated answer cannot add the message twice.
    mWaiting = false;
    mWaitingId = id;
    mWaitingTime = time;
    AddHistroyMsg(id, key, mWaitingTexts[0], mWaitingTexts[1], mWaitingTexts[2], time);
}

void HistroyMessageBox::DiscardWaittingMsg(const std::string& key) {
    (void)key;
    mWaiting = false;
}

// The pointer holds until the conversation is dropped, reloaded or cleared; a later add changes
// the list behind it.
const std::vector<HistroyMessageBox::HistroyMsg>* HistroyMessageBox::GetHistroyMsg(const std::string& key) const {
    auto found = mSessions.find(key);
    return found != mSessions.end() ? &found->second->messages : nullptr;
}

const HistroyMessageBox::SessionHistroyMsgs* HistroyMessageBox::GetSession(const std::string& key) const {
    auto found = mSessions.find(key);
    return found != mSessions.end() ? found->second.get() : nullptr;
}

void HistroyMessageBox::DeleteAllMsg() {
    if (!mFilePath.empty()) std::remove(mFilePath.c_str());
    RemoveAll();
}

// Leaves the path and the waiting message as they are, so a reload keeps both.
void HistroyMessageBox::RemoveAll() { mSessions.clear(); }

}  // namespace VeyGame
