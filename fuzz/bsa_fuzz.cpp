// The archive directory: whatever the bytes, every record it gives lies
// between the header and the directory.
#include "check.h"
#include "gamedata/bsa.h"

using namespace tarnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySource memory(std::vector<std::uint8_t>(data, data + size));
    // Bytes that do not open as an archive are an ordinary outcome, not a failed check.
    const auto archive = BsaArchive::Open(memory);
    if (!archive) return 0;
    const std::int64_t end = static_cast<std::int64_t>(size);
    fuzz::Check(archive->directoryOffset() >= 4 && archive->directoryOffset() <= end, "the directory lies in the file");
    const auto inside = [&](const BsaRecord& r) {
        fuzz::Check(r.offset >= 4 && r.size >= 0 && r.offset + r.size <= archive->directoryOffset(),
                    "a record lies between the header and the directory");
    };
    // The first sixteen records and the last are checked, so the work stays bounded however many
    // the directory claims.
    for (int i = 0; i < archive->count() && i < 16; ++i)
        if (const auto r = archive->At(i)) inside(*r);
    if (archive->count() > 0)
        if (const auto r = archive->At(archive->count() - 1)) inside(*r);
    // A lookup has two layers to test before there is a record, and one found by name or number
    // must keep the same bounds as one reached by index.
    if (const auto found = archive->Find("MAPDITEM.000"); found && *found) inside(**found);
    if (const auto found = archive->FindNumber(7); found && *found) inside(**found);
    return 0;
}
