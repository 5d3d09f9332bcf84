#pragma once

#include <memory>
#include <string>
#include <vector>

class KoApiObject;

// The IM app for tests: an in-process app on the URL-opening stand-in that answers the IM app's
// schemes (the interface scheme too, unless installed as an old version) and reads the messages
// the game sends it by URL. Installed while it lives.
class KoStandIn {
public:
    // The IM app's id as the sender of URLs.
    static constexpr const char* kBundleId = "org.im.app";

    explicit KoStandIn(bool supportsApi = true);
    ~KoStandIn();
    KoStandIn(const KoStandIn&) = delete;
    KoStandIn& operator=(const KoStandIn&) = delete;

    // The message of the last URL opened for the IM app since it was installed, its share scene in
    // cflag; null when none.
    std::shared_ptr<KoApiObject> lastMessage() const;
    // A query value of that URL; empty when there is none.
    std::string lastQueryValue(const std::string& name) const;
    // How many URLs were opened for the IM app since it was installed.
    size_t sentCount() const;

private:
    std::vector<std::string> Received() const;

    size_t mFirst = 0;  // the URL opener's record before installation
};
