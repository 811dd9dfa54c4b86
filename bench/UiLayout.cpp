// A 1,000-row recycling list: building its window, scrolling it, and the
// per-frame walks over the canvas (draw list, raycast) with the list shown.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/time/Application.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A screen with a 1,000-row list of item rows (icon, name, count, button).
struct ListScreen {
    std::unique_ptr<Application> app = std::make_unique<Application>();
    ui::RecyclingList* list = nullptr;
    ui::ScrollRect* scroll = nullptr;

    ListScreen() {
        ui::Builder b = ui::Builder::NewCanvas("Canvas");
        b.Image("Panel")
            .Size(1200, 900)
            .Child()
            .List("Items", 120.0f, &list)
            .Stretch(20)
            .Rows(
                [](ui::Builder& row) {
                    row.Image("Bg").Stretch(4).Children([&] {
                        row.Image("Icon").Anchor(ui::Left).Size(100, 100).Pos(10, 0);
                        row.Text("Name").Anchor(ui::Left).Size(600, 50).Pos(130, 20).FontSize(36);
                        row.Text("Count").Anchor(ui::Left).Size(300, 40).Pos(130, -25).FontSize(28);
                        row.Button("Use").Anchor(ui::Right).Size(200, 80).Pos(-20, 0).Label("Use");
                    });
                },
                [](int index, GameObject& row) {
                    const std::string n = std::to_string(index);
                    row.transform()->Find("Bg/Name")->gameObject()->GetComponent<ui::Text>()->SetText(
                        "Hero " + n);
                    row.transform()
                        ->Find("Bg/Count")
                        ->gameObject()
                        ->GetComponent<ui::Text>()
                        ->SetText("<color=#FFD700>x" + n + "</color>");
                });
        list->SetItemCount(1000);
        scroll = list->scrollRect();
    }
};

void BM_ListBuild(benchmark::State& state) {
    for (auto _ : state) {
        ListScreen s;
        benchmark::DoNotOptimize(s.list->rowObjectCount());
    }
}
BENCHMARK(BM_ListBuild)->Unit(benchmark::kMicrosecond);

// A scroll step of a third of a row each iteration, over the whole list and back.
void BM_ListScroll(benchmark::State& state) {
    ListScreen s;
    float pos = 1.0f;
    float step = -40.0f / (1000 * 120.0f);
    for (auto _ : state) {
        pos += step;
        if (pos <= 0.0f || pos >= 1.0f) step = -step;
        s.scroll->SetVerticalNormalizedPosition(pos);
        s.list->UpdateWindow();
    }
    benchmark::DoNotOptimize(s.list->firstIndex());
}
BENCHMARK(BM_ListScroll);

void BM_ListJump(benchmark::State& state) {
    ListScreen s;
    int i = 0;
    for (auto _ : state) {
        i = (i + 373) % 1000;
        s.list->JumpTo(i);
    }
}
BENCHMARK(BM_ListJump);

// A whole frame with the list scrolling: lifecycle, layout and the window update.
void BM_ListFrame(benchmark::State& state) {
    ListScreen s;
    float pos = 1.0f;
    for (auto _ : state) {
        pos = pos <= 0.0f ? 1.0f : pos - 0.001f;
        s.scroll->SetVerticalNormalizedPosition(pos);
        s.app->Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_ListFrame);

void BM_DrawList(benchmark::State& state) {
    ListScreen s;
    for (auto _ : state) benchmark::DoNotOptimize(ui::Canvas::CollectDrawList().size());
}
BENCHMARK(BM_DrawList);

void BM_RaycastAll(benchmark::State& state) {
    ListScreen s;
    for (auto _ : state) benchmark::DoNotOptimize(ui::EventSystem::RaycastAll({960, 540}).size());
}
BENCHMARK(BM_RaycastAll);

}  // namespace
