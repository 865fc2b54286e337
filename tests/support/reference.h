#pragma once

// The reading as someone would write it from the file format on paper: one
// getc per byte through a buffered stream and a seek back for every run, with
// every rule spelled out in reference.cpp by its own numbers, never taken from
// the code it judges. Tests, fuzz targets and benchmarks hold the core's fast
// reading to its answers, so it shares nothing with the core but the plain
// types of those answers.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "savegame/founditem.h"
#include "savegame/mappos.h"
#include "savegame/namematch.h"
#include "savegame/record.h"

namespace tarnholt::reference {

// Nothing when the file is too short to hold all 12 bytes of the position.
std::optional<MapPos> PlayerPos(std::FILE* file);

struct Scan {
    MapPos player;
    std::optional<MapPos> lastJudged;
    std::vector<FoundItem> items;
};

// Nothing when the file is too short to hold the player's position.
std::optional<Scan> ScanItems(std::FILE* file);

std::optional<NameMatch> Search(std::FILE* file, const std::string& pattern, std::int64_t from);

// A name file's name: what its first 33 bytes hold up to a zero byte.
std::string SaveName(std::FILE* file);

// Every record in file order, or none and the offset where the bytes stop
// being records.
RecordWalk WalkRecords(std::FILE* file);

}  // namespace tarnholt::reference
