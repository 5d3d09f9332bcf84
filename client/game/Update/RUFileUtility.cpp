#include "RUFileUtility.h"

#include <filesystem>
#include <system_error>

namespace {

void ListInto(const std::string& folder, std::vector<std::string>& files) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    const std::filesystem::directory_iterator end;
    for (; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::string path = folder + "/" + name;
        std::error_code kindError;
        if (it->is_directory(kindError) && !it->is_symlink(kindError)) {
            ListInto(path, files);
        } else if (!it->is_directory(kindError)) {
            files.push_back(path);
        }
    }
}

}  // namespace

std::vector<std::string> RUFileUtility::GenerateFileList(std::string folder) {
    std::vector<std::string> files;
    ListInto(folder, files);
    return files;
}
