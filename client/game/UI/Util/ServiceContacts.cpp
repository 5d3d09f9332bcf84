/*
 * Feeds the contact lines and link buttons of the feedback panels from the game base table, which
 * is looked up anew on each call; while it is absent nothing is filled or opened. A link text has
 * to pass the scheme check before it goes out to the browser.
 */
#include "ServiceContacts.h"

#include <cctype>
#include <cstddef>
#include <cstdint>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "GameBaseConfig.h"
#include "SystemUtil.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The platform bridge's log-in kind of the chat app.
constexpr std::int32_t kPlatformChat = 1;

// May return null, so both callers test the result before reading a text.
const GameBaseConfig* BaseTable() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetGameBaseConfig() : nullptr;
}

}  // namespace

bool IsWebAddress(const std::string& address) {
    const std::size_t mark = address.find("://");
    if (mark == std::string::npos || mark + 3 >= address.size()) return false;
    std::string scheme;
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes.
    for (std::size_t i = 0; i < mark; ++i)
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(address[i])));
    return scheme == "http" || scheme == "https";
}

bool OpenGameBaseAddress(int n, const char* page) {
    const GameBaseConfig* base = BaseTable();
    if (base == nullptr) return false;
    const std::string& address = base->GetText(n);
    if (!IsWebAddress(address)) {
        // page is printed with %s, so callers must pass a real string, not null.
        ubxLog("%s: link %d of the game base table is not a web address; not opened\n", page, n);
        return false;
    }
    SystemUtil::OpenWebView(address);
    return true;
}

void FillServiceContacts(ZoGUILabel* phone, ZoGUILabelCondition* caption, ZoGUILabel* account) {
    const GameBaseConfig* base = BaseTable();
    if (base == nullptr) return;
    SetLabelText(phone, base->GetText(kBaseTextPhone));
    const bool chat = CvPlatformUtil::GetIns()->GetLoginPlatform() == kPlatformChat;
    if (caption != nullptr) caption->SetIndex(chat ? 0 : 1);
    SetLabelText(account, base->GetText(chat ? kBaseTextChatAccount : kBaseTextOtherAccount));
    ShowControlIf(caption, chat);
    ShowControlIf(account, chat);
}

}  // namespace VeyGame
