// Opening and closing popups through the panel manager: the cost of the
// filing, the listener wiring and the close flow, with the panel made once
// from its template, and the cost of a first opening that builds it.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/Application.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupNotify.h"
#include "game/ui/PopupWarning.h"

namespace {

constexpr int kPopups = 1000;

void QuietTable() {
    engine::PrefsStore::SetCurrent(engine::PrefsStore::OpenInMemory());
    Localization::Reset();
    Localization::loadFunction = [](std::string_view) {
        return std::optional<std::string>("KEY,English\nConfirmLb,Confirm\nCancelLb,Cancel\n");
    };
}

// 1,000 confirm boxes opened and closed one after another (one panel, reused).
void BM_OpenClose1000Popups(benchmark::State& state) {
    QuietTable();
    engine::Application app;
    GUIManager::Instance();
    for (auto _ : state) {
        for (int i = 0; i < kPopups; ++i) {
            PopupConfirm* popup = PopupConfirm::Show(
                "Title", "Content", "", [] {}, true, "", [] {});
            popup->Close();
        }
        app.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kPopups);
}
BENCHMARK(BM_OpenClose1000Popups)->Unit(benchmark::kMillisecond);

// 1,000 openings spread over three popups, each one stacking above the
// others, then every popup closed from the top as the back key would.
void BM_Stack1000PopupsThenCloseFromTop(benchmark::State& state) {
    QuietTable();
    engine::Application app;
    GUIManager* gui = GUIManager::Instance();
    for (auto _ : state) {
        for (int i = 0; i < kPopups; ++i) {
            switch (i % 3) {
                case 0:
                    PopupConfirm::Show("Title", "Content");
                    break;
                case 1:
                    PopupNotify::Show("Notice");
                    break;
                default:
                    PopupWarning::Show("Warning", 2.0f);
                    break;
            }
        }
        while (gui->GetTopPopup()) gui->DismissTopPopup();
        app.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kPopups);
}
BENCHMARK(BM_Stack1000PopupsThenCloseFromTop)->Unit(benchmark::kMillisecond);

// The first opening of a panel: its template builds the widget tree.
void BM_FirstOpening(benchmark::State& state) {
    QuietTable();
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<engine::Application>();
        GUIManager::Instance();
        state.ResumeTiming();
        benchmark::DoNotOptimize(PopupConfirm::Show("Title", "Content"));
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMicrosecond);

}  // namespace
