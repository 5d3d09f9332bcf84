// The hub's live PvP match calls, kept for their callers: the live-match service does the work.
#include "GameNetHandlerMatch.h"

namespace VeyGame {

std::uint32_t GameNetHandler::ReqMatch(int matchKind, const std::vector<unsigned>& propIds, int sameAsLastRound) {
    return mMatch->ReqMatch(matchKind, propIds, sameAsLastRound);
}

std::uint32_t GameNetHandler::MatchHeartBeat(PkgCS::PVPMATCH_STATUS status) { return mMatch->MatchHeartBeat(status); }

std::uint32_t GameNetHandler::ReqMatchChat() { return mMatch->ReqMatchChat(); }

std::uint32_t GameNetHandler::ReportCheat() { return mMatch->ReportCheat(); }

}  // namespace VeyGame
