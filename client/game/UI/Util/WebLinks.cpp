/*
 * Reads a link text from the configuration table, checks its scheme and hands it to the system
 * browser, so the page buttons share one gate.
 */
#include "WebLinks.h"

#include <cctype>
#include <cstddef>

#include "ConfigCenter.h"
#include "GameBaseConfig.h"
#include "SystemUtil.h"
#include "ubxDebug.h"

namespace VeyGame {

bool IsWebAddress(const std::string& address) {
    const std::size_t mark = address.find("://");
    if (mark == std::string::npos || mark + 3 >= address.size()) return false;
    std::string scheme;
    // The cast keeps tolower defined for bytes above 127.
    for (std::size_t i = 0; i < mark; ++i) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(address[i])));
    return scheme == "http" || scheme == "https";
}

bool OpenGameBaseAddress(int n, const char* page) {
    const GameBaseConfig* base = ConfigCenter::self != nullptr ? ConfigCenter::self->GetGameBaseConfig() : nullptr;
    if (base == nullptr) return false;
    const std::string& address = base->GetText(n);
    if (!IsWebAddress(address)) {
        ubxLog("%s: link %d of the game base table is not a web address; not opened\n", page, n);
        return false;
    }
    SystemUtil::OpenWebView(address);
    return true;
}

}  // namespace VeyGame
