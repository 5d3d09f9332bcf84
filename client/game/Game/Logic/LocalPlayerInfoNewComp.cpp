/*
 * Orders two friend entries by the first of three steps that tells them apart, ending with the
 * open id as tie-break.
 */
#include "LocalPlayerInfoNewComp.h"

namespace VeyGame {

bool LocalPlayerInfoNewComp::operator()(const LocalPlayerInfo& a, const LocalPlayerInfo& b) const {
    auto scoreA = a.scores.find(0);
    auto scoreB = b.scores.find(0);
    // Equal scores, or a score missing on either side, fall through to the history scores; find
    // keeps a missing score distinct from 0.
    if (scoreA != a.scores.end() && scoreB != b.scores.end() && scoreA->second.score != scoreB->second.score) {
        return scoreA->second.score > scoreB->second.score;
    }
    auto histA = a.historyScores.find(0);
    auto histB = b.historyScores.find(0);
    if (histA != a.historyScores.end() && histB != b.historyScores.end()) {
        const std::uint32_t ha = histA->second.score;
        const std::uint32_t hb = histB->second.score;
        if (ha != hb) {
            if (ha == 0 || hb == 0) {
                return hb == 0;
            }
            return ha > hb;
        }
    }
    return a.openId < b.openId;
}

}  // namespace VeyGame
