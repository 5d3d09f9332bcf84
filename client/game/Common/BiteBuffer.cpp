/*
 * Construction and reset share InitBuffVec, which frees any old blocks before it pushes a single
 * new one.
 */
#include "BiteBuffer.h"

BiteBuffer::BiteBuffer() { InitBuffVec(); }

BiteBuffer::~BiteBuffer() { FreeBlocks(); }

void BiteBuffer::FreeBlocks() {
    for (unsigned char* block : mBlocks) {
        delete[] block;
    }
    mBlocks.clear();
}

void BiteBuffer::InitBuffVec() {
    FreeBlocks();
    mWords[0] = 0;
    mWords[1] = 0;
    mWords[2] = kBlockSize * 8;
    mWords[3] = 0;
    mBlocks.push_back(new unsigned char[kBlockSize]());
}
