#pragma once

#include <string>

namespace Corvane {
namespace Tally {
namespace IAP {

// Receives every line of the SDK's log.
class ILogDelegate {
public:
    virtual void logwithMessage(const std::string& text) = 0;

protected:
    ~ILogDelegate() = default;
};

// The H5 page paths of the payment server's web front end, and the SDK's log sink. Main thread.
class PayTool {
public:
    static PayTool* singleton();
    static void releaseInstance();

    ILogDelegate* LogDelegate = nullptr;  // not owned

    // Prints "ApplePay(version:<v>) Log : <text>" when the global IsPrintLog is on, and hands the
    // text to the log delegate. Callers never pass keys, open keys, pf keys or receipts.
    void AppleLog(const std::string& text);

    // The production host in "release", the sandbox host otherwise.
    std::string getH5Host();
    // Path and query of the mall page; empty for an empty directory. Every value is URL-encoded;
    // the query holds the player's open key and pf key, so it travels over https only.
    std::string getH5ListPagePath(const std::string& directory, const std::string& gameName, bool isDepositGameCoin,
                                  const std::string& mpJson, const std::string& productListJson, bool landscape);
    std::string getH5ResultPagePath(const std::string& directory, const std::string& gameName, bool isDepositGameCoin,
                                    const std::string& mpJson, const std::string& productListJson,
                                    const std::string& productId, const std::string& itemCount, bool landscape);
    // The channel page under the global otherPath; empty when that is empty.
    std::string getH5ChannelPagePath(const std::string& gameName, bool isDepositGameCoin, const std::string& productId,
                                     const std::string& payItem, const std::string& varItem, bool landscape);
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
