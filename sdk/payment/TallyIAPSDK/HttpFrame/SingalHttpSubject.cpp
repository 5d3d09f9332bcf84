#include "SingalHttpSubject.h"

#include <algorithm>

#include "BaseHttpResovle.h"
#include "VqSingleton.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

SingalHttpSubject*& Instance() { return VqInstanceSlot<SingalHttpSubject>(); }

}  // namespace

SingalHttpSubject* SingalHttpSubject::getIntanceHttpSubject() {
    if (!Instance()) Instance() = new SingalHttpSubject();
    return Instance();
}

void SingalHttpSubject::releaseInstance() { VqReleaseInstance<SingalHttpSubject>(); }

void SingalHttpSubject::registerObserver(HttpControlDelegate* observer) {
    if (!observer || std::find(mObservers.begin(), mObservers.end(), observer) != mObservers.end()) return;
    mObservers.push_back(observer);
}

void SingalHttpSubject::unregisterObserver(HttpControlDelegate* observer) {
    mObservers.erase(std::remove(mObservers.begin(), mObservers.end(), observer), mObservers.end());
}

void SingalHttpSubject::retain(std::shared_ptr<BaseHttpResovle> resolver) {
    if (resolver) mRunning.insert(std::move(resolver));
}

template <typename Call>
void SingalHttpSubject::tell(Call call) {
    // An observer may leave (or another join) while being told.
    const std::vector<HttpControlDelegate*> observers = mObservers;
    for (HttpControlDelegate* observer : observers) {
        if (std::find(mObservers.begin(), mObservers.end(), observer) != mObservers.end()) call(observer);
    }
}

void SingalHttpSubject::release(BaseHttpResovle* resolver) {
    for (auto it = mRunning.begin(); it != mRunning.end(); ++it) {
        if (it->get() == resolver) {
            mRunning.erase(it);
            return;
        }
    }
}

void SingalHttpSubject::notifyReady(BaseHttpResovle* resolver) {
    tell([resolver](HttpControlDelegate* observer) { observer->onReady(resolver); });
}

void SingalHttpSubject::notifyStart(BaseHttpResovle* resolver) {
    tell([resolver](HttpControlDelegate* observer) { observer->onStart(resolver); });
}

void SingalHttpSubject::notifyPause(BaseHttpResovle* resolver) {
    tell([resolver](HttpControlDelegate* observer) { observer->onPause(resolver); });
    release(resolver);
}

void SingalHttpSubject::notifyError(BaseHttpResovle* resolver) {
    tell([resolver](HttpControlDelegate* observer) { observer->onError(resolver); });
    release(resolver);
}

void SingalHttpSubject::notifyFinish(BaseHttpResovle* resolver) {
    tell([resolver](HttpControlDelegate* observer) { observer->onFinish(resolver); });
    release(resolver);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
