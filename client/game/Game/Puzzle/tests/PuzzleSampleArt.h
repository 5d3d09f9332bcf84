#pragma once

#include "PuzzleChessRes.h"
#include "Zo2DSSampleSetFixture.h"

// The sprite library started on the sample set in a headless GL context, with the appearance
// table initialised on it.
class PuzzleSampleArtTest : public Zo2DSSampleSetFixture {
protected:
    void SetUp() override {
        Zo2DSSampleSetFixture::SetUp();
        VeyGame::PuzzleChessRes::Create();
        VeyGame::PuzzleChessRes::self->Initialize();
    }
    void TearDown() override {
        delete VeyGame::PuzzleChessRes::self;
        VeyGame::PuzzleChessRes::self = nullptr;
        Zo2DSSampleSetFixture::TearDown();
    }
};
