#include "CvPlatformUtil.h"

namespace VeyGame {

namespace {
CvPlatformUtil* sInstance = nullptr;
}  // namespace

CvPlatformUtil* CvPlatformUtil::GetIns() {
    if (!sInstance) sInstance = new CvPlatformUtil();
    return sInstance;
}

void CvPlatformUtil::Release() {
    delete sInstance;
    sInstance = nullptr;
}

}  // namespace VeyGame
