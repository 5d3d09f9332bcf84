#pragma once

// Hears the outcome of an explicit authentication (ZoVormdSocketService::ReqAuth).
class ZoVormdSocketServiceCallBack {
public:
    virtual void OnAuthSuccess() = 0;
    // text may be null (a session error) or a server text valid only during the call.
    virtual void OnAuthFailed(int code, const char* text) = 0;
    virtual void OnAuthFailed(int code) { (void)code; }
    // 1 when the callback renews the log-in signature itself.
    virtual int DoUpdateSig() = 0;
    virtual ~ZoVormdSocketServiceCallBack() {}
};
