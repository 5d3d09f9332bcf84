#pragma once

#include <cstdint>
#include <string>

// A small read-only view of the stored log-in for host code that does not go through the facade.
// Filled at construction; expiry times are Unix seconds.
class LoginInfo {
public:
    LoginInfo();

    // Fills the view again from the stored log-in of the current platform.
    void getLoginInfo();
    // Empties every field.
    void clanData();
    // Every field as "name:value\n".
    std::string description() const;

    const std::string& appId() const { return mAppId; }
    const std::string& openId() const { return mOpenId; }
    int32_t platform() const { return mPlatform; }
    const std::string& accessToken() const { return mAccessToken; }
    const std::string& payToken() const { return mPayToken; }
    const std::string& refreshToken() const { return mRefreshToken; }
    double accessTokenExpireTime() const { return mAccessTokenExpireTime; }
    double payTokenExpireTime() const { return mPayTokenExpireTime; }
    double refreshTokenExpireTime() const { return mRefreshTokenExpireTime; }

private:
    std::string mAppId;
    std::string mOpenId;
    int32_t mPlatform = 0;
    std::string mAccessToken;
    std::string mPayToken;
    std::string mRefreshToken;
    double mAccessTokenExpireTime = 0.0;
    double mPayTokenExpireTime = 0.0;
    double mRefreshTokenExpireTime = 0.0;
};
