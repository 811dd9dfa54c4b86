#include "game/launch/PlayerRounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/ui/Screen.h"
#include "game/launch/PlayerSight.h"
#include "game/launch/ScriptedPlayer.h"

namespace {

using Gesture = std::optional<PlayerGesture>;
using Seen = PlayerSight::Seen;

// The ways out of a popup, the gentlest first.
constexpr const char* kCloseButtons[] = {"Close", "Cancel", "CloseBG", "Background", "Confirm", "Ok"};

bool InPopup(const Seen& b) {
    return b.name.find("/Popup") != std::string::npos && b.name.find("PopupTutorial") == std::string::npos;
}

Gesture TapOn(const Seen* b) {
    if (!b) return {};
    return PlayerGesture::Tap(b->at);
}

// Every `seconds` (give or take a third), by the round's own clock.
bool Due(ScriptedPlayer& p, std::string_view key, double seconds) {
    double& next = p.Memory(key);
    if (p.Now() < next) return false;
    next = p.Now() + seconds * p.random().Range(0.67f, 1.33f);
    return true;
}

// Where the tutorial shows: its arrow, or the text that it waits on.
std::string TutorialLook(const PlayerSight& s) {
    std::string look = s.ButtonIn("Full", "Text") ? "full" : s.ButtonIn("Expanded", "Text") ? "popup" : "";
    if (s.arrowTip)
        look += fmt::format("@{:.0f},{:.0f}", std::round(s.arrowTip->x / 20), std::round(s.arrowTip->y / 20));
    return look;
}

// The buttons of a screen whose names end with suffix.
std::vector<const Seen*> InScreen(const PlayerSight& s, std::string_view screen, std::string_view suffix) {
    std::vector<const Seen*> out;
    const std::string part = std::string(screen) + "/";
    const std::string end = "/" + std::string(suffix);
    for (const Seen& b : s.buttons)
        if ((b.name.starts_with(part) || b.name.find("/" + part) != std::string::npos) &&
            b.name.ends_with(end))
            out.push_back(&b);
    return out;
}

// A shop screen: up to two buys in the list shown, then its close.
Gesture ShopVisit(const PlayerSight& s, ScriptedPlayer& p, std::string_view screen) {
    const Seen* close = s.ButtonIn(screen, "Close");
    if (!close) return {};
    const std::string key = std::string(screen) + " buys";
    if (p.Memory(key) < 2) {
        p.Memory(key) += 1;
        const std::vector<const Seen*> buys = InScreen(s, screen, "Buy");
        if (!buys.empty()) return TapOn(buys[p.random().Index(buys.size())]);
    }
    p.Memory(key) = 0;
    return TapOn(close);
}

std::vector<PlayerRound> Rounds() {
    return {
        // The title screen: one tap anywhere logs in.
        {"splash", [](const PlayerSight& s, ScriptedPlayer&) { return TapOn(s.Button("BGInteract")); }},
        // The player asked to skip the tutorials: yes.
        {"skip confirm",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             if (p.Memory("skipping") == 0) return {};
             const Seen* ok = s.ButtonIn("PopupConfirm", "Ok");
             if (ok) p.Memory("skipping") = 0;
             return TapOn(ok);
         }},
        // The return, now and then, when its popup offers it: an open zone, then confirm.
        {"return",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             if (const Seen* confirm = s.ButtonIn("PopupConfirmSelectMap", "Confirm")) return TapOn(confirm);
             if (s.ButtonIn("PopupSelectMap", "Close")) {
                 std::vector<const Seen*> open;
                 for (const char* zone : {"THUNDER", "WOOD", "FIRE", "WATER"})
                     if (const Seen* z = s.ButtonIn("PopupSelectMap", zone)) open.push_back(z);
                 if (!open.empty()) return TapOn(open[p.random().Index(open.size())]);
             }
             const Seen* go = s.ButtonIn("PopupReturn", "Return");
             return go && Due(p, "return", 900.0) ? TapOn(go) : Gesture{};
         }},
        // The rush popup: now and then another charge while it holds.
        {"rush again",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* again = s.ButtonIn("PopupRush", "Rush");
             return again && p.random().Value() < 0.3f ? TapOn(again) : Gesture{};
         }},
        // A trade or black-market buy offered: mostly taken (else the popup round closes it).
        {"trade confirm",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* confirm = s.ButtonIn("PopupTradeConfirm", "Confirm");
             return confirm && p.random().Value() < 0.7f ? TapOn(confirm) : Gesture{};
         }},
        // The boost and auto-play popups: one video a visit when the ad card offers it, then out.
        {"boost and auto play",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             for (const char* popup : {"PopupProductionBoost", "PopupAutoPlay"}) {
                 const Seen* ad = s.ButtonIn(popup, "WatchAd/Buy/Confirm");
                 const Seen* out = s.ButtonIn(popup, "Close");
                 if (!out) out = s.ButtonIn(popup, "Background");
                 if (!out) continue;
                 double& tapped = p.Memory(popup);  // when its video was asked for; 0 none this visit
                 if (ad && tapped == 0) {
                     tapped = p.Now();
                     return TapOn(ad);
                 }
                 // The video plays over the popup: out once it is over.
                 if (tapped != 0 && p.Now() - tapped < 4.0) return {};
                 tapped = 0;
                 return TapOn(out);
             }
             return {};
         }},
        // The naming tutorial: a name typed, then confirmed.
        {"name",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* field = s.ButtonIn("PopupChangeNickName", "Name");
             const Seen* ok = s.ButtonIn("PopupChangeNickName", "Confirm");
             if (!field || !ok) {
                 p.Memory("name typed") = 0;
                 return {};
             }
             if (p.Memory("name typed") == 0) {
                 p.Memory("name typed") = 1;
                 return PlayerGesture::Type(field->at, "Squad" + std::to_string(p.random().Range(10, 99)));
             }
             return TapOn(ok);
         }},
        // The mailbox: everything claimed once a visit, then closed as any popup.
        {"mail",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* all = s.ButtonIn("PopupMail", "ClaimAll");
             if (!all) {
                 p.Memory("mail claimed") = 0;
                 return {};
             }
             if (p.Memory("mail claimed") != 0) return {};
             p.Memory("mail claimed") = 1;
             return TapOn(all);
         }},
        // The settings: now and then from the menu; one choice changed a visit.
        {"settings",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             if (s.ButtonIn("PopupSetting", "Close")) {
                 if (p.Memory("setting changed") != 0) return {};
                 p.Memory("setting changed") = 1;
                 std::vector<const Seen*> choices;
                 for (const char* name :
                      {"Afk0", "Afk1", "Afk2", "Afk3", "Graphic0", "Graphic1", "Graphic2", "Notify"})
                     if (const Seen* c = s.ButtonIn("PopupSetting", name)) choices.push_back(c);
                 return choices.empty() ? Gesture{} : TapOn(choices[p.random().Index(choices.size())]);
             }
             p.Memory("setting changed") = 0;
             const Seen* open = s.Button("MenuGroup/Setting");
             return open && Due(p, "settings", 900.0) ? TapOn(open) : Gesture{};
         }},
        // The profile: the level reward, a ranking join and a group, a look, then back.
        {"profile",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             if (const Seen* join = s.ButtonIn("PopupRankingJoin", "Join")) return TapOn(join);
             if (const Seen* group = s.ButtonIn("PopupRankingChoose", "Button")) return TapOn(group);
             const Seen* close = s.ButtonIn("PlayerProfileScreen", "Close");
             if (!close) {
                 const Seen* open = s.ButtonIn("MainScreen", "PlayerInfo");
                 // Not while a tutorial leads the way.
                 if (!open || s.ButtonIn("PopupTutorial", "Skip") || !Due(p, "profile", 700.0)) return {};
                 p.Memory("profile looks") = 0;
                 p.Memory("profile joined") = 0;
                 return TapOn(open);
             }
             if (const Seen* ok = s.ButtonIn("PlayerProfileScreen", "Ok")) return TapOn(ok);
             if (const Seen* claim = s.ButtonIn("PlayerProfileScreen", "Claim")) return TapOn(claim);
             const Seen* participate = s.ButtonIn("PlayerProfileScreen", "Participate");
             if (participate && p.Memory("profile joined") == 0) {
                 p.Memory("profile joined") = 1;
                 return TapOn(participate);
             }
             if (++p.Memory("profile looks") < 5) return {};
             return TapOn(close);
         }},
        // An item's detail from the inventory: use it (a box opens) once a visit.
        {"use item",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* use = s.ButtonIn("PopupItemDetail", "Confirm");
             if (!use || p.Memory("item used") != 0) return {};
             p.Memory("item used") = 1;
             return TapOn(use);
         }},
        // The quest, check-in, newbie and alphabet popups: a few of what they offer claimed, then left.
        {"claims",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             constexpr const char* kPopups[] = {
                 "PopupDailyQuest", "PopupWeeklyQuest",     "PopupChainQuest",  "PopupAchievement",
                 "PopupCheckIn",    "PopupCheckInExtended", "PopupNewbieEvent", "PopupAlphabet"};
             constexpr const char* kClaims[] = {"/Claim",   "/ClaimAll", "/Exchange",
                                                "/Days/Bg", "/Tab0",     "/Tab1"};
             std::vector<const Seen*> claims, shortcuts;
             for (const Seen& b : s.buttons)
                 for (const char* popup : kPopups)
                     if (b.name.find(std::string("/") + popup + "/") != std::string::npos ||
                         b.name.starts_with(std::string(popup) + "/")) {
                         for (const char* claim : kClaims)
                             if (b.name.ends_with(claim) ||
                                 b.name.find(std::string(claim) + "/") != std::string::npos)
                                 claims.push_back(&b);
                         if (b.name.ends_with("/Go")) shortcuts.push_back(&b);
                     }
             // Now and then a quest row's way to its feature (a locked one only warns).
             if (!shortcuts.empty() && Due(p, "quest shortcut", 600.0))
                 return TapOn(shortcuts[p.random().Index(shortcuts.size())]);
             if (claims.empty()) {
                 p.Memory("claims") = 0;
                 return {};
             }
             if (p.Memory("claims") >= 3) return {};
             p.Memory("claims") += 1;
             return TapOn(claims[p.random().Index(claims.size())]);
         }},
        // The battle pass: a few rewards tapped, then back.
        {"battle pass",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* close = s.ButtonIn("BattlePassScreen", "Close");
             if (!close) return {};
             std::vector<const Seen*> cells;
             for (const Seen& b : s.buttons)
                 if (b.name.find("BattlePassScreen") != std::string::npos &&
                     (b.name.ends_with("/Free") || b.name.ends_with("/Premium")))
                     cells.push_back(&b);
             if (!cells.empty() && p.Memory("pass taps") < 3) {
                 p.Memory("pass taps") += 1;
                 return TapOn(cells[p.random().Index(cells.size())]);
             }
             p.Memory("pass taps") = 0;
             return TapOn(close);
         }},
        // A hero's attack pattern, now and then: its live preview from the
        // popup, a few seconds at the shown star and at another, then back.
        {"attack preview",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             if (const Seen* close = s.ButtonIn("AttackPreviewScreen", "Close")) {
                 double& step = p.Memory("preview step");
                 double& since = p.Memory("preview since");
                 if (step == 0) {
                     step = 1;
                     since = p.Now();
                 }
                 if (p.Now() - since < 3.0) return {};
                 since = p.Now();
                 if (step == 1) {
                     step = 2;
                     const int star = 4 + static_cast<int>(p.random().Index(4));
                     if (const Seen* other = s.ButtonIn("AttackPreviewScreen", "Star" + std::to_string(star)))
                         return TapOn(other);
                 }
                 step = 0;
                 return TapOn(close);
             }
             if (const Seen* preview = s.ButtonIn("PopupAttackPattern", "Preview"))
                 if (p.Memory("preview asked") == 1) {
                     p.Memory("preview asked") = 0;
                     return TapOn(preview);
                 }
             const Seen* open = s.ButtonIn("HeroDetailScreen", "AttackPattern");
             if (!open || s.ButtonIn("PopupTutorial", "Skip") || !Due(p, "attack preview", 900.0)) return {};
             p.Memory("preview asked") = 1;
             return TapOn(open);
         }},
        // A popup over the game: its way out (claiming what it gives).
        {"popup",
         [](const PlayerSight& s, ScriptedPlayer&) -> Gesture {
             for (const char* name : kCloseButtons)
                 for (const Seen& b : s.buttons)
                     if (InPopup(b) && (b.name.ends_with(std::string("/") + name)))
                         return PlayerGesture::Tap(b.at);
             return {};
         }},
        // A tutorial that no longer moves on (its screen is not there): skip the tutorials.
        {"tutorial stuck",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* skip = s.ButtonIn("PopupTutorial", "Skip");
             if (!skip) return {};
             const std::string look = TutorialLook(s);
             if (look != p.Note("tutorial look")) {
                 p.Note("tutorial look") = look;
                 p.Memory("tutorial look since") = p.Now();
                 return {};
             }
             if (p.Now() - p.Memory("tutorial look since") < 20.0) return {};
             p.Memory("tutorial look since") = p.Now();
             p.Memory("skipping") = 1;
             return PlayerGesture::Tap(skip->at);
         }},
        // The tutorial's arrow: drag the unit it points at onto its twin, else tap there.
        {"tutorial arrow",
         [](const PlayerSight& s, ScriptedPlayer&) -> Gesture {
             if (!s.arrowTip || !s.ButtonIn("PopupTutorial", "Skip")) return {};
             const engine::Vector2 tip = *s.arrowTip;
             // The ship first: the novice it just dropped stands on it for a moment.
             for (const Seen* ship : s.Field("ProductionShip"))
                 if ((ship->at - tip).magnitude() < 90) return PlayerGesture::Tap(ship->at);
             const Seen* under = nullptr;
             for (const Seen* u : s.Field("Novice_"))
                 if ((u->at - tip).magnitude() < 90 &&
                     (!under || (u->at - tip).magnitude() < (under->at - tip).magnitude()))
                     under = u;
             if (under)
                 for (const Seen* twin : s.Field(under->name))
                     if (twin != under && twin->name == under->name)
                         return PlayerGesture::Drag(under->at, twin->at);
             return PlayerGesture::Tap(under ? under->at : tip);
         }},
        // The tutorial's words over a dimmed or blocked field: read on. Words
        // beside an open field ask for play there (the field rounds below).
        {"tutorial text",
         [](const PlayerSight& s, ScriptedPlayer&) -> Gesture {
             if (const Seen* t = s.ButtonIn("Full", "Text")) return PlayerGesture::Tap(t->at);
             if (s.fieldCover.find("PopupTutorial") == std::string::npos) return {};
             return TapOn(s.ButtonIn("Expanded", "Text"));
         }},
        // Two equal novices on the field: drag one onto the other.
        {"merge",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             std::map<std::string, std::vector<const Seen*>> tiers;
             for (const Seen* u : s.Field("Novice_")) tiers[u->name].push_back(u);
             std::vector<const std::vector<const Seen*>*> pairs;
             for (const auto& [name, units] : tiers)
                 if (units.size() >= 2) pairs.push_back(&units);
             if (pairs.empty() || p.random().Value() > 0.8f) return {};
             const auto& units = *pairs[p.random().Index(pairs.size())];
             const std::size_t a = p.random().Index(units.size());
             std::size_t b = p.random().Index(units.size() - 1);
             if (b >= a) ++b;
             return PlayerGesture::Drag(units[a]->at, units[b]->at);
         }},
        // Rush, auto play and the return, when the main screen offers them.
        {"rush",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* rush = s.ButtonIn("Buffs", "Rush");
             return rush && Due(p, "rush", 90.0) ? TapOn(rush) : Gesture{};
         }},
        {"open return",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* open = s.ButtonIn("Return", "Button");
             return open && Due(p, "open return", 600.0) ? TapOn(open) : Gesture{};
         }},
        {"auto play",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             // Not while a tutorial leads: its layer holds the taps a popup would need.
             const Seen* off = s.ButtonIn("PopupTutorial", "Skip") ? nullptr : s.ButtonIn("AutoPlay", "Off");
             return off && Due(p, "auto play", 600.0) ? TapOn(off)
                                                      : Gesture{};  // now and then: it may be declined
         }},
        // The battery saver now and then from its button; a short look, then the slider dragged to its end.
        {"battery saver",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             if (const Seen* unlock = s.ButtonIn("ScreenBatterySaveMode", "Unlock")) {
                 if (p.Memory("battery since") == 0) p.Memory("battery since") = p.Now();
                 if (p.Now() - p.Memory("battery since") < 5.0) return {};
                 p.Memory("battery since") = 0;
                 // The slider spans 900 of the canvas' 1920 across: from its left end past its right.
                 const float span = engine::ui::Screen::size().x * 900.0f / 1920.0f;
                 return PlayerGesture::Drag({unlock->at.x - span * 0.47f, unlock->at.y},
                                            {unlock->at.x + span * 0.55f, unlock->at.y});
             }
             const Seen* open = s.ButtonIn("PopupTutorial", "Skip") ? nullptr : s.ButtonIn("Side", "Battery");
             return open && Due(p, "battery saver", 1500.0) ? TapOn(open) : Gesture{};
         }},
        {"open boost",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* boost = s.ButtonIn("PopupTutorial", "Skip") ? nullptr : s.ButtonIn("Boost", "Off");
             return boost && Due(p, "open boost", 900.0) ? TapOn(boost) : Gesture{};
         }},
        // The training screen: one duel a visit (its result popup closes as any popup does), then back.
        {"training",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             if (const Seen* fight = s.ButtonIn("TrainingScreen", "StartFight")) {
                 // Now and then a look at the team's tactic or the element chart first.
                 const Seen* look =
                     s.ButtonIn("TrainingScreen", p.random().Value() < 0.5f ? "Tactic" : "Element");
                 if (look && Due(p, "training look", 600.0)) return TapOn(look);
                 return TapOn(fight);
             }
             const Seen* challenge = s.ButtonIn("TrainingScreen", "Challenge");
             if (challenge && p.Memory("training fought") == 0) {
                 p.Memory("training fought") = 1;
                 return TapOn(challenge);
             }
             const Seen* close = s.ButtonIn("Top", "Close");
             if (!close || close->name.find("TrainingScreen") == std::string::npos) return {};
             p.Memory("training fought") = 0;
             return TapOn(close);
         }},
        // The hero screens: the squad edited and saved, a hero's detail with an
        // upgrade bought, the collection looked at, then back.
        {"heroes",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             if (const Seen* close = s.ButtonIn("HeroDetailScreen", "Close")) {
                 double& upgraded = p.Memory("hero upgraded");
                 if (upgraded == 0) {
                     if (const Seen* buy = s.ButtonIn("UpgradeGroup", "Upgrade")) {
                         upgraded = 1;
                         return TapOn(buy);
                     }
                     if (const Seen* open = s.ButtonIn("HeroDetailScreen", "Upgrade")) return TapOn(open);
                 }
                 upgraded = 0;
                 return TapOn(close);
             }
             if (const Seen* close = s.ButtonIn("HeroCollectionScreen", "Close")) return TapOn(close);
             const Seen* close = s.ButtonIn("HeroScreen", "Close");
             if (!close) return {};
             double& step = p.Memory("hero screen");
             if (step >= 5) {
                 step = 0;
                 return TapOn(close);
             }
             const Seen* next = nullptr;
             if (step == 0) next = s.ButtonIn("HeroScreen", "Edit");
             if (step == 1) {
                 std::vector<const Seen*> cells;
                 for (const Seen& b : s.buttons)
                     if (b.name.find("/Selection/") != std::string::npos && b.name.ends_with("/Hero"))
                         cells.push_back(&b);
                 if (!cells.empty()) next = cells[p.random().Index(cells.size())];
             }
             if (step == 2) next = s.ButtonIn("HeroScreen", "Save");
             if (step == 3) next = s.ButtonIn("Slot1", "Hero");
             if (step == 4) next = s.ButtonIn("HeroScreen", "Collection");
             step += 1;
             return TapOn(next);
         }},
        // The shop and the trade centre: a pack or two of the tab it opens at, then back out.
        {"shop", [](const PlayerSight& s, ScriptedPlayer& p) { return ShopVisit(s, p, "ShopScreen"); }},
        {"trade center",
         [](const PlayerSight& s, ScriptedPlayer& p) { return ShopVisit(s, p, "TradeCenterScreen"); }},
        // The black market: every cover lifted, a cell bought, an ad refresh now and then, then back out.
        {"black market",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* close = s.ButtonIn("BlackMarketScreen", "Close");
             if (!close) return {};
             if (const std::vector<const Seen*> covers = InScreen(s, "BlackMarketScreen", "Cover");
                 !covers.empty())
                 return TapOn(covers[p.random().Index(covers.size())]);
             if (p.Memory("black market buys") < 1) {
                 p.Memory("black market buys") += 1;
                 const std::vector<const Seen*> buys = InScreen(s, "BlackMarketScreen", "Buy");
                 if (!buys.empty()) return TapOn(buys[p.random().Index(buys.size())]);
             }
             if (const Seen* ads = s.ButtonIn("BlackMarketScreen", "Ads");
                 ads && Due(p, "black market ads", 300.0))
                 return TapOn(ads);
             p.Memory("black market buys") = 0;
             return TapOn(close);
         }},
        // The element screen: the zones in turn until one takes a sweep or a
        // fight (a closed zone only warns, a refused challenge goes back to
        // the zones), a hero put in its team first; the fight runs by itself
        // and its result popup closes as any popup does; then back.
        {"element",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             double& stage = p.Memory("element stage");  // 0 none yet, 1 a stage tapped, 2 played
             double& team = p.Memory("element team");    // 0, 1 editor open, 2 hero picked, 3 saved
             if (s.ButtonIn("UIHealth", "Back")) {
                 stage = 2;
                 return {};
             }
             if (const Seen* back = s.ButtonIn("UISelectStage", "Back")) {
                 if (stage != 0) return TapOn(back);
                 // The team editor: open it, put the first hero it lists in, save.
                 if (const Seen* hero = s.ButtonIn("Selection", "Hero"); hero && team == 1) {
                     team = 2;
                     return TapOn(hero);
                 }
                 if (const Seen* save = s.ButtonIn("Formation", "Save")) {
                     // A save refused (no hero the zone admits): this zone is left.
                     if (team >= 3) {
                         stage = 1;
                         return TapOn(back);
                     }
                     team = 3;
                     return TapOn(save);
                 }
                 if (const Seen* edit = s.ButtonIn("Formation", "Edit"); edit && team == 0) {
                     team = 1;
                     return TapOn(edit);
                 }
                 if (const Seen* sweep = s.ButtonIn("Stages", "Complete")) {
                     stage = 2;
                     return TapOn(sweep);
                 }
                 stage = 1;
                 const Seen* fight = s.ButtonIn("Stages", "Challenge");
                 return TapOn(fight ? fight : back);
             }
             const Seen* close = s.ButtonIn("UISelectZone", "Close");
             if (!close) return {};
             double& tried = p.Memory("element zone");
             if (stage != 2 && tried < 4) {
                 static constexpr const char* kZones[] = {"THUNDER", "WOOD", "FIRE", "WATER"};
                 const Seen* zone = s.ButtonIn("Zones", kZones[static_cast<int>(tried)]);
                 tried += 1;
                 stage = 0;
                 team = 0;
                 if (zone) return TapOn(zone);
             }
             stage = 0;
             team = 0;
             tried = 0;
             return TapOn(close);
         }},
        // Now and then the check-ins, the battle pass, the weekly or chain quests or the letters.
        {"events",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             std::vector<const Seen*> events;
             for (const Seen& b : s.buttons)
                 if (b.name.find("/Events/") != std::string::npos || b.name.ends_with("Letters/Alphabet"))
                     events.push_back(&b);
             if (events.empty() || !Due(p, "events", 240.0)) return {};
             return TapOn(events[p.random().Index(events.size())]);
         }},
        // Now and then a look at a feature of the menu, and the menu closed again.
        {"menu",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             if (const Seen* close = s.Button("MenuGroup/Close"); close && p.Memory("menu open") != 0) {
                 std::vector<const Seen*> features;
                 for (const Seen& b : s.buttons)
                     if (b.name.find("/Features/") != std::string::npos) features.push_back(&b);
                 if (p.Memory("menu open") == 1 && !features.empty()) {
                     p.Memory("menu open") = 2;
                     return PlayerGesture::Tap(features[p.random().Index(features.size())]->at);
                 }
                 p.Memory("menu open") = 0;
                 return PlayerGesture::Tap(close->at);
             }
             const Seen* menu = s.Button("Menu");
             if (!menu || !Due(p, "menu", 150.0)) return {};
             p.Memory("menu open") = 1;
             return PlayerGesture::Tap(menu->at);
         }},
        // The ship: tap it for more novices while a novice slot is dark.
        {"ship",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const std::vector<const Seen*> ship = s.Field("ProductionShip");
             if (ship.empty() || s.slotsLit >= s.slotsShown || p.random().Value() > 0.6f) return {};
             return PlayerGesture::Tap(ship.front()->at);
         }},
        // The hero meta screens: a few of their presses a visit, then back.
        {"meta screens",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             struct Visit {
                 const char* screen;
                 std::vector<const char*> presses;  // tried in order, each while it shows
             };
             static const Visit visits[] = {
                 {"CommanderScreen", {"LevelUp", "Break", "Extra", "Basic"}},
                 {"AcademyScreen", {"Upgrade"}},
                 {"RecruitmentScreen", {"Recruit", "FreeRefresh"}},
                 {"HireScreen", {"Candidate7", "Negotiate", "Hire"}},
                 {"InventoryScreen", {"Icon"}},
             };
             for (const Visit& v : visits) {
                 const Seen* close = s.ButtonIn(v.screen, "Close");
                 if (!close) continue;
                 double& done = p.Memory(std::string("meta ") + v.screen);
                 if (done < 4)
                     for (const char* name : v.presses)
                         if (const Seen* b = s.ButtonIn(v.screen, name); b && p.random().Value() < 0.7f) {
                             done += 1;
                             return TapOn(b);
                         }
                 done = 0;
                 p.Memory("item used") = 0;
                 return TapOn(close);
             }
             // Now and then one of them from the menu.
             if (s.Button("MenuGroup/Close") && p.Memory("meta menu") != 0) {
                 p.Memory("meta menu") = 0;
                 std::vector<const Seen*> open;
                 for (const char* name : {"Academy", "Commander", "Hire", "Inventory"})
                     if (const Seen* b = s.ButtonIn("Features", name)) open.push_back(b);
                 return open.empty() ? Gesture{} : TapOn(open[p.random().Index(open.size())]);
             }
             const Seen* menu = s.ButtonIn("MainScreen", "Menu");
             if (!menu || s.ButtonIn("PopupTutorial", "Skip") || !Due(p, "meta menu", 240.0)) return {};
             p.Memory("meta menu") = 1;
             return TapOn(menu);
         }},
        // A screen that no round above plays (one the menu opened): looked at
        // for a few seconds, then closed, so the player never stays in it.
        {"screen left open",
         [](const PlayerSight& s, ScriptedPlayer& p) -> Gesture {
             const Seen* close = nullptr;
             // The modes' screens wait through their fights; their rounds leave them.
             constexpr const char* kPlayed[] = {"MainScreen", "TrainingScreen", "ElementScreen",
                                                "BattlePassScreen", "AttackPreviewScreen"};
             for (const Seen& b : s.buttons)
                 if (b.name.find("/layerScreen_/") != std::string::npos && b.name.ends_with("/Close") &&
                     std::none_of(std::begin(kPlayed), std::end(kPlayed), [&](const char* screen) {
                         return b.name.find(screen) != std::string::npos;
                     })) {
                     close = &b;
                     break;
                 }
             std::string& open = p.Note("screen left open");
             if (!close) {
                 open.clear();
                 return {};
             }
             if (open != close->name) {
                 open = close->name;
                 p.Memory("screen left open since") = p.Now();
                 return {};
             }
             if (p.Now() - p.Memory("screen left open since") < 6.0) return {};
             open.clear();
             return TapOn(close);
         }},
    };
}

}  // namespace

const std::vector<PlayerRound>& PlayerRounds::All() {
    static const std::vector<PlayerRound> rounds = Rounds();
    return rounds;
}
