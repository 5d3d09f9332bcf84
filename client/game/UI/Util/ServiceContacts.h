#pragma once

#include <string>

class ZoGUILabel;
class ZoGUILabelCondition;

namespace VeyGame {

// The game service's contacts on the feedback panels, from the game base table.

// Texts of the game base table: the addresses of the five contact links (web site, forum, terms,
// customer service, privacy) from kBaseTextFirstLink on, the service phone, and the account line
// for chat-app players and for the others. Text 1 is the about page's link.
constexpr int kBaseTextFirstLink = 2;
constexpr int kBaseTextPhone = 7;
constexpr int kBaseTextChatAccount = 8;
constexpr int kBaseTextOtherAccount = 9;

// Whether address is an http or https address (the scheme in any letter case) with something after
// "://". Only such addresses leave the game for the system browser: the table texts behind the
// pages' link buttons come with resource updates, and another scheme could start any app.
bool IsWebAddress(const std::string& address);

// Opens text n of the game base table in the system browser when it is a web address; any other
// text is logged, naming the page that asked, and dropped. True when it went to the browser.
bool OpenGameBaseAddress(int n, const char* page);

// Fills the contact lines from the game base table: the phone text; a player logged in through the
// chat app sees caption 0 and the chat service's account, anyone else gets caption 1 and the other
// text, both hidden, as only chat-app players can reach that account. Null controls are skipped;
// nothing without the table.
void FillServiceContacts(ZoGUILabel* phone, ZoGUILabelCondition* caption, ZoGUILabel* account);

}  // namespace VeyGame
