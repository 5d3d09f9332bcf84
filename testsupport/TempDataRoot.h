#pragma once

#include <string>

// A fresh data root for one test: a new folder under /tmp, set as the home folder while the object
// lives, then unset and removed with everything in it.
class TempDataRoot {
public:
    TempDataRoot();
    ~TempDataRoot();
    TempDataRoot(const TempDataRoot&) = delete;
    TempDataRoot& operator=(const TempDataRoot&) = delete;

    // False when the folder could not be made (the home folder is then left alone).
    bool Made() const { return !mPath.empty(); }
    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};
