#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Corvane {
namespace Tally {
namespace IAP {

class BaseHttp;
class BaseHttpResovle;

// Hears the events of every payment-server exchange; each operation is optional.
class HttpControlDelegate {
public:
    virtual void onReady(BaseHttpResovle*) {}
    virtual void onStart(BaseHttpResovle*) {}
    virtual void onPause(BaseHttpResovle*) {}
    virtual void onError(BaseHttpResovle*) {}
    virtual void onFinish(BaseHttpResovle*) {}

protected:
    ~HttpControlDelegate() = default;
};

// The single broadcaster of exchange events, and the owner of each running exchange (through its
// resolver) from its start to the end of its final event. Main thread.
class SingalHttpSubject {
public:
    static SingalHttpSubject* getIntanceHttpSubject();
    static void releaseInstance();

    // Ignored for null or an observer already present. Observers are not owned.
    void registerObserver(HttpControlDelegate* observer);
    void unregisterObserver(HttpControlDelegate* observer);

    // The running exchange of each command key; a later exchange of a key replaces the entry.
    std::map<std::string, BaseHttp*> AllHttpDic;

    // Keeps a resolver (and its exchange) alive until its final event was told.
    void retain(std::shared_ptr<BaseHttpResovle> resolver);

    void notifyReady(BaseHttpResovle* resolver);
    void notifyStart(BaseHttpResovle* resolver);
    // The final events: observers are told, then the resolver is released.
    void notifyPause(BaseHttpResovle* resolver);
    void notifyError(BaseHttpResovle* resolver);
    void notifyFinish(BaseHttpResovle* resolver);

private:
    template <typename Call>
    void tell(Call call);
    void release(BaseHttpResovle* resolver);

    std::vector<HttpControlDelegate*> mObservers;
    std::set<std::shared_ptr<BaseHttpResovle>> mRunning;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
