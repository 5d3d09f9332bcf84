#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace VeyGame {

// The player's ready-made PvP phrases: a winner phrase, a loser phrase and numbered common
// phrases, each kind in its own file of 512-byte blocks under the home folder's "Documents".
// Independent of the signed-in player: made on first use, it lives for the rest of the run.
class PVPChatManager {
public:
    static constexpr std::size_t kBlockSize = 512;
    static constexpr int kMaxCommonIndex = 100;

    // The store, made (and its files read) on first use.
    static PVPChatManager* GetInstance();
    // Deletes the store; the next GetInstance reads the files again (tests, end of the run).
    static void Release();

    // Reads the three files; always true.
    bool Load();
    // Reads the first block of a file into text (up to its first zero byte, never past the bytes
    // read); false, text unchanged, when the file cannot be opened.
    bool LoadTextFormat(const std::string& fileName, std::string& text);
    bool LoadWinnerText() { return LoadTextFormat("WinnerText.save", mWinnerText); }
    bool LoadLoserText() { return LoadTextFormat("LoserText.save", mLoserText); }
    // Block i of the common file becomes phrase i.
    bool LoadCommonText();
    // Writes one block of the text (cut to 511 bytes, zero-filled), replacing the file.
    bool SetTextFormat(const std::string& fileName, const std::string& text);
    // The phrase changes even when its file cannot be written.
    void SetWinnerText(const std::string& text);
    void SetLoserText(const std::string& text);
    // Stores phrase index (0 to 100) and rewrites the common file; false, phrase unchanged, for
    // another index or when the file cannot be written.
    bool SetCommonText(int index, const std::string& text);
    const std::string& GetWinnerText() const { return mWinnerText; }
    const std::string& GetLoserText() const { return mLoserText; }
    // Empty when there is none.
    std::string GetCommonText(int index) const;
    // Home + "/Documents/"; empty without a home folder (nothing is then read or written).
    std::string GetSavePathName() const;

    bool IsLoaded() const { return mLoaded; }
    bool IsWinnerTextSaved() const { return mWinnerSaved; }
    bool IsLoserTextSaved() const { return mLoserSaved; }
    bool IsCommonTextSaved() const { return mCommonSaved; }

private:
    PVPChatManager() = default;

    static PVPChatManager* s_pPVPChatManager;

    std::string mWinnerText;
    std::string mLoserText;
    std::map<std::int32_t, std::string> mCommonTexts;
    bool mLoaded = false;
    bool mWinnerSaved = false;
    bool mLoserSaved = false;
    bool mCommonSaved = false;
};

}  // namespace VeyGame
