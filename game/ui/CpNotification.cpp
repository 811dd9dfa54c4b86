/*
 * Works out how far the campaign formation's combat power has moved since the last showing and
 * puts the difference on a short-lived bar. Show fetches the panel and calls OnAppear, which runs
 * Init to write the text and schedule the close; OnDisable then stores the total that the next
 * showing is measured against. The static functions stand in for the profile, each one
 * independently of the others.
 */
#include "game/ui/CpNotification.h"

#include "engine/platform/Log.h"
#include "engine/platform/NumberFormat.h"
#include "engine/ui/Builder.h"
#include "game/data/FormationData.h"
#include "game/data/UserProfile.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

std::function<double()> CpNotification::totalCP;
std::function<double()> CpNotification::lastShowCP;
std::function<void(double)> CpNotification::setLastShowCP;

namespace {

FormationData* Formation() {
    UserProfile* profile = UserProfile::Peek();
    return profile ? profile->Formation.get() : nullptr;
}

// A set totalCP decides alone. Without it or a profile formation the total is 0, so the callers
// need no null check.
double TotalCP() {
    if (CpNotification::totalCP) return CpNotification::totalCP();
    FormationData* f = Formation();
    return f ? FormationData::GetTotalCP(f->CampaignFormation) : 0.0;
}

}  // namespace

CpNotification* CpNotification::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* bar = gui ? gui->NewPanel<CpNotification>(UI_PANEL::CpNotification) : nullptr;
    if (bar) bar->OnAppear(0.0f);
    return bar;
}

void CpNotification::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FROM_SCALE;
    animInTime = 0.3f;
    b.Image("Bar")
        .Anchor(engine::ui::Top)
        .Size(520, 100)
        .Pos(0, -160)
        .Color(0x1B2436E6)
        .RaycastTarget(false)
        .Children([&] {
            b.Text("Content")
                .Stretch(12)
                .FontSize(40)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&contentLb);
        });
}

void CpNotification::OnAppear(float dismissTimer) {
    UIPanel::OnAppear(dismissTimer);
    Init();
}

void CpNotification::Init() {
    isInited = true;
    const double total = TotalCP();
    // Starting from the total makes the change 0 when neither lastShowCP nor a formation can
    // supply an earlier value.
    double last = total;
    if (lastShowCP)
        last = lastShowCP();
    else if (FormationData* f = Formation())
        last = f->LastShowCP;
    const double change = total - last;
    const std::string text = engine::NumberFormat::Grouped(change);
    // Only a gain needs a sign added: a total of 11,250 after 10,000 gives "+1,250", while zero
    // and losses keep the formatter's text.
    if (contentLb) contentLb->SetText(change > 0.0 ? "+" + text : text);
    ScheduleClose(kCloseDelay);
}

void CpNotification::OnDisable() {
    // A failure here only loses the marker; the bar is gone either way.
    try {
        // The total is read again here, not carried over from Init, so the stored value is the one
        // in force when the bar goes away.
        const double total = TotalCP();
        if (setLastShowCP)
            setLastShowCP(total);
        else if (FormationData* f = Formation())
            f->LastShowCP = total;
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("CpNotification: the shown combat power was not kept: ") + e.what());
    }
}
