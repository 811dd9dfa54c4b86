/*
 * Builds and fills the horizontal strip of check-in days. Build makes a scroll view with an
 * inactive row that serves as the list's prefab, and one enlarged row outside the scroll for the
 * final day. Init then hands out the day indexes, redraws the rows and tweens the scroll position,
 * relying on the widgets that Build stored in the panel. A repeated Init keeps the current scroll
 * position and moves on from there.
 */
#include "game/features/CheckInRewardPanel.h"

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Builder.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/features/CheckInRewardItem.h"
#include "game/ui/UIScrollview.h"

CheckInRewardPanel* CheckInRewardPanel::Build(engine::ui::Builder& b, const char* rowTemplate) {
    auto* panel = b.node().AddComponent<CheckInRewardPanel>();
    b.Children([&] {
        engine::ui::ScrollRect* scroll = nullptr;
        b.ScrollView("Days", &scroll).Size(1000, 320).Pos(-130, 60);
        scroll->SetVertical(false);
        scroll->SetHorizontal(true);
        panel->scrolLRect = scroll;
        UIScrollview* view = b.node().AddComponent<UIScrollview>();
        engine::ui::RectTransform* content = scroll->content();
        engine::ui::Builder list(*content->gameObject());
        list.Row(12, {10, 10, 10, 10}).FitContent();
        engine::GameObject* row = nullptr;
        list.Instance(rowTemplate, &row).Active(false);
        view->Root = content;
        // Stays null when the template gave no row.
        view->Prefab = row ? row->GetComponent<UIItem>() : nullptr;
        panel->Scrollview = view;
        engine::GameObject* last = nullptr;
        b.Instance(rowTemplate, &last).Pos(500, 60).Scale(1.15f);
        panel->LastItem = last ? last->GetComponent<CheckInRewardItem>() : nullptr;
    });
    return panel;
}

void CheckInRewardPanel::Init(int total, float scrollValue) {
    if (LastItem) {
        // The final day leaves the list: with total 7, LastItem gets index 6 and the list draws 0
        // to 5; without LastItem the list draws 0 to 6.
        --total;
        LastItem->ItemIndex = total;
        LastItem->Init();
    }
    if (Scrollview) {
        Scrollview->Renew();
        for (int d = 0; d < total; ++d)
            if (auto* item = Scrollview->NewObject<CheckInRewardItem>(d)) item->Init();
    }
    scrollTarget = scrollValue;
    if (!scrolLRect) return;
    // The row takes its new width now, so the move starts from a settled position.
    if (engine::ui::RectTransform* content = scrolLRect->content())
        if (auto* layout = content->GetComponent<engine::ui::LayoutGroup>()) layout->Layout();
    if (!filled) scrolLRect->SetHorizontalNormalizedPosition(0.0f);  // a new list starts at its first day
    filled = true;
    // A scroll still running gives way: the new one starts from where that one got.
    engine::Tweens::Kill(scrolLRect.get());
    // Both lambdas read and write through this pointer, and as the tween's target it is the same
    // key that Kill takes on the next Init.
    engine::ui::ScrollRect* scroll = scrolLRect.get();
    engine::Tweens::To([scroll] { return scroll->horizontalNormalizedPosition(); },
                       [scroll](float x) { scroll->SetHorizontalNormalizedPosition(x); }, scrollValue,
                       kScrollSeconds)
        .SetTarget(scroll);
}
