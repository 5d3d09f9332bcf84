/*
 * Turns the command line into settings ready for use, or into an exit code. Help and version are
 * answered first, then the options are parsed, a script is read, relative folders are anchored to
 * the starting folder and the resources folder is checked. The order matters: the script is read
 * by its path as given, and the resources check uses and prints the anchored path.
 */
#include "ShellCommandLine.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitNoResources = 1;

std::string StartFolder() {
    // With a null buffer getcwd allocates the string itself, so it is freed here; on failure it is
    // null, which free accepts, and the folder comes back empty.
    char* here = getcwd(nullptr, 0);
    std::string folder = here ? here : "";
    std::free(here);
    return folder;
}

// Made absolute against folder when relative; empty stays empty.
void Anchor(std::string& path, const std::string& folder) {
    if (path.empty() || path[0] == '/' || folder.empty()) return;
    // From /home/a, "shots" becomes /home/a/shots; from / it becomes /shots, with no doubled
    // slash.
    path = folder + (folder.back() == '/' ? "" : "/") + path;
}

}  // namespace

std::string ShellResourcesProblem(const std::string& folder) {
    struct stat info;
    // An empty folder name fails here too, so back() below has a character to read.
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return "is not there or is not a folder";
    if (access(folder.c_str(), R_OK | X_OK) != 0) return "cannot be read";
    const std::string config = folder + (folder.back() == '/' ? "" : "/") + "ZoEngine.zoConfig";
    if (access(config.c_str(), R_OK) != 0) return "has no readable ZoEngine.zoConfig";
    return std::string();
}

int ShellReadCommandLine(int argc, char** argv, ShellSettings* settings, FILE* out, FILE* err) {
    // Looked for ahead of the parsing, so either word works even beside an option that would be
    // refused.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(ShellSettings::Usage(), out);
            return 0;
        }
        if (option == "--version") {
            std::fprintf(out, "veygame %s %s\n", settings->bundleVersion.c_str(), settings->buildVersion.c_str());
            return 0;
        }
    }
    std::string error;
    if (!settings->Parse(argc, argv, &error)) {
        std::fprintf(err, "veygame: %s\n%s", error.c_str(), ShellSettings::Usage());
        return kExitUsage;
    }
    const std::string start = StartFolder();
    // A script that does not read ends the program before anything starts. It is read now, from
    // the folder the program started in, and named in messages as it was given.
    if (!settings->scriptFile.empty()) {
        if (!ReadShellScript(settings->scriptFile, &settings->scriptSteps, &error)) {
            std::fprintf(err, "veygame: %s\n", error.c_str());
            return kExitUsage;
        }
    }
    if (settings->shotsFolder.empty()) settings->shotsFolder = start;
    Anchor(settings->shotsFolder, start);
    Anchor(settings->resources, start);
    Anchor(settings->dataRoot, start);
    Anchor(settings->pngPath, start);
    const std::string problem = ShellResourcesProblem(settings->resources);
    if (!problem.empty()) {
        std::fprintf(err,
                     "veygame: the resources folder \"%s\" %s; pass the folder of the game's resources "
                     "with --resources DIR\n",
                     settings->resources.c_str(), problem.c_str());
        return kExitNoResources;
    }
    // A resources folder that was never built has only the XML forms.
    const std::string twins =
        settings->resources + (settings->resources.back() == '/' ? "" : "/") + "Template/GUITemplate.bin";
    // Judged by this one file; lacking it changes the setting, and the run still goes on.
    if (settings->binaryResources && access(twins.c_str(), R_OK) != 0) {
        std::fprintf(err, "veygame: the resources folder has no binary twins (%s); reading the XML forms\n",
                     twins.c_str());
        settings->binaryResources = false;
    }
    return kShellRunProgram;
}
