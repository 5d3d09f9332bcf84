#pragma once

#include <string>

namespace VeyGame {

// Whether address is an http or https address (the scheme in any letter case) with something after
// "://". Only such addresses leave the game for the system browser: the table texts behind the
// pages' link buttons come with resource updates, and another scheme could start any app.
bool IsWebAddress(const std::string& address);

// Opens text n of the game base table in the system browser when it is a web address; any other
// text is logged, naming the page that asked, and dropped. True when it went to the browser.
bool OpenGameBaseAddress(int n, const char* page);

}  // namespace VeyGame
