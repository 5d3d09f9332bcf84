#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "UIWindow.h"

// The payment screens on the views stand-in: the SDK's bundle from the resources folder, a
// 320 x 480 point screen at scale 2, the main queue on a manual clock, text measured by the
// stand-in's estimate (Latin half the font size wide, others the full size, lines 1.2 high) and an
// app window for presenting.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Advances the main queue's clock by seconds, pumping at each step of 0.1 s.
    static void Advance(double seconds);

    std::unique_ptr<ui::Window> mWindow;
};
