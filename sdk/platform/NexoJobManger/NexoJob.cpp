/*
 * Defines what each periodic job does when it is due; the timing itself lies with the job manager,
 * which compares each job's interval with its last update time. The jobs hand their work to shared
 * helpers and do not wait for an outcome. None of them re-arms itself, so a due job stays due
 * until its time is set from outside. The token job also shares the stored "checktime" with its
 * own foreground observer.
 */
#include "NexoJob.h"

#include "AdvertisementHelper.h"
#include "JqCommonMethods.h"
#include "JqPlatform.h"
#include "NexoImgManger.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "PushHelper.h"
#include "UserDefaults.h"

namespace {

constexpr const char kCheckTimeKey[] = "checktime";
// A refresh waits this long after a return to the foreground, while the app settles.
constexpr int64_t kForegroundGraceSeconds = 61;

constexpr auto Log = &NexoLogger::LogLine;

int32_t NowSeconds() { return int32_t(OpenApiCommon::Now()); }

// The open id of the stored log-in record; empty when there is none.
std::string StoredOpenId() {
    LoginRet record;
    JqPlatform::GetInstance()->JqGetLoginRecord(record);
    return record.open_id;
}

}  // namespace

NexoJob::NexoJob() { Log("NexoJob::init", "nexo job init"); }

// The clock starts at construction, so a new job is not due at once but only after its interval
// has passed.
NexoJob::NexoJob(const std::string& jobId, int32_t terminal)
    : mJobId(jobId), mLastUpdateTime(NowSeconds()), mTerminal(terminal) {}

void NexoJob::doMyJob() { Log("NexoJob::doMyJob", "do Nexo jobs"); }

NexoTokenJobs::NexoTokenJobs() : NexoJob("NexoTokenJobId", 300) {
    // The observer captures this, so the destructor has to remove it; otherwise a return to the
    // foreground would call into a destroyed job.
    mForeground = NamedNotificationCenter::defaultCenter()->addObserver(
        NamedNotificationCenter::kWillEnterForeground, [this](const NamedNotification&) { saveCheckTime(); });
}

NexoTokenJobs::~NexoTokenJobs() { NamedNotificationCenter::defaultCenter()->removeObserver(mForeground); }

void NexoTokenJobs::saveCheckTime() {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger(kCheckTimeKey, NowSeconds());
    defaults->synchronize();
}

// Sends at most one request per run, for the first token that fits the logged-in platform. The
// chat token must have expired and the grace period must be over: with "checktime" 1000 and a
// token expired at 990, a run at 1050 does nothing and one at 1061 sends the query. A guest log-in
// is renewed without a look at its expiration.
void NexoTokenJobs::doMyJob() {
    Log("NexoTokenJobs::doMyJob", "do nexotoken jobs");
    LoginRet record;
    const int32_t platform = JqPlatform::GetInstance()->JqGetLoginRecord(record);
    const int64_t now = OpenApiCommon::Now();
    const int64_t checkTime = UserDefaults::standardUserDefaults()->integerForKey(kCheckTimeKey);
    for (const TokenRet& token : record.token) {
        if (token.type == eToken_CpAccess && platform == ePlatform_CpApp) {
            if (int64_t(token.expiration) <= now && now - checkTime >= kForegroundGraceSeconds) {
                OpenApiHttp::sharedInstance()->sendQueryCpExpiredLoginInfo();
                return;
            }
        } else if (token.type == eToken_GuestAccess && platform == ePlatform_GuestUser) {
            OpenApiHttp::sharedInstance()->sendGuestLogin();
            return;
        }
    }
}

NexoAnnouncementJob::NexoAnnouncementJob()
    : NexoJob("NexoAnnouncementJobId", JqCommonMethods::getNoticeTimeFromInfo()) {}

void NexoAnnouncementJob::doMyJob() { PushHelper::sharedInstance()->sendDeviceAndUserInfo(StoredOpenId()); }

NexoAdvertisementJob::NexoAdvertisementJob() : NexoJob("NexoAdJobId", JqCommonMethods::getAdTimeFromInfo()) {}

void NexoAdvertisementJob::doMyJob() { AdvertisementHelper::sharedInstance()->getAdvertiseData(StoredOpenId()); }

NexoPicDownLoadJobs::NexoPicDownLoadJobs() : NexoJob("NexoPicDownloadJobId", 30) {}

void NexoPicDownLoadJobs::doMyJob() { NexoImgManger::sharedImgManger()->reLoadFailedPic(); }
