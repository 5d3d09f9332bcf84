#include "LoginInfo.h"

#include <sstream>

#include "JqCommonMethods.h"
#include "JqPlatform.h"

LoginInfo::LoginInfo() { getLoginInfo(); }

void LoginInfo::clanData() {
    mAppId.clear();
    mOpenId.clear();
    mAccessToken.clear();
    mPayToken.clear();
    mRefreshToken.clear();
    mAccessTokenExpireTime = 0.0;
    mPayTokenExpireTime = 0.0;
    mRefreshTokenExpireTime = 0.0;
    mPlatform = 0;
}

void LoginInfo::getLoginInfo() {
    clanData();
    LoginRet record;
    const int32_t platform = JqPlatform::GetInstance()->JqGetLoginRecord(record);
    mOpenId = record.open_id;
    mPlatform = platform;
    mAppId = JqCommonMethods::getPushReqAppID(mOpenId);
    for (const TokenRet& token : record.token) {
        const double expiration = double(token.expiration);
        switch (platform) {
            case ePlatform_CpApp:
                if (token.type == eToken_CpAccess) {
                    mAccessToken = token.value;
                    mAccessTokenExpireTime = expiration;
                } else if (token.type == eToken_CpRefresh) {
                    mRefreshToken = token.value;
                    mRefreshTokenExpireTime = expiration;
                }
                break;
            case ePlatform_KoApp:
                if (token.type == eToken_KoAccess) {
                    mAccessToken = token.value;
                    mAccessTokenExpireTime = expiration;
                } else if (token.type == eToken_KoPay) {
                    mPayToken = token.value;
                    mPayTokenExpireTime = expiration;
                }
                break;
            case ePlatform_GuestUser:
                // The guest token serves as both.
                if (token.type == eToken_GuestAccess) {
                    mAccessToken = mPayToken = token.value;
                    mAccessTokenExpireTime = mPayTokenExpireTime = expiration;
                }
                break;
            default:
                break;
        }
    }
}

std::string LoginInfo::description() const {
    std::ostringstream out;
    out << "appId:" << mAppId << "\n"
        << "openId:" << mOpenId << "\n"
        << "platform:" << mPlatform << "\n"
        << "accessToken:" << mAccessToken << "\n"
        << "payToken:" << mPayToken << "\n"
        << "refreshToken:" << mRefreshToken << "\n"
        << "accessTokenExpireTime:" << mAccessTokenExpireTime << "\n"
        << "payTokenExpireTime:" << mPayTokenExpireTime << "\n"
        << "refreshTokenExpireTime:" << mRefreshTokenExpireTime << "\n";
    return out.str();
}
