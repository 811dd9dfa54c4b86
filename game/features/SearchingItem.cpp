/*
 * Builds a drone search slot and moves it between its three looks. LoadData takes the state and
 * the drone data and sets what is visible; for a running search it hands over to UpdateData, which
 * the event hub also calls every second while the slot is enabled. The remaining time is worked
 * out from the game clock at each call, so nothing is counted down and missed ticks do no harm.
 * isSearching and isDone decide whether a tick does anything, and LoadData has to set them before
 * it calls UpdateData.
 */
#include "game/features/SearchingItem.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/features/DroneAnim.h"
#include "game/features/TimedText.h"
#include "game/ui/Localization.h"
#include "game/ui/UILocalize.h"

namespace {

// Accepts a null component, so callers need not test whether a part is bound.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void Label(engine::ui::Builder& b, KEY_LOCALIZATION key, int size = 28) {
    b.Text("Label")
        .Stretch(4)
        .FontSize(size)
        .Bold()
        .Align(engine::ui::Center)
        .RaycastTarget(false)
        .With<UILocalize>([key](UILocalize& l) { l.SetKey(key); });
}

}  // namespace

void SearchingItem::RegisterTemplate() {
    // A second registration is skipped, so this may be called again without harm.
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        SearchingItem* cell = b.node().AddComponent<SearchingItem>();
        b.Anchor(engine::ui::Center).Size(360, 560);
        b.Image("Bg").Stretch().Color(0x1E2638FF).RaycastTarget(false);
        // The button's own colour is fully transparent; what the player sees is the drone picture
        // inside it.
        b.Button("ViewInfo", &cell->btnViewInfo).Size(240, 240).Pos(0, 120).Color(0x00000000).Children([&] {
            b.Image("Drone").Size(200, 200).RaycastTarget(false);
            // The current node here is the Drone image just built, so the animation sits on that
            // object and is given its Image to work with.
            cell->skeDrone = b.node().AddComponent<DroneAnim>();
            cell->skeDrone->ske = b.Get<engine::ui::Image>();
        });
        b.Node("Progress").Size(320, 120).Pos(0, -60).Children([&] {
            b.Text("Text", &cell->txtSearchingProgess)
                .Size(320, 40)
                .Pos(0, 36)
                .FontSize(26)
                .Align(engine::ui::Center)
                .TextColor(0xE6ECF5FF)
                .RaycastTarget(false);
            b.Image("Back").Size(300, 28).Pos(0, 0).Color(0x151B28FF).RaycastTarget(false).Children([&] {
                b.Image("Fill", &cell->imgProgess).Stretch(3).Color(kFillColour).Fill(0).RaycastTarget(false);
            });
            b.Text("Time", &cell->txtSearchingTime)
                .Size(320, 40)
                .Pos(0, -38)
                .FontSize(30)
                .Bold()
                .Align(engine::ui::Center)
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
        });
        // Once the children are done, the current node is Progress again. The reference has to be
        // taken here, before the next element is built.
        cell->objProgess = &b.node();
        b.Image("Done").Size(320, 70).Pos(0, 260).Color(kDoneColour).RaycastTarget(false).Children([&] {
            Label(b, KEY_LOCALIZATION::DroneDoneLb, 34);
        });
        cell->objDone = &b.node();
        b.Button("CheckResult", &cell->btnCheckResult)
            .Size(300, 80)
            .Pos(0, -200)
            .Color(0xE0A030FF)
            .Children([&] { Label(b, KEY_LOCALIZATION::MissionClaimLb); });
        b.Button("Discard", &cell->btnDiscard).Size(140, 80).Pos(-80, -200).Color(0xB33A3AFF).Children([&] {
            Label(b, KEY_LOCALIZATION::MissionDiscardLb, 24);
        });
        b.Button("TimeBoost", &cell->btnTimeBoost)
            .Size(140, 80)
            .Pos(80, -200)
            .Color(0x3A8F4BFF)
            .Children([&] { Label(b, KEY_LOCALIZATION::MissionBoostLb, 24); });
        // The free and locked covers stretch over the slot, less a margin of 12, and LoadData
        // shows at most one of them.
        b.Image("NotUse").Stretch(12).Color(kFreeColour).RaycastTarget(false);
        cell->objNotUse = &b.node();
        b.Image("Lock").Stretch(12).Color(kLockColour).RaycastTarget(false).Children([&] {
            b.Text("Locked")
                .Size(320, 60)
                .Pos(0, 60)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Center)
                .TextColor(0xC8D2E6FF)
                .RaycastTarget(false)
                .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::SlotLockedLb); });
        });
        cell->objLock = &b.node();
        // This button is a sibling of the Lock cover, not its child, so hiding the cover does not
        // hide it; LoadData switches both.
        b.Button("ExpandSlot", &cell->btnExPandSlot)
            .Size(260, 90)
            .Pos(0, -80)
            .Color(0x3F6FD8FF)
            .Children([&] { Label(b, KEY_LOCALIZATION::Buy, 34); });
    });
}

void SearchingItem::LoadData(int state, const DroneData& drone) {
    data = drone;
    if (state == Searching) {
        // Cleared before the refresh below: UpdateData returns at once while isDone is set, so a
        // slot that had finished one drone would never show the next one's progress.
        isDone = false;
        isSearching = true;
        Show(skeDrone.get(), true);
        if (skeDrone) {
            skeDrone->SetSkin(std::string(EnumName(drone.CodeName)));
            skeDrone->SetStatus(true);
        }
        if (objProgess) objProgess->SetActive(true);
        if (objLock) objLock->SetActive(false);
        if (objNotUse) objNotUse->SetActive(false);
        Show(btnViewInfo.get(), true);
        Show(btnExPandSlot.get(), false);
        // Fills in the time at once instead of at the next tick, and also sets the done mark and
        // the claim, discard and boost buttons, which this branch leaves alone.
        UpdateData();
        return;
    }
    // From here on the ticks return early, so they cannot write over the texts cleared below.
    isSearching = false;
    if (txtSearchingTime) txtSearchingTime->SetText("");
    if (txtSearchingProgess) txtSearchingProgess->SetText("");
    if (objProgess) objProgess->SetActive(false);
    Show(skeDrone.get(), false);
    if (objDone) objDone->SetActive(false);
    // Locked shows the cover with its buy button and Free shows the free cover; a value that is
    // neither shows no cover at all.
    if (objLock) objLock->SetActive(state == Locked);
    Show(btnExPandSlot.get(), state == Locked);
    if (objNotUse) objNotUse->SetActive(state == Free);
    for (engine::ui::Button* b :
         {btnViewInfo.get(), btnCheckResult.get(), btnDiscard.get(), btnTimeBoost.get()})
        Show(b, false);
}

void SearchingItem::UpdateData() {
    // The finished look is applied once; later ticks stop here until LoadData starts another
    // search.
    if (isDone || !isSearching) return;
    // timeOpen is the moment the search ends, so the difference is the time left, zero or negative
    // once it is over.
    tp = data.timeOpen - GameClock::Now();
    const std::string progress = Localization::Get(KEY_LOCALIZATION::Searching);
    const std::string opened = std::to_string(data.countOpen), max = std::to_string(data.countMax);
    if (tp.TotalSeconds() > 0) {
        Show(btnCheckResult.get(), false);
        Show(btnDiscard.get(), true);
        Show(btnTimeBoost.get(), true);
        if (objDone) objDone->SetActive(false);
        // The share already done: with timeTotal 3600 and 900 seconds left it is 1 - 0.25 = 0.75.
        // A total of zero or less counts as full, which avoids dividing by zero.
        const float f = data.timeTotal > 0 ? 1.0f - static_cast<float>(tp.TotalSeconds()) /
                                                        static_cast<float>(data.timeTotal)
                                           : 1.0f;
        // The text takes the opened count, the maximum and the percentage, in that order. The cast
        // drops the fraction, so 0.756 is shown as 75.
        if (txtSearchingProgess)
            txtSearchingProgess->SetText(StringExtensions::FillFormat(
                progress, {opened, max, std::to_string(static_cast<int>(f * 100))}));
        if (imgProgess) imgProgess->SetFillAmount(f);
        if (txtSearchingTime) txtSearchingTime->SetText(TimedText::HmsOfDay(tp));
        return;
    }
    // Reached on the first refresh with no time left, which may be the one made by LoadData if the
    // search ended earlier.
    isDone = true;
    Show(btnCheckResult.get(), true);
    if (objDone) objDone->SetActive(true);
    Show(btnDiscard.get(), false);
    Show(btnTimeBoost.get(), false);
    if (txtSearchingProgess)
        txtSearchingProgess->SetText(StringExtensions::FillFormat(progress, {opened, max, "100"}));
    if (imgProgess) imgProgess->SetFillAmount(1.0f);
    if (txtSearchingTime) txtSearchingTime->SetText("00:00:00");
    if (skeDrone) skeDrone->SetStatus(false);
}

// Listens only while enabled. After a pause the next tick shows the right time, since it is
// computed from the clock.
void SearchingItem::OnEnable() {
    if (auto* hub = EventGlobalManager::Instance())
        hub->UpdateTimePerSecond.AddListener(this, &SearchingItem::UpdateData);
}

// Undoes OnEnable, so the hub does not go on calling a disabled slot; with no hub there is nothing
// to remove.
void SearchingItem::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->UpdateTimePerSecond.RemoveListener(this, &SearchingItem::UpdateData);
}
