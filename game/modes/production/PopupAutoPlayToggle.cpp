/*
 * Shows the auto-play switch and flips the saved choice when it is tapped. UpdateState reads the
 * profile, so the view keeps no copy of the choice, and the popup calls it on every tick as well
 * as after a tap. Each call also refreshes the main screen's own auto-play display when that
 * screen exists.
 */
#include "game/modes/production/PopupAutoPlayToggle.h"

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/config/enums/BUFF.h"
#include "game/core/GameClock.h"
#include "game/data/BuffData.h"
#include "game/data/ProductData.h"
#include "game/data/UserProfile.h"
#include "game/features/MainBuffs.h"
#include "game/features/MainScreenStyle.h"
#include "game/features/ScreenMain.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"

namespace {
using S = MainScreenStyle;
}  // namespace

void PopupAutoPlayToggle::Build(engine::ui::Builder& b, engine::Vector2 at) {
    b.Node("Toggle", nullptr).Size(200, 90).Pos(at.x, at.y).Bind(&ToggleObject).Children([&] {
        b.Button("Switch", &ToggleButton).Stretch().Color(0x23304AFF);
        // The images lie over the button and ignore raycasts, so a tap on them still reaches the
        // switch. The 80 wide knob at 40 or -40 stays within the 200 wide track.
        b.Image("On", nullptr).Stretch(6).Color(0x27AE60FF).RaycastTarget(false).Bind(&OnObject);
        b.Image("Off", nullptr).Stretch(6).Color(0x5A6478FF).RaycastTarget(false).Bind(&OffObject);
        b.Image("Knob", nullptr).Size(80, 80).Color(0xFFFFFFFF).RaycastTarget(false).Bind(&SliderObject);
    });
}

void PopupAutoPlayToggle::UpdateState() {
    GUIManager* gui = GUIManager::Peek();
    if (auto* main = gui ? dynamic_cast<ScreenMain*>(gui->GetPanel(UI_PANEL::MainScreen)) : nullptr)
        main->UpdateAutoPlay();
    const UserProfile* user = UserProfile::Peek();
    const ProductData* data = user ? user->Production.get() : nullptr;
    const bool buff = user && user->BuffData && user->BuffData->BuffAvailable(BUFF::AUTO_PRODUCT);
    // Either source is enough: time that has not run out, or the subscription buff. It also
    // requires the production data, which is why the lines after the early return use it without a
    // check.
    const bool shown = data && (data->AutoPlayEndTime >= GameClock::Now() || buff);
    S::SetActive(ToggleObject, shown);
    if (!shown) return;
    S::SetActive(OffObject, !data->AutoPlayState);
    S::SetActive(OnObject, data->AutoPlayState);
    // This runs about once a second, so a slide from an earlier call may still be going. It is
    // stopped first, or two tweens would move the knob at once.
    move_.Kill();
    if (SliderObject)
        move_ = engine::Tweens::LocalMove(SliderObject.get(), data->AutoPlayState ? OnPosition : OffPosition,
                                          speed);
}

void PopupAutoPlayToggle::Toggle() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = UserProfile::Peek();
    if (!user || !user->Production) return;
    // Flipped and saved before UpdateState, which reads the choice back for both this switch and
    // the main screen.
    user->Production->AutoPlayState = !user->Production->AutoPlayState;
    user->Production->Save(true);
    UpdateState();
}
