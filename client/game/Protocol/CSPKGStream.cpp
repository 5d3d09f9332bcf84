/*
 * Collects stream bytes in one fixed buffer and hands out whole packages from it. Unread bytes lie
 * between begin_ and end_: append adds behind end_, and next moves begin_ past each package that
 * peek finds complete.
 */
#include "CSPKGStream.h"

#include <cstring>

namespace PkgCS {

// maxLength_ is read from buffer_, which works because buffer_ is declared first. A bound below
// the smallest package is raised to it.
CSPKGStream::CSPKGStream(std::size_t maxPackageLength)
    : buffer_(std::max(maxPackageLength, kMinPackageLength)), maxLength_(buffer_.size()) {}

std::size_t CSPKGStream::append(const char* data, std::size_t n) {
    // Bytes move only when the free tail is too short or nothing is unread, which saves a copy on
    // most small reads.
    if (begin_ > 0 && (begin_ == end_ || buffer_.size() - end_ < n)) {
        // Move the unfinished package to the front to make room behind it.
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    const std::size_t taken = std::min(n, buffer_.size() - end_);
    if (taken > 0) {
        std::memcpy(buffer_.data() + end_, data, taken);
        end_ += taken;
    }
    return taken;
}

CSPKGStream::Status CSPKGStream::next(const char** package, std::size_t* length) {
    // After a bad length the next package's start is unknown, so the error stays until reset.
    if (broken_) {
        return Status::BadLength;
    }
    std::uint32_t packageLength = 0;
    const Status status = peek(buffer_.data() + begin_, end_ - begin_, maxLength_, &packageLength);
    if (status == Status::BadLength) {
        broken_ = true;
    } else if (status == Status::Package) {
        *package = buffer_.data() + begin_;
        *length = packageLength;
        begin_ += packageLength;
        // Only the indexes go back to 0; the bytes stay in place, so the pointer just returned
        // still holds.
        if (begin_ == end_) {
            begin_ = end_ = 0;
        }
    }
    return status;
}

void CSPKGStream::reset() {
    begin_ = end_ = 0;
    broken_ = false;
}

CSPKGStream::Status CSPKGStream::peek(const char* data, std::size_t available, std::size_t maxPackageLength,
                                      std::uint32_t* length) {
    if (available < 4) {
        return Status::NeedMore;
    }
    // Each byte goes through uint8_t first, since a signed char of 0x80 or more would extend its
    // sign over the higher bytes.
    const std::uint32_t packageLength = (static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[0])) << 24) |
                                        (static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[1])) << 16) |
                                        (static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[2])) << 8) |
                                        static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[3]));
    // The range is tested before completeness, so an impossible length is reported at once. A
    // valid length of 100 with 60 bytes present gives NeedMore.
    if (packageLength < kMinPackageLength || packageLength > maxPackageLength) {
        return Status::BadLength;
    }
    if (packageLength > available) {
        return Status::NeedMore;
    }
    *length = packageLength;
    return Status::Package;
}

}  // namespace PkgCS
