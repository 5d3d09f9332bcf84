/*
 * Answers log-in hand-offs inside the process. An opened URL reaches TakeHandOff, which has
 * ReadHandOff split it, picks the answer whose turn it is and unarchives the request from the
 * general pasteboard. A grant or refusal overwrites that request under the same pasteboard type
 * and then opens the asking app's scheme; a silent turn only posts the became-active notification
 * through the main queue. The registered handler captures this, so the destructor has to
 * unregister it.
 */
#include "MessengerStandIn.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "KeyedArchive.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "Pasteboard.h"
#include "UrlOpener.h"

namespace {

// The log-in scheme the SDK hands off to, and the one whose presence says the messenger reads the
// general pasteboard.
const std::vector<std::string> kSchemes = {"rvoOpensdkSSoLogin", "rvoopensdkapiV2"};
constexpr const char* kHandOffPrefix = "rvoOpensdkSSoLogin://SSoLogin/";

// "SCHEME/TYPE?..." of a hand-off: the asking app's scheme and the pasteboard type of its request.
bool ReadHandOff(const std::string& url, std::string* scheme, std::string* type, bool* general) {
    if (url.compare(0, std::string(kHandOffPrefix).size(), kHandOffPrefix) != 0) return false;
    std::string rest = url.substr(std::string(kHandOffPrefix).size());
    const std::string::size_type query = rest.find('?');
    *general = query != std::string::npos && rest.find("generalpastboard=1", query) != std::string::npos;
    // The query is cut off before the slashes are looked at, so a slash inside it cannot count as
    // part of the type.
    if (query != std::string::npos) rest.resize(query);
    const std::string::size_type slash = rest.find('/');
    // "corvane222/com.corvane.corvane222" splits at its first slash into scheme and type. An empty
    // half fails here; a second slash fails at the end.
    if (slash == std::string::npos || slash == 0 || slash + 1 >= rest.size()) return false;
    *scheme = rest.substr(0, slash);
    *type = rest.substr(slash + 1);
    // A scheme is letters, digits, "+", "-" and "."; the answer's URL is built from it.
    for (char c : *scheme) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                           c == '-' || c == '.';
        if (!plain) return false;
    }
    return type->find('/') == std::string::npos;
}

}  // namespace

bool MessengerStandIn::ParseAnswers(const std::string& setting, std::vector<Answer>* out) {
    std::vector<Answer> answers;
    std::stringstream words(setting);
    std::string word;
    while (std::getline(words, word, ',')) {
        Answer answer;
        if (word == "refuse") {
            answer.reply = Reply::kRefuse;
        } else if (word == "silent") {
            answer.reply = Reply::kSilent;
        } else if (word.compare(0, 6, "grant=") == 0 && word.size() > 6) {
            answer.reply = Reply::kGrant;
            answer.openId = word.substr(6);
        } else {
            return false;
        }
        answers.push_back(std::move(answer));
    }
    // An empty setting yields no words at all and ends here, while "refuse,,silent" has already
    // failed on its empty middle word.
    if (answers.empty()) return false;
    *out = std::move(answers);
    return true;
}

MessengerStandIn::MessengerStandIn(std::vector<Answer> answers) : mAnswers(std::move(answers)) {
    UrlOpener::Get()->registerApp(kBundleId, kSchemes,
                                  [this](const std::string& url, const std::string&) { return TakeHandOff(url); });
}

MessengerStandIn::~MessengerStandIn() { UrlOpener::Get()->unregisterApp(kBundleId); }

bool MessengerStandIn::TakeHandOff(const std::string& url) {
    std::string scheme;
    std::string type;
    bool general = false;
    if (!ReadHandOff(url, &scheme, &type, &general)) return false;
    // mHandOffs still counts only the earlier hand-offs, so it is the index of this turn: with two
    // answers, turns 0, 1 and 2 use answers 0, 1 and 1. The empty check must come first, because
    // size() - 1 would wrap round; without answers the messenger stays silent.
    const Answer answer = mAnswers.empty() ? Answer{} : mAnswers[std::min(mHandOffs, mAnswers.size() - 1)];
    ++mHandOffs;
    // Cleared before the read, so a hand-off without a readable request does not leave the
    // previous one showing.
    mLastRequest = Json::Value();
    // This messenger reads the general pasteboard only, as its schemes say.
    Pasteboard* board = Pasteboard::generalPasteboard();
    Json::Value request;
    if (general && KeyedArchive::unarchiveObjectWithData(board->dataForPasteboardType(type), &request))
        mLastRequest = request;
    // Without the general pasteboard flag even a scripted grant ends as silence, and its turn is
    // used up all the same.
    if (answer.reply == Reply::kSilent || !general) {
        // The player comes back to the game by himself, in the next turn of the main queue.
        MainQueue::Get()->post([] {
            NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidBecomeActive);
        });
        return true;
    }
    Json::Value reply(Json::objectValue);
    if (answer.reply == Reply::kGrant) {
        reply["openid"] = answer.openId;
        reply["access_token"] = AccessToken(answer.openId);
        reply["pay_token"] = "messenger-pay-" + answer.openId;
        // 7776000 seconds, which is 90 days, sent as text.
        reply["expires_in"] = std::to_string(kGrantSeconds);
    } else {
        reply["error"] = "refused";
    }
    // The reply has to lie on the board before the URL is opened, since that URL carries no
    // result, only the news that one is there.
    board->setData(KeyedArchive::archivedDataWithRootObject(reply), type);
    UrlOpener::Get()->openURL(scheme + "://lmapp/" + kBundleId + "/0?generalpastboard=1", kBundleId);
    return true;
}
