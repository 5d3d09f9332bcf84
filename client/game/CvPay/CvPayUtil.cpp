#include "CvPayUtil.h"

namespace VeyGame {

namespace {
CvPayUtil* sInstance = nullptr;
}  // namespace

CvPayUtil* CvPayUtil::GetIns() {
    if (!sInstance) sInstance = new CvPayUtil();
    return sInstance;
}

void CvPayUtil::Release() {
    delete sInstance;
    sInstance = nullptr;
}

}  // namespace VeyGame
