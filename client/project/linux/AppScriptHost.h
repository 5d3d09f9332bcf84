#pragma once

#include <string>
#include <vector>

#include "ShellScript.h"

class AppDelegate;

// The shell as a run script reaches it: touches go the way injected touches go, pictures are the
// view's last frame, written on the delegate's pictures' worker. The delegate is the caller's and
// must outlive the host.
class AppScriptHost : public ShellScriptHost {
public:
    explicit AppScriptHost(AppDelegate* delegate) : mDelegate(delegate) {}
    bool TakesTouches() const override;
    void Touch(const ShellTouch& touch) override;
    bool WriteFrame(const std::string& path) override;
    std::vector<std::string> PicturesNotWritten(bool wait) override;
    void ToViewPoint(float x, float y, float* viewX, float* viewY) const override;

private:
    AppDelegate* mDelegate;
};
