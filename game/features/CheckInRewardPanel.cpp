#include "game/features/CheckInRewardPanel.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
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
    if (scrolLRect) scrolLRect->SetHorizontalNormalizedPosition(scrollValue);
}
