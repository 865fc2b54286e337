// "Find Items" in the shown main window, against the scan it is built on:
//
//     QT_QPA_PLATFORM=offscreen tarnholt_window_bench GAME_DIR --benchmark_repetitions=7
//
// A click counts until the window has drawn the filled list, so the time to
// lay out and paint the names is in it, not only the handler's.

#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/items/itemtable.h"
#include "app/window/mainwindow.h"
#include "savegame/itemscan.h"

namespace {

using namespace tarnholt;

std::filesystem::path gameDir;
MainWindow* window = nullptr;
QPushButton* findItemsButton = nullptr;
ItemTable* itemList = nullptr;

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
        findItemsButton->click();
        QApplication::processEvents();
    }
    state.counters["listed"] = static_cast<double>(itemList->count());
    // Emptied between runs outside the timing, as a second click empties it.
    itemList->clearItems();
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
    auto shown = std::make_unique<MainWindow>(1.0, gameDir);
    window = shown.get();
    findItemsButton = window->findChild<QPushButton*>(QStringLiteral("findItemsButton"));
    itemList = window->findChild<ItemTable*>(QStringLiteral("itemList"));
    window->show();
    QApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
