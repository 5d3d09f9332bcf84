/*
 * Keeps the phrases in memory and mirrors them to files made of fixed 512-byte blocks. GetInstance
 * loads the files once; after that the getters answer from memory, and each setter writes its file
 * at once. The winner and loser files hold a single block, while in the common file the position
 * of a block is the phrase's index, so that file is rewritten from the whole map on each change.
 */
#include "PVPChatManager.h"

#include <cstring>

#include "HomeFolder.h"
#include "ubxFile.h"

namespace VeyGame {

PVPChatManager* PVPChatManager::s_pPVPChatManager = nullptr;

namespace {

// The text of a block: the bytes read, up to the first zero byte.
std::string BlockText(const char* block, std::size_t read) { return std::string(block, strnlen(block, read)); }

// One block of text: at most 511 bytes, zero-filled to 512.
bool WriteBlock(ubxFile* file, const std::string& text) {
    // The zero fill and the limit of 511 bytes keep the last byte zero, so a reader finds the end
    // of the text: 600 bytes are stored as their first 511.
    char block[PVPChatManager::kBlockSize] = {};
    std::memcpy(block, text.data(), text.size() < sizeof block - 1 ? text.size() : sizeof block - 1);
    return ubxFileWrite(block, 1, sizeof block, file) == sizeof block;
}

}  // namespace

PVPChatManager* PVPChatManager::GetInstance() {
    if (s_pPVPChatManager == nullptr) {
        s_pPVPChatManager = new PVPChatManager();
        s_pPVPChatManager->Load();
    }
    return s_pPVPChatManager;
}

void PVPChatManager::Release() {
    delete s_pPVPChatManager;
    s_pPVPChatManager = nullptr;
}

bool PVPChatManager::Load() {
    // Each flag tells whether its file could be opened. Without the files they stay false until a
    // setter has written one.
    mWinnerSaved = LoadWinnerText();
    mLoserSaved = LoadLoserText();
    mCommonSaved = LoadCommonText();
    mLoaded = true;
    return true;
}

std::string PVPChatManager::GetSavePathName() const {
    std::string home;
    return GetHomeFolder(home) ? home + "/Documents/" : std::string();
}

bool PVPChatManager::LoadTextFormat(const std::string& fileName, std::string& text) {
    const std::string folder = GetSavePathName();
    if (folder.empty()) return false;
    ubxFile* file = ubxFileOpen((folder + fileName).c_str(), "rb", nullptr);
    if (file == nullptr) return false;
    char block[kBlockSize] = {};
    const std::size_t read = ubxFileRead(block, 1, sizeof block, file);
    ubxFileClose(file);
    text = BlockText(block, read);
    return true;
}

bool PVPChatManager::LoadCommonText() {
    const std::string folder = GetSavePathName();
    if (folder.empty()) return false;
    ubxFile* file = ubxFileOpen((folder + "CommonText.save").c_str(), "rb", nullptr);
    if (file == nullptr) return false;
    const long size = ubxFileGetSize(file);
    char block[kBlockSize];
    // Counts a partial last block too: a size of 1300 gives indices 0, 1 and 2, the last with 276
    // bytes. The buffer is not cleared between rounds, so BlockText relies on the count read to
    // leave out remains of the previous block.
    for (std::int32_t index = 0; static_cast<long>(index) * static_cast<long>(kBlockSize) < size; ++index) {
        const std::size_t read = ubxFileRead(block, 1, sizeof block, file);
        if (read == 0) break;
        mCommonTexts[index] = BlockText(block, read);
    }
    ubxFileClose(file);
    return true;
}

bool PVPChatManager::SetTextFormat(const std::string& fileName, const std::string& text) {
    const std::string folder = GetSavePathName();
    if (folder.empty()) return false;
    ubxFile* file = ubxFileOpen((folder + fileName).c_str(), "wb", nullptr);
    if (file == nullptr) return false;
    const bool written = WriteBlock(file, text);
    ubxFileClose(file);
    return written;
}

void PVPChatManager::SetWinnerText(const std::string& text) {
    mWinnerText = text;
    if (SetTextFormat("WinnerText.save", text)) mWinnerSaved = true;
}

void PVPChatManager::SetLoserText(const std::string& text) {
    mLoserText = text;
    if (SetTextFormat("LoserText.save", text)) mLoserSaved = true;
}

bool PVPChatManager::SetCommonText(int index, const std::string& text) {
    // Negative indices are refused like large ones: their blocks would lie before the file.
    if (index < 0 || index > kMaxCommonIndex) return false;
    auto old = mCommonTexts.find(index);
    const bool hadOld = old != mCommonTexts.end();
    const std::string previous = hadOld ? old->second : std::string();
    // Stored before the file is opened because the loop below writes from the map; the old state
    // is kept so that a failed open can be undone.
    mCommonTexts[index] = text;

    const std::string folder = GetSavePathName();
    ubxFile* file = folder.empty() ? nullptr : ubxFileOpen((folder + "CommonText.save").c_str(), "wb", nullptr);
    if (file == nullptr) {
        // A phrase that was not there before is erased again, not left behind as an empty one.
        if (hadOld) {
            mCommonTexts[index] = previous;
        } else {
            mCommonTexts.erase(index);
        }
        return false;
    }
    // Every phrase at offset index x 512; the blocks between stay zero.
    std::int32_t next = 0;
    // The map iterates in ascending index order, which lets the file be written front to back
    // without seeking. With phrases 0 and 3, blocks 1 and 2 are written as zeros and phrase 3
    // lands at offset 1536. On the next load those gaps become empty phrases, which GetCommonText
    // reports just like missing ones.
    for (const auto& phrase : mCommonTexts) {
        for (; next < phrase.first; ++next) WriteBlock(file, std::string());
        WriteBlock(file, phrase.second);
        next = phrase.first + 1;
    }
    ubxFileClose(file);
    mCommonSaved = true;
    return true;
}

std::string PVPChatManager::GetCommonText(int index) const {
    auto found = mCommonTexts.find(index);
    return found != mCommonTexts.end() ? found->second : std::string();
}

}  // namespace VeyGame
