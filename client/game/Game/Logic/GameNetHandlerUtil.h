#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ProtocolRecords.h"

namespace PkgCS {
struct CheckPetSkillInfo;
}

namespace VeyGame {

// Small helpers of the request hub.
class GameNetHandlerUtil {
public:
    // Zeroed values, read in place of the player's gold, diamonds and score-shop points while
    // nobody is logged in. Each call zeroes the value again.
    static std::uint32_t& GetEmptyGold();
    static PkgCS::diamonddata& GetEmptyDiamond();
    static PkgCS::storescoredata& GetEmptyStoreScore();
    // The loading overlay (text 100025) for a request command, and its withdrawal; nothing
    // without a pop-up service.
    static void ShowLoading(unsigned command, bool transparent = false);
    static void HideLoading(unsigned command);
    // The text of a translation id; empty without a translation table.
    static std::string Text(int id);
    // The general network error text (translation 100041), whatever the error.
    static std::string NetworkErrorText();
    // How many bytes of text fit into room - 1 bytes without cutting a UTF-8 character; a character
    // that the text itself ends inside of is left out as well.
    static std::size_t Utf8Fit(const std::string& text, std::size_t room);
    // Copies text into a record's fixed character array, cut on a character boundary and
    // terminated. The bytes copied.
    template <std::size_t N>
    static std::size_t PutText(char (&field)[N], const std::string& text) {
        return PutText(field, N, text);
    }
    static std::size_t PutText(char* field, std::size_t room, const std::string& text);
    // The share picture "Icon/VeyGameWebIcon.png", read whole through the update folder; empty when
    // it cannot be opened.
    static std::vector<std::uint8_t> ReadSharePicture();
    // Fills a reported pet skill's check parameters from its skill class. Registered by the timed
    // round's skill controller, which sits above the hub; unset, the report carries none.
    static void (*sSkillCheckParams)(PkgCS::CheckPetSkillInfo& info);
};

}  // namespace VeyGame
