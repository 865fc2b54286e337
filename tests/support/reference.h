#pragma once

// The reading as plainly as it can be written: one getc per byte through a
// buffered stream and a seek back for every run, as the window has always
// read. Tests and benchmarks hold the core's fast reading to its answers.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "savegame/itemscan.h"
#include "savegame/questsearch.h"
#include "savegame/records.h"

namespace tarnholt::reference {

struct Scan {
    MapPos player;
    std::optional<MapPos> lastJudged;
    std::vector<FoundItem> items;
};

// Nothing when the file is too short to hold the player's position.
std::optional<Scan> ScanItems(std::FILE* file);

std::optional<QuestMatch> Search(std::FILE* file, const std::string& pattern, std::int64_t from);

// Every record in file order, or none and the offset where the bytes stop
// being records.
RecordWalk WalkRecords(std::FILE* file);

}  // namespace tarnholt::reference
