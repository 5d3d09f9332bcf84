#pragma once

#include <map>
#include <set>
#include <string>

class HttpTestServer;
struct SampleData;

// The sample players' head pictures the build draws (tools/artkit/headgen.py) into the folder "heads"
// beside the fake server program: a face of its own for every head path the sample names (listed in
// the folder's "index.txt", one "<file> <path>" a line) and one face for any other path.
class HeadPictures {
public:
    // The folder the build writes them to, below a build folder.
    static std::string FolderIn(const std::string& buildFolder);
    // The folder beside the running program.
    static std::string FolderBesideProgram();

    // False, saying which file in why, when the folder's index or a picture it names does not read.
    bool Load(const std::string& folder, std::string* why);
    // The PNG bytes of a head path: its own face, or the other face for a path the sample does not name.
    const std::string& Of(const std::string& path) const;

    // Every head path the sample names: friends, nearby players and their messages, leaders, profiles,
    // mail senders known by their display data, the player and the match's rival.
    static std::set<std::string> HeadsOf(const SampleData& sample);
    // Routes each head path on server, with any of the log-in platforms' size texts behind it, to its
    // face, answered as a PNG.
    void Route(HttpTestServer& server, const std::set<std::string>& heads) const;
    // The answer that carries a picture's bytes.
    static std::string Answer(const std::string& picture);

private:
    std::map<std::string, std::string> mByPath;
    std::string mOther;
};
