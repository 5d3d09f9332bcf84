#pragma once

#include <string>
#include <vector>

// Carries out the commands that web pages in the game's web views send by loading a URL marked
// "VeyGame=": share a link through the IM or chat app, or close the web view. Only pages of the
// web view's trusted host or of the activity web site the server sent may command the game.
class WebRequestProcessor {
public:
    // Largest decoded share title, description and link, in bytes.
    static constexpr unsigned long kTitleMax = 512;
    static constexpr unsigned long kDescMax = 512;
    static constexpr unsigned long kUrlMax = 1024;
    // The picture sent with a shared link (update folder first).
    static constexpr const char* kShareIcon = "Icon/VeyGameWebIcon.png";

    WebRequestProcessor() { mParameters.reserve(16); }
    // The game's one processor, for the pages' web views.
    static WebRequestProcessor& Instance();

    void AnalysisURL(const char* url);
    // Takes the command after the first "VeyGame=" up to the next "&" or the end.
    void Interception(const char* url);
    // Splits the command at every "_"; empty pieces are dropped.
    void SplitParameter();
    // "Share", scene flag, a flag, then the Base64 title, description and link.
    void ShareBehavior();

    // Standard Base64 (RFC 4648, "=" padding); characters outside the alphabet are skipped. 0 on
    // success with *outLen the bytes written; -1 when *outLen is below len / 4 * 3 (it is then set
    // to that), after data following padding, a fourth padding character or an incomplete group.
    static int base64_decode(const unsigned char* in, unsigned long len, unsigned char* out, unsigned long* outLen);

    // Whether url comes from a host that may command the game.
    static bool IsTrustedUrl(const std::string& url);

    const std::string& GetCommand() const { return mCommand; }
    const std::vector<std::string>& GetParameters() const { return mParameters; }

private:
    std::string mCommand;
    std::vector<std::string> mParameters;
};
