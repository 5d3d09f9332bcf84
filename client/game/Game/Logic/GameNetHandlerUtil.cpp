#include "GameNetHandlerUtil.h"

#include <cstring>

#include "ConfigCenter.h"
#include "PopupGUI.h"
#include "TranslationConfig.h"

namespace VeyGame {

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

std::size_t GameNetHandlerUtil::Utf8Fit(const std::string& text, std::size_t room) {
    if (room == 0) return 0;
    std::size_t fit = text.size() < room - 1 ? text.size() : room - 1;
    if (fit == text.size()) return fit;
    // Step back over continuation bytes to the start of the character that does not fit.
    while (fit > 0 && (static_cast<unsigned char>(text[fit]) & 0xC0) == 0x80) --fit;
    return fit;
}

std::size_t GameNetHandlerUtil::PutText(char* field, std::size_t room, const std::string& text) {
    if (field == nullptr || room == 0) return 0;
    const std::size_t fit = Utf8Fit(text, room);
    std::memcpy(field, text.data(), fit);
    field[fit] = '\0';
    return fit;
}

void GameNetHandlerUtil::ShowLoading(unsigned command, bool transparent) {
    constexpr int kTextLoading = 100025;
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowNetworkLoad(Text(kTextLoading), command, transparent);
}

void GameNetHandlerUtil::HideLoading(unsigned command) {
    if (PopupGUI::self != nullptr) PopupGUI::self->HideNetworkLoad(command);
}

}  // namespace VeyGame
