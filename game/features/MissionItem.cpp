/*
 * Builds the mission row as a template and draws a mission's state on it. Init copies the mission
 * and sets texts, colours and button visibility from whether it runs or is finished. A running row
 * subscribes to the per-second event, and UpdateTime then counts down from the stored copy; once
 * the time has run out it drops the subscription, goes through Init again and asks the mission
 * screen to reload. OnDisable ends the subscription too.
 */
#include "game/features/MissionItem.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/data/MissionActions.h"
#include "game/features/RewardItem.h"
#include "game/features/TimedText.h"
#include "game/ui/Localization.h"
#include "game/ui/UILocalize.h"

namespace {

// Sizes the star row and fixes how many stars are built; a mission with more shows seven.
constexpr int kMaxStars = 7;

// The label ignores raycasts so that presses reach the button beneath it, and its text comes from
// the key through UILocalize.
void Button(engine::ui::Builder& b, const char* name, engine::Ref<engine::ui::Button>* out, float x, float y,
            std::uint32_t colour, KEY_LOCALIZATION key) {
    b.Button(name, out).Size(150, 62).Pos(x, y).Color(colour).Children([&] {
        b.Text("Label")
            .Stretch(4)
            .FontSize(26)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .With<UILocalize>([key](UILocalize& l) { l.SetKey(key); });
    });
}

// Takes null, so Init can pass pieces that were not set.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void MissionItem::RegisterTemplate() {
    // Repeat calls end here. RewardItem is registered next because the row's builder instantiates
    // that template.
    if (engine::Template::Has(kTemplate)) return;
    RewardItem::RegisterTemplate();
    // Anchored pieces take their anchor as pivot: positions are of that corner.
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        MissionItem* row = b.node().AddComponent<MissionItem>();
        b.Anchor(engine::ui::Center).Size(kWidth, kHeight);
        b.Image("Bg", &row->imgBg).Stretch().Color(kBgIdle).RaycastTarget(false);
        engine::GameObject* cell = nullptr;
        b.Instance(RewardItem::kTemplate, &cell).Size(120, 120).Anchor(engine::ui::Left).Pos(20, 0);
        if (cell) row->rewardItem = cell->GetComponent<RewardItem>();
        b.Text("Name", &row->txtNameMission)
            .Size(560, 50)
            .Anchor(engine::ui::TopLeft)
            .Pos(160, -14)
            .FontSize(34)
            .Bold()
            .Align(engine::ui::Left)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        b.Node("Stars")
            .Size(kMaxStars * 30, 30)
            .Anchor(engine::ui::TopLeft)
            .Pos(160, -66)
            .Row(2)
            .Children([&] {
                // Each star takes 28 plus a gap of 2, which gives the 30 per star in the row's
                // width.
                for (int k = 0; k < kMaxStars; ++k) {
                    engine::ui::Image* star = nullptr;
                    b.Image("Star" + std::to_string(k), &star)
                        .Size(28, 28)
                        .Sprite("STAR_EPIC")
                        .RaycastTarget(false);
                    row->stars.emplace_back(star);
                }
            });
        row->groupStar = &b.node();
        b.Image("ProgressBack")
            .Size(360, 22)
            .Anchor(engine::ui::BottomLeft)
            .Pos(390, 22)
            .Color(0x151B28FF)
            .RaycastTarget(false)
            .Children([&] {
                b.Image("Fill", &row->imgProgess).Stretch(3).Color(0x48C0FFFF).Fill(0).RaycastTarget(false);
            });
        b.Text("Time", &row->txtTime)
            .Size(200, 36)
            .Anchor(engine::ui::BottomLeft)
            .Pos(550, 48)
            .FontSize(30)
            .Align(engine::ui::Right)
            .TextColor(0xE6ECF5FF)
            .RaycastTarget(false);
        b.Node("Buttons").Size(340, kHeight).Anchor(engine::ui::Right).Pos(-20, 0).Children([&] {
            // Start, Complete and TimeBoost sit on one spot, so Init's visibility rules decide
            // which can be pressed.
            Button(b, "Start", &row->btnStartMission, 85, -32, 0x3A8F4BFF, KEY_LOCALIZATION::Start);
            Button(b, "Complete", &row->btnComplete, 85, -32, 0xE0A030FF, KEY_LOCALIZATION::MissionClaimLb);
            Button(b, "View", &row->btnView, 85, 36, 0x3F6FD8FF, KEY_LOCALIZATION::MissionViewLb);
            Button(b, "TimeBoost", &row->btnTimeBoost, 85, -32, 0x3A8F4BFF, KEY_LOCALIZATION::MissionBoostLb);
            Button(b, "Discard", &row->btnDiscard, -85, -32, 0xB33A3AFF, KEY_LOCALIZATION::MissionDiscardLb);
            b.Button("Lock", &row->btnLock).Size(64, 64).Pos(-85, 36).Color(0x1E2638FF);
            b.Children(
                [&] { b.Image("Icon", &row->imgLock).Stretch(6).Color(kLockOff).RaycastTarget(false); });
        });
    });
}

void MissionItem::Init(const MissionActive& mission) {
    // UpdateTime calls Init with data itself, so mission may be this very member.
    data = mission;
    const MissionRewardConfig& row = mission.missionRewardConfig;
    if (rewardItem) rewardItem->Init(Reward(row.RewardType, row.RewardCount));
    // A Star of 3 leaves stars 0, 1 and 2 on.
    for (int k = 0; k < static_cast<int>(stars.size()); ++k)
        if (stars[k]) stars[k]->gameObject()->SetActive(k < row.Star);
    if (txtNameMission) txtNameMission->SetText(Localization::Get(row.Content));

    const bool finished = MissionActions::IsFinished(mission);
    const bool running = mission.isRunning && !finished;
    if (imgBg) imgBg->SetColor(engine::Color::FromRGBA(finished ? kBgFinished : kBgIdle));
    // The fill's parent is the bar's back, so hiding it hides both.
    Show(imgProgess ? imgProgess->transform()->parent() : nullptr, mission.isRunning);
    Show(btnStartMission.get(), !mission.isRunning);
    Show(btnComplete.get(), finished);
    Show(btnView.get(), mission.isRunning);
    Show(btnDiscard.get(), running);
    Show(btnTimeBoost.get(), running);
    // Dropped first, so that a row set up again while running does not add a second listener and
    // one no longer running gets no more ticks.
    Listen(false);
    if (running) {
        // Called once by hand so the time shows at once instead of after the next tick.
        UpdateTime();
        Listen(true);
    } else {
        if (txtTime) txtTime->SetText("");
        if (imgProgess) imgProgess->SetFillAmount(finished ? 1.0f : 0.0f);
    }
    if (imgLock) imgLock->SetColor(engine::Color::FromRGBA(mission.isLock ? kLockOn : kLockOff));
    gameObject()->SetActive(true);
}

void MissionItem::UpdateTime() {
    tp = data.timeOpen - GameClock::Now();
    // Exactly zero still counts as running here; the end comes once the difference is negative.
    if (tp.TotalSeconds() < 0) {
        Listen(false);
        Init(data);
        if (auto* hub = EventGlobalManager::Instance()) hub->ReloadUIPanel.Raise(UI_PANEL::MissionScreen);
        return;
    }
    if (txtTime) txtTime->SetText(TimedText::Hms(tp));
    const int total = data.missionRewardConfig.Time;
    // With a total of 600 and 150 seconds left the fill is 0.75; a total of zero shows a full bar
    // rather than dividing by it.
    if (imgProgess)
        imgProgess->SetFillAmount(total > 0 ? static_cast<float>(1.0 - tp.TotalSeconds() / total) : 1.0f);
}

// A disabled row takes no ticks, and enabling it does not resubscribe; the next Init of a running
// mission does.
void MissionItem::OnDisable() {
    Listen(false);
}

void MissionItem::Listen(bool on) {
    auto* hub = on ? EventGlobalManager::Instance() : EventGlobalManager::Peek();
    if (!hub) return;
    if (on)
        hub->UpdateTimePerSecond.AddListener(this, &MissionItem::UpdateTime);
    else
        hub->UpdateTimePerSecond.RemoveListener(this, &MissionItem::UpdateTime);
}
