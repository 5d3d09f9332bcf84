#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VeyGame {

// The local history of the short messages exchanged with nearby players: one conversation per
// other player, the three newest messages each, at most 50 conversations, including the player's
// own messages (the server does not send those back). Kept in a digest-protected file per account
// and saved at most every 6 seconds.
class HistroyMessageBox {
public:
    static constexpr std::size_t kMaxMessages = 3;
    static constexpr std::size_t kMaxSessions = 50;
    static constexpr std::int64_t kSaveInterval = 6;
    static constexpr std::uint32_t MESSAGEBOX_MSG_VER = 1;

    struct HistroyMsg {
        std::uint64_t id = 0;
        // Sender open id, sender nickname, message text.
        std::string text1;
        std::string text2;
        std::string text3;
        // Server seconds.
        std::uint64_t time = 0;
    };

    struct SessionHistroyMsgs {
        std::string key;
        // Newest first.
        std::vector<HistroyMsg> messages;
        // The earliest time of any message ever added.
        std::uint64_t time = 0;
    };

    // The board of the platform log-in's account, loaded from its file.
    HistroyMessageBox();
    // The board of an account, loaded from its file (an empty id has no file).
    explicit HistroyMessageBox(const std::string& openId);
    ~HistroyMessageBox();
    HistroyMessageBox(const HistroyMessageBox&) = delete;
    HistroyMessageBox& operator=(const HistroyMessageBox&) = delete;

    // Home + "/Library/Caches/Msg/" + the open id made safe + ".msg"; the folders are made. Empty
    // (nothing read or written) without a home folder or an open id.
    void GenerateFilename(const std::string& openId);
    const std::string& GetFilePath() const { return mFilePath; }

    // Empties the board, then reads the file: the current form when its digest holds, else the
    // old unprotected form when the file's first word is exactly 0.
    void LoadHistroyMsg();
    // Writes the digest and the current form; false without a path or when it cannot be written.
    bool SaveHistroyMsg();
    void AddHistroyMsg(std::uint64_t id, const std::string& key, const std::string& text1, const std::string& text2,
                       const std::string& text3, std::uint64_t time);
    // The player's own message, before it goes to the server.
    void PrepareAddSelfMsg(const std::string& text1, const std::string& text2, const std::string& text3);
    // The server took the waiting own message: it joins the conversation.
    void AddSelfWaittingMsg(std::uint64_t id, const std::string& key, std::uint64_t time);
    void DiscardWaittingMsg(const std::string& key);
    // The conversation's messages (newest first), null when there is none.
    const std::vector<HistroyMsg>* GetHistroyMsg(const std::string& key) const;
    // Deletes the file and every conversation.
    void DeleteAllMsg();
    void RemoveAll();
    std::size_t GetSessionCount() const { return mSessions.size(); }
    const SessionHistroyMsgs* GetSession(const std::string& key) const;
    bool IsWaiting() const { return mWaiting; }

    // Forgets when the program last saved (tests start each board at 0).
    static void ResetSaveClock();

private:
    // Saves when 6 s have passed since the program's last save by this rule.
    void PoliticSave();
    // Conversations of a body; stops at the first value that does not fit the bytes left.
    void ReadHistroyMsgBody(const std::uint8_t* bytes, std::size_t size);
    void LoadZeroVerMsg();

    std::map<std::string, std::unique_ptr<SessionHistroyMsgs>> mSessions;
    std::uint64_t mWaitingId = 0;
    std::string mWaitingTexts[3];
    std::uint64_t mWaitingTime = 0;
    bool mWaiting = false;
    std::string mFilePath;
};

}  // namespace VeyGame
