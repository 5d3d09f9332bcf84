/*
 * Fills the shell's settings from environment variables first and command-line options second, so
 * an option replaces what a variable set for the same field. Values with a form of their own
 * (touches, typed text, levels, seeds, servers) go through small parsers that check the whole text
 * before storing anything, and on failure return false with the expected form in *error when one
 * is given. Touches and typing are appended, so a repeated option builds a list, and a touch looks
 * back through that list for its previous point. Settings stored before a failure stay as they
 * are.
 */
#include "ShellSettings.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "ScreenGeometry.h"

namespace {

// Reads a whole decimal number of 0 to 4294967295. On failure *value is left untouched, so a
// caller's default survives.
bool ParseUnsigned(const char* text, uint32_t* value) {
    if (!text || !*text) return false;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text, &end, 10);
    // strtoull stops at the first character it cannot use, so "12x" is caught by *end. It also
    // accepts a minus sign and wraps the value around, hence the test of the first character. A
    // number too long for 64 bits comes back as the largest one and fails the range test.
    if (*end != '\0' || parsed > 0xFFFFFFFFull || text[0] == '-') return false;
    *value = uint32_t(parsed);
    return true;
}

}  // namespace

// Only the last four characters count: "10.2.0417" gives "0417", which atoi reads as decimal 417.
// Text that does not start with a number there gives 0.
int32_t BuildNumberOf(const std::string& buildText) {
    const std::string tail = buildText.size() > 4 ? buildText.substr(buildText.size() - 4) : buildText;
    return int32_t(std::atoi(tail.c_str()));
}

// Touches must be added in the order they happen: the previous point is taken from the list as it
// stands now, not by comparing frames.
bool ShellSettings::AddTouch(const std::string& text, std::string* error) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ':')) parts.push_back(part);
    static const std::map<std::string, ShellTouchPhase> kPhases = {{"began", kTouchBegan},
                                                                   {"moved", kTouchMoved},
                                                                   {"stationary", kTouchStationary},
                                                                   {"ended", kTouchEnded},
                                                                   {"cancelled", kTouchCancelled}};
    uint32_t frame = 0;
    uint32_t id = 0;
    // The size is tested before each index into parts, because this runs ahead of the check that
    // refuses a wrong number of fields.
    auto phase = parts.size() == 5 ? kPhases.find(parts[1]) : kPhases.end();
    char* endX = nullptr;
    char* endY = nullptr;
    const float x = parts.size() == 5 ? std::strtof(parts[3].c_str(), &endX) : 0.0f;
    const float y = parts.size() == 5 ? std::strtof(parts[4].c_str(), &endY) : 0.0f;
    // The order of these tests matters: with other than five parts endX and endY are still null,
    // and the first test keeps them from being read. The empty tests are needed too, since strtof
    // on "" leaves the end pointer at the terminator, which looks like a complete number.
    if (parts.size() != 5 || !ParseUnsigned(parts[0].c_str(), &frame) || phase == kPhases.end() ||
        !ParseUnsigned(parts[2].c_str(), &id) || parts[3].empty() || *endX != '\0' || parts[4].empty() ||
        *endY != '\0') {
        if (error) *error = "bad touch \"" + text + "\" (FRAME:PHASE:ID:X:Y)";
        return false;
    }
    float prevX = x;
    float prevY = y;
    // Searching from the back finds the latest touch of the same finger. After
    // "10:began:0:100:200", "11:moved:0:120:200" gets the previous point (100, 200). A finger with
    // no earlier touch keeps its own point.
    for (auto it = touches.rbegin(); it != touches.rend(); ++it) {
        if (it->touch.id == id) {
            prevX = it->touch.x;
            prevY = it->touch.y;
            break;
        }
    }
    // A finger going down starts a new stroke, so where the same id was last seen must not count
    // as movement.
    if (phase->second == kTouchBegan) {
        prevX = x;
        prevY = y;
    }
    touches.push_back({frame, {phase->second, id, x, y, prevX, prevY}});
    return true;
}

bool ShellSettings::AddTyping(const std::string& text, std::string* error) {
    const size_t colon = text.find(':');
    uint32_t frame = 0;
    bool good = colon != std::string::npos && ParseUnsigned(text.substr(0, colon).c_str(), &frame);
    std::string typed;
    // Without a colon, colon + 1 wraps around to 0; good is false then, so the loop does not run.
    for (size_t i = colon + 1; good && i < text.size(); ++i) {
        if (text[i] != '\\') {
            typed += text[i];
            continue;
        }
        // Takes the character after the backslash and steps over it. A backslash at the very end
        // yields '\0', which falls to default and makes the text bad.
        const char escaped = i + 1 < text.size() ? text[++i] : '\0';
        switch (escaped) {
            case 'n':
                typed += '\n';
                break;
            case 'b':
                typed += '\b';
                break;
            case '\\':
                typed += '\\';
                break;
            default:
                good = false;
                break;
        }
    }
    if (!good) {
        if (error) *error = "bad typing \"" + text + "\" (FRAME:TEXT, with \\n, \\b and \\\\)";
        return false;
    }
    typing.push_back({frame, typed});
    return true;
}

// The stage runs from 1 to 2147483647 so that it fits the signed field, while the seed may be
// negative: "12:-5" is stage 12 with seed -5. Both fields change together or not at all.
bool ShellSettings::SetLevel(const std::string& text, std::string* error) {
    const size_t colon = text.find(':');
    uint32_t stage = 0;
    bool good = colon != std::string::npos && ParseUnsigned(text.substr(0, colon).c_str(), &stage) && stage > 0 &&
                stage <= 0x7FFFFFFFu;
    long long seed = 0;
    if (good) {
        const std::string seedText = text.substr(colon + 1);
        char* end = nullptr;
        seed = seedText.empty() ? 0 : std::strtoll(seedText.c_str(), &end, 10);
        // The empty test comes first because end stays null for an empty seed. strtoll clamps a
        // number too large for it, and the clamped value still lies outside the 32-bit range and
        // is refused.
        good = !seedText.empty() && *end == '\0' && seed >= INT32_MIN && seed <= INT32_MAX;
    }
    if (!good) {
        if (error) *error = "bad level \"" + text + "\" (STAGE:SEED)";
        return false;
    }
    levelStage = int32_t(stage);
    levelSeed = int32_t(seed);
    return true;
}

bool ShellSettings::SetSeed(const std::string& text, std::string* error) {
    uint32_t pattern = 0;
    if (!ParseUnsigned(text.c_str(), &pattern)) {
        if (error) *error = "bad seed \"" + text + "\" (0 to 4294967295)";
        return false;
    }
    // Keeps the 32 bits and reads them as signed: 4294967295 is stored as -1.
    seed = int32_t(pattern);
    return true;
}

namespace {

// "HOST:PORT" with a port of 1 to 65535.
bool IsHostAndPort(const std::string& text) {
    // The last colon separates the port, so the host part may contain colons. It must have 1 to
    // 255 characters.
    const size_t colon = text.rfind(':');
    uint32_t port = 0;
    return colon != std::string::npos && colon > 0 && colon < 256 &&
           ParseUnsigned(text.substr(colon + 1).c_str(), &port) && port >= 1 && port <= 65535;
}

}  // namespace

bool ShellSettings::SetServer(const std::string& text, std::string* error) {
    if (!IsHostAndPort(text)) {
        if (error) *error = "bad server \"" + text + "\" (HOST:PORT)";
        return false;
    }
    gameServer = text;
    return true;
}

bool ShellSettings::SetUpdateServer(const std::string& text, std::string* error) {
    if (!IsHostAndPort(text)) {
        if (error) *error = "bad update server \"" + text + "\" (HOST:PORT)";
        return false;
    }
    updateServer = text;
    return true;
}

// The scheme and the host are stored apart, the port staying with the host. The scheme must be
// lower case as written here.
bool ShellSettings::SetPayServer(const std::string& text, std::string* error) {
    const size_t mark = text.find("://");
    const std::string scheme = mark == std::string::npos ? std::string() : text.substr(0, mark);
    const std::string host = mark == std::string::npos ? std::string() : text.substr(mark + 3);
    // Only a host and port: the SDK appends its own paths, and nothing may slip a user or path in.
    bool good = (scheme == "http" || scheme == "https") && !host.empty() && host.size() < 256 &&
                host.find_first_of("/?#@ \t\r\n") == std::string::npos && host[0] != ':';
    const size_t colon = host.rfind(':');
    uint32_t port = 0;
    // The port is checked only when there is a colon; a host without one is stored as it is.
    if (good && colon != std::string::npos) {
        good = ParseUnsigned(host.substr(colon + 1).c_str(), &port) && port >= 1 && port <= 65535;
    }
    if (!good) {
        if (error) *error = "bad payment server \"" + text + "\" (http://HOST:PORT or https://HOST:PORT)";
        return false;
    }
    payScheme = scheme;
    payHost = host;
    return true;
}

bool ShellSettings::Parse(int argc, char** argv, std::string* error) {
    // The local pointer hides the field of the same name, hence this->.
    if (const char* device = std::getenv("VEYGAME_DEVICE")) this->device = device;
    // A value that does not parse is passed over without an error, and pushAccessId keeps what it
    // had.
    if (const char* id = std::getenv("VEYGAME_PUSH_ACCESS_ID")) ParseUnsigned(id, &pushAccessId);
    if (const char* key = std::getenv("VEYGAME_PUSH_APP_KEY")) pushAppKey = key;
    if (const char* key = std::getenv("VEYGAME_STAT_APP_KEY")) statAppKey = key;
    if (const char* server = std::getenv("VEYGAME_GAME_SERVER")) gameServerLabel = server;
    if (const char* server = std::getenv("VEYGAME_SERVER")) {
        // An empty variable counts as unset, whereas a malformed one ends the parse.
        if (*server != '\0' && !SetServer(server, error)) return false;
    }
    if (const char* hosts = std::getenv("VEYGAME_GAME_HOSTS")) {
        std::stringstream list(hosts);
        std::string host;
        // A comma-separated list; empty entries, as in "a,,b", are dropped.
        while (std::getline(list, host, ',')) {
            if (!host.empty()) gameHosts.push_back(host);
        }
    }
    if (const char* update = std::getenv("VEYGAME_UPDATE_SERVER")) {
        if (*update != '\0' && !SetUpdateServer(update, error)) return false;
    }
    if (const char* pay = std::getenv("VEYGAME_PAY_SERVER")) {
        if (*pay != '\0' && !SetPayServer(pay, error)) return false;
    }
    if (const char* key = std::getenv("VEYGAME_PAY_BASE_KEY")) payBaseKey = key;
    // Set ahead of the option loop, so that --xml-resources can still turn binaryResources off.
    binaryResources = true;
    soundsInBackground = true;
    openSoundAhead = true;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Checks that the next argument is a value and steps i past it, so call it once per option
        // and before value is used. A lone "-" passes as a value; anything longer that starts with
        // "-" is refused.
        auto needValue = [&]() {
            // "--resources --headless" is an option left without its value, not a folder name.
            if (!value || (value[0] == '-' && value[1] != '\0')) {
                if (error) *error = option + " needs a value" + (value ? std::string(", not the option ") + value : "");
                return false;
            }
            ++i;
            return true;
        };
        if (option == "--headless") {
            headless = true;
        } else if (option == "--unpaced") {
            unpaced = true;
        } else if (option == "--no-fill") {
            fillsPixels = false;
        } else if (option == "--xml-resources") {
            binaryResources = false;
        } else if (option == "--resources") {
            if (!needValue()) return false;
            resources = value;
        } else if (option == "--data") {
            if (!needValue()) return false;
            dataRoot = value;
        } else if (option == "--device") {
            if (!needValue()) return false;
            device = value;
        } else if (option == "--png") {
            if (!needValue()) return false;
            pngPath = value;
        } else if (option == "--frames") {
            if (!needValue()) return false;
            if (!ParseUnsigned(value, &frames)) {
                if (error) *error = "bad frame count \"" + std::string(value) + "\"";
                return false;
            }
        } else if (option == "--touch") {
            if (!needValue() || !AddTouch(value, error)) return false;
        } else if (option == "--server") {
            if (!needValue() || !SetServer(value, error)) return false;
        } else if (option == "--level") {
            if (!needValue() || !SetLevel(value, error)) return false;
        } else if (option == "--seed") {
            if (!needValue() || !SetSeed(value, error)) return false;
        } else if (option == "--script") {
            if (!needValue()) return false;
            scriptFile = value;
        } else if (option == "--shots") {
            if (!needValue()) return false;
            shotsFolder = value;
        } else if (option == "--type") {
            if (!needValue() || !AddTyping(value, error)) return false;
        } else {
            if (error) *error = "unknown option " + option;
            return false;
        }
    }
    // Tested after the loop because the two options may come in either order.
    if (!fillsPixels && !headless) {
        // A window would show nothing.
        if (error) *error = "--no-fill needs --headless";
        return false;
    }
    // Runs once the device name is final: the last --device, else VEYGAME_DEVICE, else the field's
    // earlier value.
    if (!SetScreenFromSetting(device)) {
        if (error) *error = "unknown device \"" + device + "\"";
        return false;
    }
    return true;
}

// One string literal, so the caller frees nothing. The option list is written by hand: an option
// added to or removed from Parse has to be changed here as well.
const char* ShellSettings::Usage() {
    return "usage: veygame [--resources DIR] [--data DIR] [--device phone|phone-retina|phone-tall|tablet|"
           "tablet-retina]\n"
           "               [--headless [--no-fill]] [--frames N] [--unpaced] [--png FILE] [--touch "
           "FRAME:PHASE:ID:X:Y]...\n"
           "               [--type FRAME:TEXT]... [--level STAGE:SEED] [--seed N] [--server HOST:PORT]\n"
           "               [--script FILE] [--shots DIR] [--xml-resources]\n"
           "       veygame --help | -h | --version\n"
           "The window opens at the device's size in pixels (phone 320 x 480, phone-retina 640 x 960,\n"
           "phone-tall 640 x 1136, tablet 768 x 1024, tablet-retina 1536 x 2048), scaled down to fit a\n"
           "screen too short for it; it can be resized, the picture keeping its shape with black bars.\n"
           "Layouts, templates and sprite files are read from the build's binary twins; --xml-resources\n"
           "reads their XML instead.\n"
           "--script FILE follows a run script, one step a line (world, page, press, shown, swipe, hint,\n"
           "hints-until, wait, shot; the tour's front, back, rejoin, reads, beside and known), and\n"
           "ends with 0 after its last step, 3 when a step is not met or a page fails a check\n"
           "within its bound, 2 when the script does not read; --shots DIR is where its pictures go.\n"
           "--no-fill (headless) draws every frame into a view of one pixel, and each picture taken\n"
           "(--png, a shot, a screenshot) draws its frame again into pixels: for tests, much cheaper.\n"
           "--seed N (0 to 4294967295) starts the game's random generators from N instead of the clock,\n"
           "and again at every world's start, so that a scripted run plays the same timed rounds.\n";
}
