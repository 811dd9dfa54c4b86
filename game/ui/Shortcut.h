#pragma once

#include <map>
#include <string>

#include "engine/events/Signal.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/SHOP_TAB.h"
#include "game/config/enums/ShortcutType.h"
#include "game/config/enums/UI_PANEL.h"
#include "game/core/Singleton.h"

class GUIManager;
class UserProfile;

// The one navigator: turns a ShortcutType into the opening of that
// feature's screen or popup, on a later pass of the main loop (never inside
// the caller). Screens that take a tab (shop, trade centre) read shopTab
// when they appear. A type without a target does nothing.
//
//   Shortcut::GoTo(ShortcutType::Mission);
class Shortcut : public Singleton<Shortcut> {
  public:
    engine::Ref<GUIManager> Gui;
    engine::Ref<UserProfile> User;
    // The tab the shop or trade centre opens at (the last one asked for).
    static inline SHOP_TAB shopTab = SHOP_TAB::NONE;
    // The gem offer's constants: gems per video, videos a day, seconds between videos.
    static constexpr int kAdsReward = 50;
    static constexpr int kAdsPerDay = 10;
    static constexpr int kAdsCooldown = 6;

    // Plays CLICK_BUTTON, then runs the type's target on a later pass.
    static void GoTo(ShortcutType type);
    // Raised after a deferred move ran, with its type.
    static engine::Signal<ShortcutType>& onGoTo();
    // Opens the address named key in assets/links.json (a warning when there is none).
    static void OpenLink(const char* key);
    // Whether a type has a target.
    static bool HasTarget(ShortcutType type);
    // The panel a type opens (NONE for targets that open no panel).
    static UI_PANEL PanelOf(ShortcutType type);

    // The rewarded-video completion of the gem offer.
    void OnAdsComplete();
    // The gem offer can be taken now: a video left today and the cooldown over.
    static bool CanWatchGemAds();

  protected:
    void OnCreated() override;

  private:
    void Run(ShortcutType type);
    void Open(UI_PANEL id);
    void OpenShop(UI_PANEL id, SHOP_TAB tab);
    void LoadModeScene(int sceneIndex, UI_PANEL screen, bool training);
    void GoToDiamonsAds();
};
