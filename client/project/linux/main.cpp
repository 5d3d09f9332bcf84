// The program's entry on Linux. For now it starts the file layer, reads the engine configuration from
// the resources folder and reports what it loaded.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ZoConfig.h"
#include "ubxFile.h"

namespace {

void PrintUsage(const char* program) {
    std::fprintf(stderr, "usage: %s [--resources DIR]\n", program);
}

std::string JoinList(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

}  // namespace

int main(int argc, char** argv) {
    std::string resources = "resources";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
            resources = argv[++i];
        } else {
            PrintUsage(argv[0]);
            return 2;
        }
    }
    if (chdir(resources.c_str()) != 0) {
        std::fprintf(stderr, "veygame: cannot enter the resources folder \"%s\"\n", resources.c_str());
        return 1;
    }

    ubxFileInit();
    if (!ZoConfig::LoadConfig("ZoEngine.zoConfig")) {
        std::fprintf(stderr, "veygame: \"ZoEngine.zoConfig\" could not be read; defaults in use\n");
        return 1;
    }

    std::printf("Engine configuration \"ZoEngine.zoConfig\" loaded from %s:\n", resources.c_str());
    std::printf("  resource meta:   %s\n", ZoConfig::m2DSResourceMeta.c_str());
    std::printf("  templates:       %s\n", ZoConfig::mGUITemplatePath.c_str());
    std::printf("  language table:  %s\n", ZoConfig::mGUILanguagePath.c_str());
    std::printf("  desktop:         %g x %g\n", ZoConfig::mGUIDesktop.x, ZoConfig::mGUIDesktop.y);
    std::printf("  design desktop:  %g x %g\n", ZoConfig::mOriDesktop.x, ZoConfig::mOriDesktop.y);
    std::printf("  adapter:         %u\n", static_cast<unsigned>(ZoConfig::mGUIAdapter));
    std::printf("  actor frame:     %u ms\n", static_cast<unsigned>(ZoConfig::mActionTime));
    std::printf("  binary load:     %s\n", ZoConfig::mBinaryLoad ? "on" : "off");
    std::printf("  language:        %u\n", static_cast<unsigned>(ZoConfig::mGlobalLang));
    std::printf("  scale coef:      %u\n", static_cast<unsigned>(ZoConfig::mGlobalCoef));
    std::printf("  system fonts:    %s\n", JoinList(ZoConfig::mSysFontVec).c_str());
    std::printf("  art fonts:       %s\n", JoinList(ZoConfig::mArtFontVec).c_str());
    return 0;
}
