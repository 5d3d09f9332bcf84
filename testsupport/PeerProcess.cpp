#include "PeerProcess.h"

#include <cstdio>
#include <sstream>

#include <json/reader.h>
#include <json/writer.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "HttpConnection.h"

extern char** environ;

PeerProcess::PeerProcess(const std::vector<std::string>& scriptAndArgs) {
    int in[2];
    int out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    // The system's interpreter when there is one: it starts fastest.
    const std::string python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    std::vector<std::string> args = {python};
    args.insert(args.end(), scriptAndArgs.begin(), scriptAndArgs.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const int spawned = posix_spawnp(&mChild, python.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    mToChild = in[1];
    if (spawned != 0) {
        mChild = -1;
        close(out[0]);
        return;
    }
    FILE* reader = fdopen(out[0], "r");
    if (reader == nullptr) {
        close(out[0]);
        return;
    }
    int port = 0;
    if (std::fscanf(reader, "port %d", &port) == 1) mPort = port;
    std::fclose(reader);
}

PeerProcess::~PeerProcess() {
    if (mToChild >= 0) close(mToChild);  // the peer stops when its input closes
    if (mChild > 0) {
        int status = 0;
        // Two seconds at most, looked at every 2 ms: the peer ends within a few after its input closes.
        for (int i = 0; i < 1000 && waitpid(mChild, &status, WNOHANG) == 0; ++i) usleep(2000);
        if (waitpid(mChild, &status, WNOHANG) == 0) {
            kill(mChild, SIGKILL);
            waitpid(mChild, &status, 0);
        }
    }
}

bool PeerProcess::PostJson(const std::string& path, const Json::Value& body) const {
    HttpRequest request;
    request.method = "POST";
    request.url = Url() + path;
    const std::string text = Json::writeString(Json::StreamWriterBuilder(), body);
    request.body.assign(text.begin(), text.end());
    return HttpConnection::Perform(request).status == 200;
}

Json::Value PeerProcess::GetJson(const std::string& path) const {
    HttpRequest request;
    request.url = Url() + path;
    const HttpResponse response = HttpConnection::Perform(request);
    Json::Value value;
    std::string errors;
    std::istringstream in(std::string(response.body.begin(), response.body.end()));
    Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors);
    return value;
}
