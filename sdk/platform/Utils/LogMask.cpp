/*
 * Masks a text in two passes. The first replaces the secrets registered through AddSecret wherever
 * they occur; the second walks the result, picks out key-like words, and hides the value behind
 * those that IsCredentialName accepts. ValueEnd decides how far such a value reaches, so it sets
 * how much is hidden. The registered secrets are shared by the process and guarded by one mutex,
 * while the second pass works on local copies without the lock.
 */
#include "LogMask.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>

namespace LogMask {

namespace {

std::mutex gLock;
// A function-local set is built on first use, so secrets can be added during static initialisation
// of other files. Callers hold gLock while they use the reference.
std::set<std::string>& Secrets() {
    static std::set<std::string> secrets;
    return secrets;
}

// The cast matters: isalnum is undefined for negative values, which plain char can give for UTF-8
// bytes. Lower casts for the same reason.
bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

std::string Lower(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The end of the value starting at text[at] (after the separator and spaces).
size_t ValueEnd(const std::string& text, size_t at, char* quote) {
    *quote = 0;
    if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
        *quote = text[at];
        // Returns the index of the closing quote, not the one after it, so the quote survives in
        // the output. A backslash skips two characters, which can step past the end; the min
        // brings the index back.
        size_t i = at + 1;
        while (i < text.size() && text[i] != *quote) i += text[i] == '\\' ? 2 : 1;
        return std::min(i, text.size());
    }
    if (at < text.size() && (text[at] == '[' || text[at] == '{')) {
        // A list or dictionary of credentials (a record's tokens) is hidden as a whole.
        int depth = 0;
        char inQuote = 0;
        // Brackets inside quoted strings are not counted, so a "]" in a token does not end the
        // list early. Both bracket kinds share one depth counter. If the list is not closed, the
        // rest of the text belongs to the value.
        size_t i = at;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (inQuote) {
                if (c == '\\')
                    ++i;
                else if (c == inQuote)
                    inQuote = 0;
            } else if (c == '"' || c == '\'') {
                inQuote = c;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && --depth == 0) {
                return i + 1;
            }
        }
        return i;
    }
    // A bare value ends at the first separator, closing bracket, quote or white space, which is
    // left for the caller to copy.
    size_t i = at;
    while (i < text.size() && text[i] != '&' && text[i] != ',' && text[i] != ';' && text[i] != '}' && text[i] != ']' &&
           text[i] != ')' && text[i] != '"' && text[i] != '\'' && !std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    return i;
}

}  // namespace

bool IsCredentialName(const std::string& name) {
    const std::string key = Lower(name);
    // Names holding one of these anywhere are credentials (openKey, session_key, sessionKey, ...).
    static const char* kContains[] = {"token",    "password",        "secret",     "appkey",      "app_key",
                                      "guestkey", "guest_key",       "bodykey",    "body_key",    "pf_key",
                                      "pfkey",    "nexoencodeparam", "authcode",   "auth_code",   "authorization",
                                      "openkey",  "open_key",        "sessionkey", "session_key", "signature"};
    for (const char* part : kContains) {
        if (key.find(part) != std::string::npos) return true;
    }
    // These are too common as parts of other words to search for: "errorCode" and "keyboard" stay
    // readable, while "code" and "key" alone match.
    static const char* kExact[] = {"code", "sig", "reqid", "key", "pwd", "skey"};
    for (const char* exact : kExact) {
        if (key == exact) return true;
    }
    return false;
}

std::string Mask(const std::string& input) {
    std::string text = input;
    {
        std::lock_guard<std::mutex> guard(gLock);
        for (const std::string& secret : Secrets()) {
            std::string::size_type at = 0;
            while ((at = text.find(secret, at)) != std::string::npos) {
                text.replace(at, secret.size(), kMask);
                // Steps over the inserted mask so that it is not searched again.
                at += std::char_traits<char>::length(kMask);
            }
        }
    }
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (!IsKeyChar(text[i]) || (i > 0 && IsKeyChar(text[i - 1]))) {
            out.push_back(text[i++]);
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsKeyChar(text[end])) ++end;
        const std::string name = text.substr(i, end - i);
        out.append(name);
        i = end;
        // Scanning resumes right after the name, so a credential nested in an ordinary value is
        // still found, as in "url=x?token=abc".
        if (!IsCredentialName(name)) continue;
        // name, an optional closing quote, spaces, then ":" or "=", then spaces and the value.
        size_t at = i;
        if (at < text.size() && (text[at] == '"' || text[at] == '\'')) ++at;
        while (at < text.size() && text[at] == ' ') ++at;
        // i still points just behind the name here, so quotes and spaces passed by at are copied
        // by later rounds and nothing is lost.
        if (at >= text.size() || (text[at] != ':' && text[at] != '=')) continue;
        ++at;
        while (at < text.size() && text[at] == ' ') ++at;
        char quote = 0;
        // An authorization value names its scheme first ("Bearer ...", "Basic ..."): the scheme
        // stays readable, the credential after it is hidden.
        if (at < text.size() && text[at] != '"' && text[at] != '\'') {
            size_t word = at;
            while (word < text.size() && std::isalpha(static_cast<unsigned char>(text[word]))) ++word;
            const std::string scheme = Lower(text.substr(at, word - at));
            // "Authorization: Bearer abc123" becomes "Authorization: Bearer [MASKED]". A value in
            // quotes does not come here and is hidden together with its scheme.
            if ((scheme == "bearer" || scheme == "basic") && word < text.size() && text[word] == ' ') {
                while (word < text.size() && text[word] == ' ') ++word;
                at = word;
            }
        }
        const size_t valueEnd = ValueEnd(text, at, &quote);
        const size_t valueStart = quote ? at + 1 : at;
        if (valueEnd <= valueStart) continue;  // an empty value hides nothing
        // Copies what stands between name and value, including an opening quote, so "sig=9f&b=2"
        // becomes "sig=[MASKED]&b=2". A value already masked by the first pass starts with "[" and
        // is taken as one bracketed list, so it is replaced by the same mask.
        out.append(text, i, valueStart - i);
        out.append(kMask);
        i = valueEnd;
    }
    return out;
}

void AddSecret(const std::string& value) {
    // This also keeps empty texts out of the set; an empty one would match at every position and
    // the replacing loop in Mask would not end.
    if (value.size() < 6) return;
    std::lock_guard<std::mutex> guard(gLock);
    Secrets().insert(value);
}

void ClearSecrets() {
    std::lock_guard<std::mutex> guard(gLock);
    Secrets().clear();
}

}  // namespace LogMask
