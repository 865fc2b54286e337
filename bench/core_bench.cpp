// The reading core on a generated save tree, side by side with the plain
// byte-at-a-time reading and with reading the file alone:
//
//     tarnholt_bench GAME_DIR --benchmark_repetitions=7 [benchmark flags]
//
// GAME_DIR is one that tarnholt_make_save_tree wrote; slot 0 is read. Each
// repetition is one pass over the file, and the "_min" row the best of them.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "reference.h"
#include "savegame/itemlist.h"
#include "savegame/itemscan.h"
#include "savegame/namesearch.h"
#include "savegame/records.h"
#include "savegame/savetree.h"
#include "savegame/slotpaths.h"

namespace {

using namespace tarnholt;

std::filesystem::path gameDir;
std::filesystem::path treePath;

// A text that no record holds, so the search reads the whole file.
constexpr const char* kAbsent = "Wand";

void Fail(benchmark::State& state, const ReadError& error) {
    state.SkipWithError((error.path + ": " + error.reason).c_str());
}

// What any reader pays at least: every block read once.
void BM_ReadOnly(benchmark::State& state) {
    std::vector<std::uint8_t> buf(ReadOptions{}.blockSize);
    for (auto _ : state) {
        auto file = OpenSaveTree(gameDir, 0);
        if (!file) return Fail(state, file.error());
        for (std::int64_t at = 0;; at += static_cast<std::int64_t>(buf.size())) {
            auto got = file->ReadAt(at, buf);
            if (!got) return Fail(state, got.error());
            benchmark::DoNotOptimize(buf.data());
            if (*got < buf.size()) break;
        }
    }
}

void BM_ScanItems(benchmark::State& state) {
    std::size_t listed = 0;
    for (auto _ : state) {
        auto scan = ScanItems(gameDir, 0);
        if (!scan) return Fail(state, scan.error());
        listed = scan->items.size();
    }
    state.counters["listed"] = static_cast<double>(listed);
}

// The fallback of machines without SSE2.
void BM_ScanItemsPortable(benchmark::State& state) {
    for (auto _ : state) {
        auto file = OpenSaveTree(gameDir, 0);
        if (!file) return Fail(state, file.error());
        ReadOptions options;
        options.portableOnly = true;
        auto scan = ScanItems(*file, options);
        if (!scan) return Fail(state, scan.error());
    }
}

void BM_ScanItemsPlain(benchmark::State& state) {
    std::size_t listed = 0;
    for (auto _ : state) {
        std::FILE* f = std::fopen(treePath.c_str(), "rb");
        if (!f) return state.SkipWithError("cannot open the save tree");
        const auto scan = reference::ScanItems(f);
        std::fclose(f);
        if (!scan) return state.SkipWithError("save tree too short");
        listed = scan->items.size();
    }
    state.counters["listed"] = static_cast<double>(listed);
}

// The record walk alone, as the streaming form passes records on; on a tree
// that is no record tree it ends at once. Its count goes in the "listed"
// column too, as a CSV report wants the same counters in every row.
void BM_WalkRecords(benchmark::State& state) {
    std::size_t records = 0;
    for (auto _ : state) {
        auto file = OpenSaveTree(gameDir, 0);
        if (!file) return Fail(state, file.error());
        records = 0;
        auto walk = WalkRecords(*file, [&](const Record&) { ++records; });
        if (!walk) return Fail(state, walk.error());
        if (walk->unreadable) records = 0;
    }
    state.counters["listed"] = static_cast<double>(records);
}

// "Find Items" with the facts: the records, the scan, and the rows only the
// records find, as the window and tarnholt-cli items get them.
void BM_ListItems(benchmark::State& state) {
    std::size_t listed = 0;
    for (auto _ : state) {
        auto list = ListItems(gameDir, 0);
        if (!list) return Fail(state, list.error());
        listed = list->items.size();
    }
    state.counters["listed"] = static_cast<double>(listed);
}

void BM_SearchAbsent(benchmark::State& state) {
    for (auto _ : state) {
        auto found = SearchSaveTree(gameDir, 0, kAbsent, 0);
        if (!found) return Fail(state, found.error());
        if (*found) return state.SkipWithError("the absent text was found");
    }
}

void BM_SearchAbsentPortable(benchmark::State& state) {
    for (auto _ : state) {
        auto file = OpenSaveTree(gameDir, 0);
        if (!file) return Fail(state, file.error());
        ReadOptions options;
        options.portableOnly = true;
        auto found = SearchSaveTree(*file, kAbsent, 0, options);
        if (!found) return Fail(state, found.error());
        if (*found) return state.SkipWithError("the absent text was found");
    }
}

void BM_SearchAbsentPlain(benchmark::State& state) {
    for (auto _ : state) {
        std::FILE* f = std::fopen(treePath.c_str(), "rb");
        if (!f) return state.SkipWithError("cannot open the save tree");
        const auto found = reference::Search(f, kAbsent, 0);
        std::fclose(f);
        if (found) return state.SkipWithError("the absent text was found");
    }
}

// Search and Again through every match of a common name.
void BM_SearchEvery(benchmark::State& state) {
    std::size_t matches = 0;
    for (auto _ : state) {
        auto file = OpenSaveTree(gameDir, 0);
        if (!file) return Fail(state, file.error());
        matches = 0;
        for (std::int64_t from = 0;;) {
            auto found = SearchSaveTree(*file, "Longsword", from);
            if (!found) return Fail(state, found.error());
            if (!*found) break;
            from = (*found)->searchPos;
            ++matches;
        }
    }
    state.counters["matches"] = static_cast<double>(matches);
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Whole-file work: one pass per repetition, and the best of them reported, as
// the noise of a shared machine only ever adds time.
void FileBench(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->ComputeStatistics("min", Min);
}

BENCHMARK(BM_ReadOnly)->Apply(FileBench);
BENCHMARK(BM_ScanItems)->Apply(FileBench);
BENCHMARK(BM_ScanItemsPortable)->Apply(FileBench);
BENCHMARK(BM_ScanItemsPlain)->Apply(FileBench);
BENCHMARK(BM_WalkRecords)->Apply(FileBench);
BENCHMARK(BM_ListItems)->Apply(FileBench);
BENCHMARK(BM_SearchAbsent)->Apply(FileBench);
BENCHMARK(BM_SearchAbsentPortable)->Apply(FileBench);
BENCHMARK(BM_SearchAbsentPlain)->Apply(FileBench);
BENCHMARK(BM_SearchEvery)->Apply(FileBench);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GAME_DIR [benchmark flags]\n", argv[0]);
        return 2;
    }
    gameDir = argv[1];
    treePath = ResolveSlotPath(gameDir, SlotPathText(kSaveTreeFile, 0));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
