/*
 * Sets the time scale to zero, then opens a confirm popup and moves the caller's quit and stay
 * actions into it.
 */
#include "game/modes/field/ModeQuit.h"

#include "engine/time/Time.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupConfirm.h"

void ModeQuit::Ask(std::function<void()> onQuit, std::function<void()> onStay) {
    engine::Time::SetTimeScale(0.0f);
    PopupConfirm::Show(Localization::Get(KEY_LOCALIZATION::QuitTit),
                       Localization::Get(KEY_LOCALIZATION::QuitDes), "", std::move(onQuit), true, "",
                       std::move(onStay));
}
