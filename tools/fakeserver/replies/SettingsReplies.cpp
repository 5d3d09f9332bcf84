#include <cstdint>

#include "ReplySets.h"

// The settings page's developer console: a command line (151) is answered (152) with the sample's
// result, 0 done and anything else refused. The heart option and the tutorial reset (705) are the
// rank set's; the social-space share (708) is the level world's.

void AddSettingsReplies(FakeGameServer& server, const SampleData& data) {
    const auto result = static_cast<std::uint32_t>(data.gmResult);
    server.AddReply(PkgCS::kCmdGMCmdReq, [result](FakeReplies::Request request) {
        return FakeReplies::Steps{FakeReplies::Answer(request, PkgCS::kCmdGMCmdRes,
                                                      [result](PkgCS::CSPKGBody& body) { body.value152 = result; })};
    });
}
