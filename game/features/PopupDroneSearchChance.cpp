/*
 * Lists what a drone kind can find, one item per reward with its count and chance. Show passes the
 * config row to OnAppear, which reads its parallel lists by index. Item objects are kept in rows
 * and reused, so new ones are made only when a longer list comes along.
 */
#include "game/features/PopupDroneSearchChance.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/Reward.h"
#include "game/features/PopupFrame.h"
#include "game/features/SearchChanceItem.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"

PopupDroneSearchChance* PopupDroneSearchChance::Show(const DroneSearch& row) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupDroneSearchChance>(UI_PANEL::PopupDroneSearchChance) : nullptr;
    if (popup) popup->OnAppear(row);
    return popup;
}

void PopupDroneSearchChance::Build(engine::ui::Builder& b) {
    SearchChanceItem::RegisterTemplate();
    PopupFrame::Build(b, *this, 900, 900, &txtTitle, &btnClose, &btnClose2, [&] {
        engine::ui::ScrollRect* list = nullptr;
        b.ScrollView("List", &list).Size(800, 740).Pos(0, -40);
        tfListItem = list->content();
        engine::ui::Builder(*tfListItem->gameObject()).Column(8, {10, 10, 10, 10}).FitContent();
    });
}

void PopupDroneSearchChance::OnAppear(const DroneSearch& row) {
    // An opening that arrives while the panel is already initialised keeps the current content.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    if (txtTitle) txtTitle->SetText(Localization::Get(EnumName(row.CodeName)));
    std::size_t i = 0;
    for (; i < row.RewardType.size(); ++i) {
        // A failed instance still adds an empty Ref, so this loop ends and the check below stops
        // the filling.
        while (rows.size() <= i && tfListItem) {
            engine::GameObject* made = nullptr;
            engine::ui::Builder(*tfListItem->gameObject()).Instance(SearchChanceItem::kTemplate, &made);
            rows.emplace_back(made ? made->GetComponent<SearchChanceItem>() : nullptr);
        }
        if (i >= rows.size() || !rows[i]) break;
        // The lists may differ in length: a reward without a count gets 0, and one without a
        // percentage gets 0.0.
        const std::int64_t count = i < row.RewardCount.size() ? row.RewardCount[i] : 0;
        rows[i]->Init(Reward(row.RewardType[i], count),
                      i < row.PercentView.size() ? row.PercentView[i] : 0.0f);
    }
    // Hides leftovers: with five items from before and three rewards now, items 0 to 2 are
    // refilled and 3 and 4 are switched off.
    for (; i < rows.size(); ++i)
        if (rows[i]) rows[i]->gameObject()->SetActive(false);
}

void PopupDroneSearchChance::RegisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupDroneSearchChance::UnregisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.RemoveAllListeners();
}
