#pragma once

#include <string>
#include <vector>

#include <json/value.h>

class APIResponse;
class CorvaneOAuth;

// Hears how one authorisation went. The OAuth client is one; so is each incremental
// authorisation's logic, and the session delegate. Every operation is optional; none is owned.
class CorvaneLoginDelegate {
public:
    virtual ~CorvaneLoginDelegate() = default;
    virtual void corvaneDidLogin() {}
    virtual void corvaneDidNotLogin(bool cancelled) { (void)cancelled; }
    virtual void corvaneDidNotNetWork() {}
    virtual void corvaneDidUpdate(CorvaneOAuth* oauth) { (void)oauth; }
    // reason: 1 failed, 2 cancelled, 3 no network.
    virtual void corvaneFailedUpdate(int32_t reason) { (void)reason; }
    // Whether the SDK may ask for the permissions (YES by default).
    virtual bool corvaneNeedPerformIncrAuth(CorvaneOAuth* oauth, const std::vector<std::string>& permissions) {
        (void)oauth;
        (void)permissions;
        return true;
    }
    virtual bool corvaneNeedPerformReAuth(CorvaneOAuth* oauth) {
        (void)oauth;
        return true;
    }
    // A replacement permission list for an authorisation starting; false keeps the list.
    virtual bool getAuthorizedPermissions(const std::vector<std::string>& permissions, const Json::Value& extraParams,
                                          std::vector<std::string>* replaced) {
        (void)permissions;
        (void)extraParams;
        (void)replaced;
        return false;
    }
    // Whether this delegate keeps a report action (which the web way clears).
    virtual bool hasReportAction() const { return false; }
    virtual void setReportAction(const std::string& action) { (void)action; }
};

// The OAuth client's session delegate: the log-in outcomes and the answers of the open API calls.
// Every operation is optional; the delegate is not owned.
class CorvaneSessionDelegate : public CorvaneLoginDelegate {
public:
    virtual void corvaneDidLogout() {}
    virtual void getUserInfoResponse(const APIResponse&) {}
    virtual void getListAlbumResponse(const APIResponse&) {}
    virtual void getListPhotoResponse(const APIResponse&) {}
    virtual void addShareResponse(const APIResponse&) {}
    virtual void uploadPicResponse(const APIResponse&) {}
    virtual void addAlbumResponse(const APIResponse&) {}
    virtual void addOneBlogResponse(const APIResponse&) {}
    virtual void checkPageFansResponse(const APIResponse&) {}
    virtual void addTopicResponse(const APIResponse&) {}
    virtual void getVipInfoResponse(const APIResponse&) {}
    virtual void getVipRichInfoResponse(const APIResponse&) {}
    virtual void matchNickTipsResponse(const APIResponse&) {}
    virtual void getIntimateFriendsResponse(const APIResponse&) {}
    virtual void setUserHeadpicResponse(const APIResponse&) {}
    virtual void sendStoryResponse(const APIResponse&) {}
    // Dismiss the head-picture screen the caller presented.
    virtual void corvaneOAuthDoCloseViewController(CorvaneOAuth* oauth, void* viewController) {
        (void)oauth;
        (void)viewController;
    }
    virtual void corvaneOAuthDidSendBodyData(CorvaneOAuth* oauth, int64_t bytesWritten, int64_t totalBytesWritten,
                                             int64_t totalBytesExpectedToWrite, const Json::Value& userData) {
        (void)oauth;
        (void)bytesWritten;
        (void)totalBytesWritten;
        (void)totalBytesExpectedToWrite;
        (void)userData;
    }
};
