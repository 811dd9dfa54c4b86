/*
 * Builds and runs the panel that both fight results share. Build makes the layout and a first line
 * of hero rows; OnAppear turns Context::listDmgElementPlayer into sorted shares, adds rows if the
 * team needs them, fills in the totals and starts the countdown. Update lowers timeClose and at
 * zero calls the virtual Close, which the close button calls too. A derived Close goes through
 * CloseOnce, so its own closing work is done once per opening.
 */
#include "game/modes/element/PopupElementResult.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Context.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"
#include "game/modes/element/ScreenElement.h"
#include "game/modes/training/TrainingHeroItemDamage.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

// The total must be complete before a percentage is taken, hence two passes. Damages of 300 and 99
// give a total of 400 and shares of 75 and 24.75, so the shares add up to slightly less than 100.
std::vector<PopupElementResult::Share> PopupElementResult::Shares(const std::map<HERO, double>& damage,
                                                                  double& total) {
    total = 1.0;
    for (const auto& [hero, d] : damage) total += d;
    std::vector<Share> out;
    for (const auto& [hero, d] : damage) out.push_back({hero, d, static_cast<float>(d / total * 100.0)});
    std::stable_sort(out.begin(), out.end(),
                     [](const Share& a, const Share& b) { return a.damage > b.damage; });
    return out;
}

void PopupElementResult::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.25f;
    using engine::ui::Align;
    b.Image("Dim").Stretch().Color(0x000000A0);
    b.Image("Box").Size(1300, 780).Color(0x141B2BF5).Children([&] {
        b.Text("Title")
            .Size(900, 100)
            .Anchor(Align::Top)
            .Pos(0, -30)
            .FontSize(64)
            .Bold()
            .Align(Align::Center)
            .TextColor(TitleColor())
            .Label(Localization::Get(TitleKey()));
        // Makes one line of the summary: a right-aligned caption facing a left-aligned value. The
        // value starts without text and is bound to out, so that OnAppear can fill it.
        auto line = [&](const char* name, float y, KEY_LOCALIZATION key, engine::Ref<UILabel>* out) {
            b.Text(std::string(name) + "Lb")
                .Size(500, 60)
                .Pos(-150, y)
                .FontSize(36)
                .Align(Align::Right)
                .Label(Localization::Get(key));
            b.Text(name)
                .Size(400, 60)
                .Pos(320, y)
                .FontSize(40)
                .Bold()
                .Align(Align::Left)
                .TextColor(0xFFD966FF)
                .AddTo<UILabel>(out);
        };
        line("TotalDamage", 220, KEY_LOCALIZATION::TrainingTotalDamage, &txtTotalDamage);
        line("TotalTime", 160, KEY_LOCALIZATION::ElementFightTime, &txtTotalTime);
        b.Node("Heroes").Size(1200, 420).Pos(0, -90).Bind(&heroes);
        b.Image("CloseBar").Size(500, 20).Anchor(Align::Bottom).Pos(0, 40).Color(0x1B2233FF).Children([&] {
            b.Image("Fill", &imgProgess).Stretch().Color(0x8FC1FFFF).Fill(1.0f).RaycastTarget(false);
        });
        b.Text("CloseIn")
            .Size(500, 40)
            .Anchor(Align::Bottom)
            .Pos(0, 75)
            .FontSize(28)
            .Align(Align::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&txtCloseIn);
        b.Button("Close", &btnClose).Size(100, 100).Anchor(Align::TopRight).Pos(-30, -30).Color(0xC0392BFF);
        b.Label("X").FontSize(50).Bold();
    });
    // Comes after the layout, because EnsureRows does nothing until heroes is bound.
    EnsureRows(kRowsPerLine);
}

// Rows are only added, never removed, so a later call reuses those already made. Row 7 is the
// second of the second line: x = -475 + 190 = -285 and y = 100 - 210 = -110.
void PopupElementResult::EnsureRows(std::size_t n) {
    if (!heroes || listHeroDamage.size() >= n) return;
    engine::ui::Builder b(*heroes);
    while (listHeroDamage.size() < n) {
        const std::size_t i = listHeroDamage.size();
        listHeroDamage.emplace_back(TrainingHeroItemDamage::Make(b, "Hero" + std::to_string(i)));
        // Lines of six from the top; a larger team starts another line.
        b.Pos(-475.0f + 190.0f * static_cast<float>(i % kRowsPerLine),
              100.0f - 210.0f * static_cast<float>(i / kRowsPerLine));
    }
}

void PopupElementResult::OnAppear(float time) {
    // A popup already open keeps its figures and its running countdown.
    if (IsOpen()) return;
    UIPanel::OnAppear(0.0f);
    double total = 1.0;
    const std::vector<Share> shares = Shares(Context::listDmgElementPlayer, total);
    EnsureRows(shares.size());
    // Rows beyond the team are hidden: with four heroes, rows 4 and 5 of the first six are
    // switched off.
    for (std::size_t k = 0; k < listHeroDamage.size(); ++k) {
        TrainingHeroItemDamage* row = listHeroDamage[k].get();
        if (!row) continue;
        if (k < shares.size())
            row->Init(shares[k].hero, shares[k].percent);
        else
            row->SetActive(false);
    }
    if (txtTotalTime) txtTotalTime->SetText(ScreenElement::ClockText(time));
    // Takes off the 1 that Shares starts its total with, so a fight without damage shows 0.
    if (txtTotalDamage) txtTotalDamage->SetText(Utils::ToFormatString(total - 1.0));
    // The countdown spans the way in and ten seconds.
    timeClose = kCloseSeconds;
    // A delayAnimIn of 2.5 gives 10 / 12.5 = 0.8 per second, so the value falls from 10 to 0 in
    // 12.5 s. A negative delay counts as 0 and gives a rate of 1.
    closeRate = kCloseSeconds / (std::max(0.0f, delayAnimIn) + kCloseSeconds);
    isCounting = true;
    // Shows the full bar and number at once, before the first Update.
    UpdateTimeClose(timeClose);
}

void PopupElementResult::Update() {
    UIPanel::Update();
    if (!isCounting) return;
    timeClose = std::max(0.0f, timeClose - engine::Time::deltaTime() * closeRate);
    UpdateTimeClose(timeClose);
    if (timeClose <= 0.0f) {
        // Cleared before Close, so the next Update cannot close the panel a second time.
        isCounting = false;
        Close();
    }
}

// The bar moves smoothly while the number is rounded: 7.6 fills 0.76 of the bar and reads 8.
void PopupElementResult::UpdateTimeClose(float y) {
    if (imgProgess) imgProgess->SetFillAmount(y / kCloseSeconds);
    if (txtCloseIn)
        txtCloseIn->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::CloseIn),
                                                         {std::to_string(static_cast<int>(std::lround(y)))}));
}

// The countdown stops even if the panel is not open. False tells the derived Close to skip its
// event and rewards.
bool PopupElementResult::CloseOnce() {
    isCounting = false;
    if (!IsOpen()) return false;
    UIPanel::Close();
    return true;
}

void PopupElementResult::RegisterEvent() {
    if (!btnClose) return;
    // Removing first keeps a repeated registration from calling Close twice for one press.
    btnClose->onClick.RemoveAllListeners();
    btnClose->onClick.AddListener([this] { Close(); });
}

void PopupElementResult::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
}
