#pragma once

// The mail service of the request hub.

#include <cstdint>
#include <vector>

#include "AskedService.h"

namespace PkgCS {
struct CSMailAccessoryFetchRes;
struct CSMailBatchSetStatusRes;
struct CSMailDelRes;
struct CSMailGetCountRes;
struct CSMailGetListRes;
struct CSMailSetStatusRes;
struct CSMailTypeOpRes;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// Mail: the counters per type (kCmdMailGetCountReq), a list of a kind (kCmdMailGetListReq; kinds 0, 1, 2 and 5 only,
// else nothing and 0), status changes (208, and 216 for at most 50 ids), deletes in batches of
// ten (202), a system mail's attachment (212) and several mails at once (214, at most 50). Replies
// change the signed-in player's mail and nearby systems and tell the pages. Owned by the hub,
// main thread only; each request returns its id.
class MailService {
public:
    // The hub owns the service and outlives it.
    explicit MailService(GameNetHandler& hub) : mHub(hub) {}

    std::uint32_t GetMailCount();
    std::uint32_t GetMailList(unsigned startIndex, unsigned maxCount, unsigned listKind);
    std::uint32_t SetMailStatus(std::uint64_t mailId, unsigned status);
    std::uint32_t SetPatchMailStatus(const std::vector<std::uint64_t>& mailIds, unsigned status);
    void DeleteMail(const std::vector<std::uint64_t>& mailIds);
    std::uint32_t ReqOpenSystemMail(std::uint64_t mailId, std::uint64_t value);
    std::uint32_t ReqOpenMail(const std::vector<std::uint64_t>& mailIds, int opKind);

    // The readers of the replies and the failures.
    void GetMailCountSuccess(const PkgCS::CSMailGetCountRes& reply, unsigned requestId);
    void GetMailCountFailure(int error, unsigned requestId);
    void GetFriendMailListSuccess(const PkgCS::CSMailGetListRes& reply, unsigned requestId);
    void GetFriendMailListFailure(int error, unsigned requestId);
    void GetMessageMailListSuccess(const PkgCS::CSMailGetListRes& reply, unsigned requestId);
    void GetMessageMailListFailure(int error, unsigned requestId);
    void GetAllMailListSuccess(const PkgCS::CSMailGetListRes& reply, unsigned requestId);
    void GetAllMailListFailure(int error, unsigned requestId);
    void SetMailStatusSuccess(const PkgCS::CSMailSetStatusRes& reply, unsigned requestId);
    void SetPatchMailStatusSuccess(const PkgCS::CSMailBatchSetStatusRes& reply, unsigned requestId);
    void DeleteMailSuccess(const PkgCS::CSMailDelRes& reply, unsigned requestId);
    void DeleteMailFailure(int error, unsigned requestId);
    void OpenSystemMailSuccess(const PkgCS::CSMailAccessoryFetchRes& reply, unsigned requestId);
    void OpenSystemMailFailure(int error, unsigned requestId);
    void OpenMailSuccess(const PkgCS::CSMailTypeOpRes& reply, unsigned requestId);
    void OpenMailFailure(int error, unsigned requestId);

private:
    GameNetHandler& mHub;
};

// The request hub's mail service with the requests sent through it asked for a page (its registry
// type), for callers that need mail only. The hub is made when there is none.
AskedService<MailService> HubMail(std::int32_t askingPage);

}  // namespace VeyGame
