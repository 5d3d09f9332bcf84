#pragma once

#include <string>
#include <vector>

// Receives the outcome of an authorisation. The object is not owned by the OAuth client.
class CorvaneSessionDelegate {
public:
    virtual ~CorvaneSessionDelegate() = default;
    virtual void corvaneDidLogin() = 0;
    virtual void corvaneDidNotLogin(bool cancelled) = 0;
    virtual void corvaneDidNotNetWork() = 0;
    virtual void corvaneDidLogout() = 0;
};

// The IM service's OAuth client, bound to an app id and a delegate. On this platform the IM app
// and its web page are absent: authorize keeps the permission names it was asked for, and the
// outcome reaches the delegate from whoever plays the IM app (the tests). Main thread.
class CorvaneOAuth {
public:
    CorvaneOAuth(const std::string& appId, CorvaneSessionDelegate* delegate);

    // Starts the authorisation with the permission names; true when it started.
    bool authorize(const std::vector<std::string>& permissions, bool inSafari);
    // The names of the last authorisation, in order.
    const std::vector<std::string>& permissions() const { return mPermissions; }
    CorvaneSessionDelegate* delegate() const { return mDelegate; }

    const std::string& appId() const { return mAppId; }
    const std::string& accessToken() const { return mAccessToken; }
    const std::string& openId() const { return mOpenId; }
    const std::string& payToken() const { return mPayToken; }
    // Seconds since 1970.
    double expirationDate() const { return mExpirationDate; }
    void setOpenId(const std::string& openId) { mOpenId = openId; }
    void setAccessToken(const std::string& token) { mAccessToken = token; }
    void setPayToken(const std::string& token) { mPayToken = token; }
    void setExpirationDate(double seconds) { mExpirationDate = seconds; }

    // False: no URL of the IM app is taken here.
    static bool HandleOpenURL(const std::string& url);
    static std::string sdkVersion() { return "2.9"; }
    static std::string sdkSubVersion() { return "2.9.0"; }
    // The installed IM app's version; 0 when none is installed.
    static int iphoneKoVersion();

private:
    std::string mAppId;
    CorvaneSessionDelegate* mDelegate = nullptr;
    std::vector<std::string> mPermissions;
    std::string mAccessToken;
    std::string mOpenId;
    std::string mPayToken;
    double mExpirationDate = 0.0;
};
