// The tutorial: the player's skip of the new-player tutorial (737) is accepted (738, result 0). A
// new player ("newPlayer" of player.json) gets the first tutorial from the log-in set's flag word.
#include "ReplySets.h"

using FakeReplies::Answer;
using FakeReplies::Request;
using FakeReplies::Steps;

void AddTutorialReplies(FakeGameServer& server, const SampleData&) {
    server.AddReply(PkgCS::kCmdSkipTutorialReq, [](Request request) {
        return Steps{
            Answer(request, PkgCS::kCmdSkipTutorialRes, [](PkgCS::CSPKGBody& body) { body.CSSkipTutorialRes = 0; })};
    });
}
