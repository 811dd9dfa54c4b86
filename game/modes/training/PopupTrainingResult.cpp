/*
 * Lays out and fills the popup that ends a training duel. Build creates the title, the total and a
 * row per hero slot, asking the subclass for the title's text and colour. OnAppear has the tally
 * work out the shares on Context::listDmgPlayer and then copies the records into the rows by
 * index. Close raises OnTrainingReloadScreen, which takes the training screen back to its floor
 * choice.
 */
#include "game/modes/training/PopupTrainingResult.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/core/Context.h"
#include "game/core/DamageInTraining.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/Utils.h"
#include "game/modes/training/PopupTrainingTotalDamage.h"
#include "game/modes/training/TrainingHeroItemDamage.h"
#include "game/modes/training/TrainingTally.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"
#include "game/ui/UILocalize.h"

void PopupTrainingResult::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.25f;
    b.Image("Dim").Stretch().Color(0x000000A0);
    b.Image("Box").Size(1200, 720).Color(0x141B2BF5).Children([&] {
        b.Text("Title")
            .Size(900, 100)
            .Anchor(engine::ui::Top)
            .Pos(0, -30)
            .FontSize(64)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(TitleColor())
            .Label(Localization::Get(TitleKey()));
        b.Text("TotalDamageLb")
            .Size(500, 60)
            .Pos(-150, 190)
            .FontSize(36)
            .Align(engine::ui::Right)
            .Label(Localization::Get(KEY_LOCALIZATION::TrainingTotalDamage));
        b.Text("TotalDamage")
            .Size(400, 60)
            .Pos(320, 190)
            .FontSize(40)
            .Bold()
            .Align(engine::ui::Left)
            .TextColor(0xFFD966FF)
            .AddTo<UILabel>(&txtTotalDamage);
        b.Node("Heroes").Size(1100, 220).Pos(0, 20).Children([&] {
            for (std::size_t i = 0; i < listHeroDamage.size(); ++i) {
                listHeroDamage[i] = TrainingHeroItemDamage::Make(b, "Hero" + std::to_string(i));
                // The builder still stands on the row just made, so this places it: row 0 at -450,
                // row 5 at -450 + 900 = 450.
                b.Pos(-450.0f + 180.0f * static_cast<float>(i), 0);
            }
        });
        b.Button("ViewDetail", &btnViewDetail).Size(320, 90).Pos(-200, -250).Color(0x3A6FD8FF);
        b.Label(Localization::Get(KEY_LOCALIZATION::TrainingViewDetail)).FontSize(36).Bold();
        b.Button("Close", &btnClose).Size(320, 90).Pos(200, -250).Color(0x27AE60FF);
        b.Label(Localization::Get(KEY_LOCALIZATION::Close)).FontSize(36).Bold();
    });
}

void PopupTrainingResult::OnAppear(float dismissTimer) {
    if (IsOpen()) return;
    UIPanel::OnAppear(dismissTimer);
    // Has to come before the loop: the rows read totalDamagePercent from this same list, in the
    // order it is left in.
    const double total = TrainingTally::ResultShares(Context::listDmgPlayer);
    if (txtTotalDamage) txtTotalDamage->SetText(Utils::ToFormatString(total));
    for (std::size_t i = 0; i < listHeroDamage.size(); ++i) {
        TrainingHeroItemDamage* row = listHeroDamage[i].get();
        if (!row) continue;
        // Rows without a record are hidden: with four records, rows 0 to 3 are filled and rows 4
        // and 5 disappear.
        if (i < Context::listDmgPlayer.size())
            row->Init(Context::listDmgPlayer[i].codeName, Context::listDmgPlayer[i].totalDamagePercent);
        else
            row->SetActive(false);
    }
}

void PopupTrainingResult::OnClickViewDetail() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    PopupTrainingTotalDamage::Show();
}

void PopupTrainingResult::Close() {
    // Once per result: a second tap while it closes sends nothing more.
    if (!IsOpen()) return;
    // The panel closes before the reload is raised, so the check above already holds when the
    // listeners run.
    UIPanel::Close();
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnTrainingReloadScreen.Raise();
}

void PopupTrainingResult::RegisterEvent() {
    if (btnClose) {
        // Clearing first keeps a repeated registration from stacking handlers, so one tap closes
        // once.
        btnClose->onClick.RemoveAllListeners();
        btnClose->onClick.AddListener([this] { Close(); });
    }
    if (btnViewDetail) {
        btnViewDetail->onClick.RemoveAllListeners();
        btnViewDetail->onClick.AddListener(this, &PopupTrainingResult::OnClickViewDetail);
    }
}

void PopupTrainingResult::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
}
