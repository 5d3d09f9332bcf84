#include "GameNetHandlerUtil.h"

#include <cstring>

#include "ConfigCenter.h"
#include "Prompts.h"
#include "TextId.h"
#include "TranslationConfig.h"
#include "ZoFile.h"
#include "ubxFile.h"

namespace VeyGame {

// Null until someone registers a function, so test it before calling.
void (*GameNetHandlerUtil::sSkillCheckParams)(PkgCS::CheckPetSkillInfo& info) = nullptr;

namespace {}  // namespace

// Every caller gets the same static object. A reference kept from an earlier call is zeroed by the
// next one, so read it at once and store nothing in it.
std::uint32_t& GameNetHandlerUtil::GetEmptyGold() {
    static std::uint32_t sEmptyGold = 0;
    // A reader may have written through the reference: hand it out zeroed each time.
    sEmptyGold = 0;
    return sEmptyGold;
}

PkgCS::diamonddata& GameNetHandlerUtil::GetEmptyDiamond() {
    static PkgCS::diamonddata sEmptyDiamond{};
    sEmptyDiamond = PkgCS::diamonddata{};
    return sEmptyDiamond;
}

PkgCS::storescoredata& GameNetHandlerUtil::GetEmptyStoreScore() {
    static PkgCS::storescoredata sEmptyStoreScore{};
    sEmptyStoreScore = PkgCS::storescoredata{};
    return sEmptyStoreScore;
}

std::string GameNetHandlerUtil::Text(int id) {
    const TranslationConfig* texts =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetTranslationConfig() : nullptr;
    return texts != nullptr ? texts->GetTranslation(id) : std::string();
}

std::string GameNetHandlerUtil::NetworkErrorText() { return Text(kTextNetworkError); }

// First cuts to room - 1 bytes, then checks that the last character is whole. With the bytes 61 C3
// A9 and room 3, the cut at 2 falls on A9, so it steps back to 1 and only the letter stays.
std::size_t GameNetHandlerUtil::Utf8Fit(const std::string& text, std::size_t room) {
    if (room == 0) return 0;
    std::size_t fit = text.size() < room - 1 ? text.size() : room - 1;
    // Step back over continuation bytes to the start of the character that does not fit.
    if (fit < text.size()) {
        while (fit > 0 && (static_cast<unsigned char>(text[fit]) & 0xC0) == 0x80) --fit;
    }
    // A text that arrived already cut (a server field filled to its last byte) may end inside a
    // character: that part is dropped too.
    std::size_t start = fit;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    // No lead byte was found: the kept part is empty or holds nothing but continuation bytes, and
    // its length is returned as it is.
    if (start == 0) return fit;
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Compares the bytes present from the lead byte on with those it calls for. For 61 C3 with
    // ample room, C3 needs 2 and has 1, so the result is 1.
    return fit - (start - 1) < need ? start - 1 : fit;
}

// Returns 0 without writing when there is no field or no room. Otherwise the NUL always has a
// place, since Utf8Fit returns at most room - 1.
std::size_t GameNetHandlerUtil::PutText(char* field, std::size_t room, const std::string& text) {
    if (field == nullptr || room == 0) return 0;
    const std::size_t fit = Utf8Fit(text, room);
    std::memcpy(field, text.data(), fit);
    field[fit] = '\0';
    return fit;
}

void GameNetHandlerUtil::ShowLoading(unsigned command, bool transparent) {
    if (Prompts* prompts = Prompts::Get()) prompts->ShowNetworkLoad(Text(kTextLoading), command, transparent);
}

void GameNetHandlerUtil::HideLoading(unsigned command) {
    if (Prompts* prompts = Prompts::Get()) prompts->HideNetworkLoad(command);
}

std::vector<std::uint8_t> GameNetHandlerUtil::ReadSharePicture() {
    std::vector<std::uint8_t> picture;
    ZoFile file;
    if (file.Open("Icon/VeyGameWebIcon.png", ZoFile::kRead | ZoFile::kBinary, ubxUpgradePrefix)) {
        picture.resize(file.Size());
        // The second resize trims the buffer to the bytes really read, so a short read leaves no
        // zeros at the end.
        picture.resize(file.Read(picture.data(), picture.size()));
        file.Close();
    }
    return picture;
}

}  // namespace VeyGame
