#pragma once

#include "PageDesign.h"

namespace VeyGame {
class BulletinImpl;
}  // namespace VeyGame

// The layout binder of the announcement page (page type 35).
class BulletinUI : public VeyGame::PageDesign<BulletinUI, VeyGame::BulletinImpl> {
public:
    inline static const ZoRTTI sRTTI{"BulletinUI", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/Announcement.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
