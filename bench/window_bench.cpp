// "Find Items" in the shown main window, against the scan it is built on:
//
//     QT_QPA_PLATFORM=offscreen tarnholt_window_bench GAME_DIR --benchmark_repetitions=7
//
// A click counts until the window has drawn the filled list, so the time to
// lay out and paint the names is in it, not only the handler's.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/unit1.h"
#include "savegame/itemscan.h"

namespace {

using namespace tarnholt;

std::filesystem::path gameDir;
TForm1* form = nullptr;

void BM_ScanItems(benchmark::State& state) {
    std::size_t listed = 0;
    for (auto _ : state) {
        auto scan = ScanItems(gameDir, 0);
        if (!scan) return state.SkipWithError(scan.error().reason.c_str());
        listed = scan->items.size();
    }
    state.counters["listed"] = static_cast<double>(listed);
}

void BM_FindItemsClick(benchmark::State& state) {
    for (auto _ : state) {
        form->FindItemsBtnClick();
        QApplication::processEvents();
    }
    state.counters["listed"] = static_cast<double>(form->ItemLB->Count());
    // Emptied between runs outside the timing, as a second click empties it.
    form->ItemLB->Clear();
    QApplication::processEvents();
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void FileBench(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->ComputeStatistics("min", Min);
}

BENCHMARK(BM_ScanItems)->Apply(FileBench);
BENCHMARK(BM_FindItemsClick)->Apply(FileBench);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GAME_DIR [benchmark flags]\n", argv[0]);
        return 2;
    }
    gameDir = argv[1];
    auto window = std::make_unique<TForm1>(1.0, gameDir);
    form = window.get();
    form->show();
    QApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
