#include "catalogue/FlagsAtOnce.h"

#include "catalogue/ReadRing.h"

#include <QFile>

#include <fcntl.h>
#include <linux/openat2.h>

namespace catalogue {

namespace {

// Reads that wait take a slot each until the kernel is done with them.
constexpr int kSlots = 4;
// From the colour flag on: enough for the SGB flag and for nearly every colour-flag scan.
constexpr int kChunk = 4096;

constexpr open_how kOpenAtOnce = {common::kListedOpenFlags | O_NOATIME, 0, RESOLVE_CACHED};

// readGameFlags's rules on the bytes from 0x143 on; nullopt when they do not settle the
// colour flag (neither byte in a whole chunk, so the file goes on).
std::optional<GameFlags> flagsOfBytes(const char* bytes, int length) {
    constexpr int sgbAt = int(kSgbFlagOffset - kColorFlagOffset);
    const std::optional<bool> color = colorFlagInBytes(bytes, length);
    if (!color && length == kChunk)
        return std::nullopt;
    const bool sgb =
        length > sgbAt && sgbFlagFromByte(static_cast<unsigned char>(bytes[sgbAt])) == kSgbText;
    return GameFlags{sgb, color.value_or(false)}; // a file that ended without either byte has none
}

} // namespace

std::unique_ptr<FlagsAtOnce> FlagsAtOnce::create() {
    std::unique_ptr<ReadRing> ring = ReadRing::create(kSlots, kChunk);
    if (!ring)
        return nullptr;
    return std::unique_ptr<FlagsAtOnce>(new FlagsAtOnce(std::move(ring)));
}

FlagsAtOnce::FlagsAtOnce(std::unique_ptr<ReadRing> ring) : ring_(std::move(ring)) {}

FlagsAtOnce::~FlagsAtOnce() = default;

std::optional<GameFlags> FlagsAtOnce::read(const QString& path) {
    ReadRing::Completion completions[kSlots * kRequestsPerRead];
    ring_->take(completions, int(std::size(completions))); // earlier reads' slots come free
    int slot = 0;
    while (slot < kSlots && ring_->busy(slot))
        ++slot;
    if (ring_->broken() || slot == kSlots)
        return std::nullopt;
    const QByteArray name = QFile::encodeName(path); // the kernel copies it when it takes it
    ring_->queue(slot, AT_FDCWD, name.constData(), kOpenAtOnce, kColorFlagOffset, kChunk);
    if (!ring_->submit(0))
        return std::nullopt;
    int results[kRequestsPerRead] = {};
    const int taken = ring_->take(completions, int(std::size(completions)));
    for (int c = 0; c < taken; ++c) {
        if (completions[c].slot == slot)
            results[int(completions[c].step)] = completions[c].result;
    }
    if (ring_->busy(slot))
        return std::nullopt; // the kernel's worker carries on with it
    const int opened = results[int(ReadRing::Step::Open)];
    const int read = results[int(ReadRing::Step::Read)];
    if (opened < 0 || read < 0)
        return std::nullopt; // not cached, a link, a folder, not ours: the other way tells
    return flagsOfBytes(ring_->buffer(slot), read);
}

} // namespace catalogue
