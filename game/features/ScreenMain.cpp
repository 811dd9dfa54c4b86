#include "game/features/ScreenMain.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/GameString.h"
#include "game/config/LevelUpRewardConfig.h"
#include "game/config/ProductConfig.h"
#include "game/config/QuestSystemConfig.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/core/TweenPlus.h"
#include "game/core/Utils.h"
#include "game/data/Buff.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/ClaimActions.h"
#include "game/data/DataManager.h"
#include "game/data/FormationData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/Reward.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"
#include "game/features/DamageHeroItem.h"
#include "game/features/NoviceCountItem.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/RewardItem.h"
#include "game/features/StageInfo.h"
#include "game/ui/AnnouncementBar.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/NotifyItem.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/Shortcut.h"
#include "game/ui/TimeUtils.h"
#include "game/ui/TutorialHelper.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UISprite.h"
#include "game/ui/UITweenPlayer.h"
#include "game/ui/UITweener.h"

namespace {

using engine::ui::Align;
using K = KEY_LOCALIZATION;

constexpr int kNoviceSlots = 20;
constexpr int kDamageCells = 6;
constexpr std::uint32_t kPanelColour = 0x101828C8;
constexpr std::uint32_t kButtonColour = 0x23304AE6;
constexpr std::uint32_t kCaptionColour = 0xC8D2E6FF;
constexpr std::uint32_t kYellow = 0xFFD966FF;

// The hub listener keys of the screen.
enum : std::uintptr_t { kTime = 1, kDispatch, kPass, kReturn, kLanguage, kSlotDamage, kShipTier, kTick };

engine::DateTime Now() {
    return engine::Clock::Current()->Now();
}

std::string Text(K key) {
    return Localization::Get(key);
}

std::string Fill(K key, std::string_view arg) {
    return StringExtensions::FillFormat(Text(key), {arg});
}

// Two-digit hours, minutes and seconds of the span's components.
std::string Hms(engine::TimeSpan s) {
    return fmt::format("{:02}:{:02}:{:02}", s.Hours(), s.Minutes(), s.Seconds());
}

// A float as the shortest decimal that reads back the same ("2", "1.5").
std::string Plain(float v) {
    return fmt::format("{}", v);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Tint(const engine::Ref<engine::ui::Image>& image, const engine::Ref<engine::ui::Text>& label,
          const engine::Color& c) {
    if (image) image->SetColor(c);
    if (label) label->SetColor(c);
}

// A text of the layout: its rectangle, anchored and offset, its font size,
// alignment and colour; never a tap target.
engine::ui::Builder& Caption(engine::ui::Builder& b, std::string name, engine::ui::Out<engine::ui::Text> out,
                             engine::Vector2 size, Align anchor, engine::Vector2 at, int fontSize,
                             Align align, std::uint32_t colour, bool bold = false) {
    return b.Text(std::move(name), std::move(out))
        .Size(size.x, size.y)
        .Anchor(anchor)
        .Pos(at.x, at.y)
        .FontSize(fontSize)
        .Bold(bold)
        .Align(align)
        .TextColor(colour)
        .RaycastTarget(false);
}

// The current button's label, in the key's text and following the language.
void LocalizedLabel(engine::ui::Builder& b, K key, int fontSize) {
    b.Label(Text(key)).FontSize(fontSize);
    if (engine::Transform* label = b.node().transform()->Find("Label"))
        label->gameObject()->AddComponent<UILocalize>()->SetKey(key);
}

// The menu's feature buttons, in reading order (the navigation's targets).
constexpr ShortcutType kMenuFeatures[] = {
    ShortcutType::HeroList,   ShortcutType::Inventory,   ShortcutType::Academy, ShortcutType::Commander,
    ShortcutType::Mission,    ShortcutType::Radar,       ShortcutType::Hire,    ShortcutType::Training,
    ShortcutType::DailyQuest, ShortcutType::Achievement, ShortcutType::Mail,    ShortcutType::Shop,
};

K CaptionOf(ShortcutType type) {
    switch (type) {
        case ShortcutType::HeroList:
            return K::Heroes;
        case ShortcutType::Inventory:
            return K::Inventory;
        case ShortcutType::Academy:
            return K::Academy;
        case ShortcutType::Commander:
            return K::Commander;
        case ShortcutType::Mission:
            return K::Mission;
        case ShortcutType::Radar:
            return K::Drone;
        case ShortcutType::Hire:
            return K::Hire;
        case ShortcutType::Training:
            return K::Training;
        case ShortcutType::DailyQuest:
            return K::DailyQuest;
        case ShortcutType::Achievement:
            return K::Achievement;
        case ShortcutType::Mail:
            return K::Mail;
        default:
            return K::ShopLb;
    }
}

}  // namespace

ScreenMain* ScreenMain::Show() {
    GUIManager* gui = GUIManager::Instance();
    ScreenMain* screen = gui ? gui->NewPanel<ScreenMain>(UI_PANEL::MainScreen) : nullptr;
    if (screen) screen->OnAppear();
    Context::modePlay = MODE_PLAY::NORMAL_MODE;
    return screen;
}

// ---- Layout (1920 x 1080 reference canvas) ----

void ScreenMain::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    typeOpenSound = TYPE_SOUND::NONE;
    RewardItem::RegisterTemplate();
    BuildTopLeft(b);
    BuildTopCentre(b);
    BuildTopRight(b);
    BuildDamageBoard(b);
    BuildBottom(b);
    BuildMenu(b);
    b.Node("Announce").Size(1100, 60).Anchor(Align::Top).Pos(0, -300).Children([&] {
        b.Node("Bar").Stretch().AddTo<AnnouncementBar>(&AnnounceBar).AddCanvas(0, &AnnounceBar->Root);
        b.Children([&] {
            b.Image("BG").Stretch().Color(0x000000A0).RaycastTarget(false);
            b.Text("Label", &AnnounceBar->Label)
                .Stretch()
                .FontSize(30)
                .Align(Align::Center)
                .RaycastTarget(false);
        });
    });
}

void ScreenMain::BuildTopLeft(engine::ui::Builder& b) {
    b.Image("PlayerInfo")
        .Size(520, 170)
        .Anchor(Align::TopLeft)
        .Pos(24, -16)
        .Color(kPanelColour)
        .Children([&] {
            b.Text("Level", &LevelLb)
                .Size(180, 60)
                .Anchor(Align::TopLeft)
                .Pos(20, -14)
                .FontSize(44)
                .Bold()
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
            b.Node("LevelBar").Size(300, 22).Anchor(Align::TopLeft).Pos(200, -34).Children([&] {
                engine::ui::Image *bg = nullptr, *fg = nullptr;
                b.Image("BG", &bg).Stretch().Color(0x05080FFF).RaycastTarget(false);
                b.Image("FG", &fg).Stretch().Color(0x4CC26AFF).Fill(0.0f).RaycastTarget(false);
                LevelProgressBar = b.parent().AddComponent<UIProgressBar>();
                LevelProgressBar->BG = bg;
                LevelProgressBar->FG = fg;
            });
            engine::ui::RectTransform* grp = nullptr;
            b.Node("LevelReward", &grp)
                .Size(480, 84)
                .Anchor(Align::TopLeft)
                .Pos(20, -80)
                .Active(false)
                .Children([&] {
                    engine::GameObject* cell = nullptr;
                    b.Instance(RewardItem::kTemplate, &cell).Size(80, 80).Anchor(Align::Left).Pos(0, 0);
                    levelUpReward = cell ? cell->GetComponent<RewardItem>() : nullptr;
                    Caption(b, "Label", &levelRewardLb, {380, 60}, Align::Left, {96, 0}, 32, Align::Left,
                            kYellow);
                });
            levelUpRewardGrp = grp->gameObject();
        });
}

void ScreenMain::BuildTopCentre(engine::ui::Builder& b) {
    b.Node("Campaign").Size(1000, 330).Anchor(Align::Top).Pos(0, -10).Children([&] {
        Caption(b, "CurrentStage", &CurrentStageLb, {600, 60}, Align::Top, {0, 0}, 46, Align::Center,
                0xFFFFFFFF, true);
        Caption(b, "Record", &StageRecordLb, {420, 40}, Align::Top, {-110, -62}, 30, Align::Right,
                kCaptionColour);
        Caption(b, "Percent", &StagePercentLb, {160, 40}, Align::Top, {190, -62}, 30, Align::Left, kYellow);
        StageInfoController = StageInfo::Make(b, 900.0f);
        b.Anchor(Align::Top).Pos(0, -110);
        engine::ui::RectTransform* boss = nullptr;
        b.Node("BossBar", &boss).Size(700, 30).Anchor(Align::Top).Pos(0, -262).Active(false).Children([&] {
            b.Image("BG").Stretch().Color(0x05080FE0).RaycastTarget(false);
            b.Image("Fill", &barHPBossFill).Stretch(3).Color(0xE0322DFF).Fill(1.0f).RaycastTarget(false);
        });
        barHPBoss = boss->gameObject();
    });
}

void ScreenMain::BuildTopRight(engine::ui::Builder& b) {
    // One timer button: icon at the left, value to its right, caption below.
    auto timer = [&](const char* icon, engine::ui::Image** iconOut, engine::ui::Text** valueOut) {
        b.Image("Icon", iconOut)
            .Size(64, 64)
            .Anchor(Align::Left)
            .Pos(14, 0)
            .Sprite(icon)
            .RaycastTarget(false);
        Caption(b, "Value", valueOut, {220, 48}, Align::Left, {90, 0}, 32, Align::Left, 0xFFFFFFFF);
    };
    b.Node("Buffs").Size(330, 400).Anchor(Align::TopRight).Pos(-24, -16).Children([&] {
        b.Button("Rush", &btnRush).Size(320, 84).Anchor(Align::TopRight).Color(kButtonColour).Children([&] {
            engine::ui::Image *icon = nullptr, *cd = nullptr;
            engine::ui::Text *value = nullptr, *count = nullptr;
            timer("Rush", &icon, &value);
            b.Image("Cooldown", &cd)
                .Size(300, 8)
                .Anchor(Align::Bottom)
                .Pos(0, 6)
                .Color(0xFF8A3DFF)
                .Fill(1.0f)
                .RaycastTarget(false);
            Caption(b, "Count", &count, {120, 40}, Align::Right, {-10, 0}, 30, Align::Right, kYellow, true);
            RushIcon = icon;
            RushCooldownSpr = cd;
            RushCooldownLb = value;
            RushCountLb = count;
        });
        btnRush->onClick.AddListener([] { Shortcut::GoTo(ShortcutType::Rush); });
        btnRush->gameObject()->SetActive(false);
        // Auto play: the active button with its spinning ring, or the dimmed one.
        engine::ui::RectTransform *autoOn = nullptr, *autoOff = nullptr;
        b.Node("AutoPlay").Size(320, 84).Anchor(Align::TopRight).Pos(0, -96).Children([&] {
            b.Button("On").Stretch().Color(kButtonColour).Bind(&autoOn).Children([&] {
                engine::ui::Image* spin = nullptr;
                engine::ui::Text* value = nullptr;
                timer("AutoPlay", &spin, &value);
                AutoPlaySpin = spin;
                AutoPlayDurationLb = value;
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::AutoPlay); });
            b.Button("Off").Stretch().Color(0x1A2030B0).Bind(&autoOff).Children([&] {
                b.Image("Icon").Size(64, 64).Anchor(Align::Left).Pos(14, 0).Sprite("AutoPlay").Alpha(0.4f);
                b.Text("Value")
                    .Size(220, 48)
                    .Anchor(Align::Left)
                    .Pos(90, 0)
                    .FontSize(32)
                    .Align(Align::Left)
                    .Label("--:--:--");
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::AutoPlay); });
        });
        ButtonAutoplay = autoOn->gameObject();
        ButtonAutoplayDeactive = autoOff->gameObject();
        engine::ui::RectTransform *boostOn = nullptr, *boostOff = nullptr;
        b.Node("Boost").Size(320, 84).Anchor(Align::TopRight).Pos(0, -192).Children([&] {
            b.Button("On").Stretch().Color(kButtonColour).Bind(&boostOn).Children([&] {
                engine::ui::Image* icon = nullptr;
                engine::ui::Text* value = nullptr;
                timer("ProductionBoost", &icon, &value);
                BoostDurationLb = value;
                Caption(b, "Type", &BoostTypeLb, {90, 40}, Align::Right, {-10, 0}, 30, Align::Right, kYellow,
                        true);
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::ProductionBoost); });
            b.Button("Off").Stretch().Color(0x1A2030B0).Bind(&boostOff).Children([&] {
                b.Image("Icon")
                    .Size(64, 64)
                    .Anchor(Align::Left)
                    .Pos(14, 0)
                    .Sprite("ProductionBoost")
                    .Alpha(0.4f);
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::ProductionBoost); });
        });
        ButtonBoost = boostOn->gameObject();
        ButtonBoostDeactive = boostOff->gameObject();
        b.Button("Premium")
            .Size(320, 84)
            .Anchor(Align::TopRight)
            .Pos(0, -288)
            .Color(kButtonColour)
            .Children([&] {
                engine::ui::Image* icon = nullptr;
                engine::ui::Text* value = nullptr;
                timer("Premium", &icon, &value);
                PremiumIcon = icon;
                PremiumDurationLb = value;
            });
        b.OnClick([] { Shortcut::GoTo(ShortcutType::Premium); });
    });
}

void ScreenMain::BuildDamageBoard(engine::ui::Builder& b) {
    b.Node("DamageBoard").Size(260, 460).Anchor(Align::Left).Pos(24, 40).Children([&] {
        b.Button("Toggle", &btnDamageHero).Size(260, 48).Anchor(Align::Top).Color(kButtonColour);
        LocalizedLabel(b, K::DamageBoardLb, 28);
        b.TextColor(kCaptionColour);
        engine::ui::RectTransform *small = nullptr, *big = nullptr;
        // The compact strip: one small mark per open slot.
        b.Node("Compact", &small).Size(60, 400).Anchor(Align::TopLeft).Pos(0, -56).Column(8).Children([&] {
            for (int i = 0; i < kDamageCells; ++i) {
                engine::ui::Image* mark = nullptr;
                b.Image("Slot" + std::to_string(i + 1), &mark).Size(56, 56).RaycastTarget(false);
                listDamageHeroSmall.emplace_back(mark);
            }
        });
        // The big board: two columns of hero cells with their shares.
        b.Image("Big", nullptr).Size(260, 400).Anchor(Align::Top).Pos(0, -56).Color(kPanelColour).Bind(&big);
        b.Grid({120, 124}, {8, 6}).Children([&] {
            for (int i = 0; i < kDamageCells; ++i) {
                DamageHeroItem* cell = nullptr;
                b.Node("Cell" + std::to_string(i + 1)).AddTo<DamageHeroItem>(&cell).Children([&] {
                    engine::ui::Image* icon = nullptr;
                    b.Image("Icon", &icon).Size(84, 84).Anchor(Align::Top).Pos(0, -4).RaycastTarget(false);
                    cell->ItemIcon = icon->gameObject()->AddComponent<UISprite>();
                    cell->ItemIcon->image = icon;
                    engine::ui::Text* pct = nullptr;
                    Caption(b, "Percent", &pct, {120, 34}, Align::Bottom, {0, 0}, 26, Align::Center, kYellow,
                            true);
                    cell->txtPercent = pct;
                });
                listDamageHero.emplace_back(cell);
            }
        });
        objDamageHero[0] = small->gameObject();
        objDamageHero[1] = big->gameObject();
    });
}

void ScreenMain::BuildBottom(engine::ui::Builder& b) {
    b.Image("Production")
        .Size(620, 190)
        .Anchor(Align::BottomLeft)
        .Pos(24, 16)
        .Color(kPanelColour)
        .Children([&] {
            Caption(b, "NoviceLeftTitle", nullptr, {300, 40}, Align::TopLeft, {20, -10}, 26, Align::Left,
                    kCaptionColour)
                .With<UILocalize>([](UILocalize& l) { l.SetKey(K::NoviceLeftLb); });
            Caption(b, "NoviceLeft", &NoviceLeftLb, {200, 40}, Align::TopLeft, {320, -10}, 30, Align::Left,
                    0xFFFFFFFF, true);
            b.Button("Expert", &btnExpert)
                .Size(580, 64)
                .Anchor(Align::TopLeft)
                .Pos(20, -58)
                .Color(0x05080FE0)
                .Children([&] {
                    b.Image("Fill", &ExpertProgressBar)
                        .Stretch(3)
                        .Color(0x3D8BFFFF)
                        .Fill(0.0f)
                        .RaycastTarget(false);
                    Caption(b, "Title", nullptr, {260, 50}, Align::Left, {14, 0}, 26, Align::Left, 0xFFFFFFFF)
                        .With<UILocalize>([](UILocalize& l) { l.SetKey(K::ExpertBonusLb); });
                    Caption(b, "Current", &CurrentExpertProgressLb, {150, 50}, Align::Right, {-150, 0}, 30,
                            Align::Right, kYellow, true);
                    Caption(b, "Require", &ExpertProgressRequireLb, {130, 50}, Align::Right, {-10, 0}, 30,
                            Align::Left, 0xFFFFFFFF);
                });
            btnExpert->onClick.AddListener(this, &ScreenMain::ClaimExpert);
            // The novice slots: one pip a place on the field.
            b.Node("NoviceSlots").Size(580, 26).Anchor(Align::TopLeft).Pos(20, -140).Row(3).Children([&] {
                for (int i = 0; i < kNoviceSlots; ++i) {
                    NoviceCountItem* pip = nullptr;
                    b.Image("Slot" + std::to_string(i + 1))
                        .Size(26, 26)
                        .Color(0x2A3550FF)
                        .RaycastTarget(false)
                        .AddTo<NoviceCountItem>(&pip)
                        .Children([&] {
                            engine::ui::Image* on = nullptr;
                            b.Image("On", &on).Stretch(4).Color(0x4CC26AFF).RaycastTarget(false);
                            pip->objActive = on->gameObject();
                        });
                    listNoviceSlot.emplace_back(pip);
                }
            });
        });
    engine::ui::RectTransform* tab = nullptr;
    b.Button("ShipInfo")
        .Size(620, 60)
        .Anchor(Align::BottomLeft)
        .Pos(24, 214)
        .Color(0x5A2A1AE0)
        .Bind(&tab)
        .Children([&] {
            b.Text("Title", &shipTitle)
                .Stretch(12)
                .FontSize(28)
                .Align(Align::Center)
                .TextColor(0xFFD0A0FF)
                .RaycastTarget(false);
        });
    b.OnClick([this] { HideShipInfo(); });
    shipInfoTab = tab->gameObject();
    shipInfoTab->SetActive(false);

    // Bottom right: return, battery saver, the side buttons and the menu.
    b.Node("Return")
        .Size(200, 150)
        .Anchor(Align::BottomRight)
        .Pos(-200, 16)
        .AddGroup(&returnButton)
        .Children([&] {
            b.Button("Button").Stretch().Color(kButtonColour).Children([&] {
                b.Image("Icon")
                    .Size(72, 72)
                    .Anchor(Align::Top)
                    .Pos(0, -8)
                    .Sprite("Return")
                    .RaycastTarget(false);
                Caption(b, "Time", &txtReturnTime, {190, 36}, Align::Bottom, {0, 34}, 28, Align::Center,
                        0xFF8A3DFF);
                Caption(b, "Percent", &txtReturnPercent, {190, 32}, Align::Bottom, {0, 4}, 24, Align::Center,
                        0xFFFFFFFF)
                    .RichText(true);
            });
            b.OnClick([] { Shortcut::GoTo(ShortcutType::Return); });
        });
    engine::ui::RectTransform* sideColumn = nullptr;
    b.Node("Side", &sideColumn).Size(110, 500).Anchor(Align::Right).Pos(-24, -60).Column(12).Children([&] {
        engine::ui::RectTransform *newbie = nullptr, *invite = nullptr, *fb = nullptr;
        b.Button("NewbieEvent").Size(100, 100).Sprite("NewbieEvent").Bind(&newbie);
        b.OnClick([] { Shortcut::GoTo(ShortcutType::NewbieEvent); });
        b.Button("LocalInvite").Size(100, 100).Sprite("LocalInvite").Bind(&invite);
        b.OnClick([] { Shortcut::GoTo(ShortcutType::LocalInvite); });
        b.Button("Facebook").Size(100, 100).Sprite("LoginFacebook").Bind(&fb);
        b.OnClick([] { ProgressionLinks::Call(ProgressionLinks::SocialLogin, "social login"); });
        b.Button("Battery").Size(100, 100).Sprite("BatteryMode");
        b.OnClick([this] { ShowBatteryMode(); });
        btnNewbieEvent = newbie->gameObject();
        btnLocalInvite = invite->gameObject();
        btnFacebook = fb->gameObject();
    });
    // The open menu covers the return button and the side column.
    MenuTurnOffObjects = {returnButton->gameObject(), sideColumn->gameObject()};
}

void ScreenMain::BuildMenu(engine::ui::Builder& b) {
    b.Button("Menu", &MenuButton)
        .Size(150, 150)
        .Anchor(Align::BottomRight)
        .Pos(-24, 16)
        .Color(kButtonColour)
        .Children([&] {
            b.Image("Icon")
                .Size(96, 96)
                .Anchor(Align::Top)
                .Pos(0, -6)
                .Sprite("MainMenu")
                .RaycastTarget(false);
            Caption(b, "Label", nullptr, {150, 36}, Align::Bottom, {0, 4}, 26, Align::Center, 0xFFFFFFFF)
                .With<UILocalize>([](UILocalize& l) { l.SetKey(K::MenuLb); });
        });
    engine::ui::RectTransform* group = nullptr;
    UITweener* slide = nullptr;
    b.Image("MenuGroup")
        .Size(760, 520)
        .Anchor(Align::BottomRight)
        .Pos(-24, 16)
        .Color(0x101828F0)
        .Bind(&group);
    b.AddGroup().AddTo<UITweener>(&slide).AddTo<UITweenPlayer>(&menuTween).Children([&] {
        b.Node("Features")
            .Size(720, 400)
            .Anchor(Align::Top)
            .Pos(0, -20)
            .Grid({170, 124}, {10, 14})
            .Children([&] {
                for (ShortcutType type : kMenuFeatures) {
                    b.Button(std::string(EnumName(type))).Color(kButtonColour).Children([&] {
                        b.Image("Icon")
                            .Size(72, 72)
                            .Anchor(Align::Top)
                            .Pos(0, -6)
                            .Sprite(std::string(EnumName(type)))
                            .RaycastTarget(false);
                        Caption(b, "Label", nullptr, {170, 34}, Align::Bottom, {0, 4}, 22, Align::Center,
                                0xFFFFFFFF)
                            .With<UILocalize>([type](UILocalize& l) { l.SetKey(CaptionOf(type)); });
                        engine::ui::Image* badge = nullptr;
                        b.Image("Badge", &badge)
                            .Size(30, 30)
                            .Anchor(Align::TopRight)
                            .Pos(-4, -4)
                            .RaycastTarget(false);
                        auto* icon = badge->gameObject()->AddComponent<UISprite>();
                        icon->Atlas = "icons";
                        icon->image = badge;
                        auto* note = badge->gameObject()->AddComponent<NotifyItem>();
                        note->Feature = type;
                        note->Icon = icon;
                        badge->gameObject()->SetActive(false);
                    });
                    b.OnClick([type] { Shortcut::GoTo(type); });
                }
            });
        b.Button("Close", &CloseButton).Size(150, 70).Anchor(Align::Bottom).Pos(0, 14).Color(0x5A2A1AE0);
        LocalizedLabel(b, K::Close, 28);
        // Shown in the open menu while the player has no linked social account.
        engine::ui::RectTransform* link = nullptr;
        b.Button("LinkAccount")
            .Size(260, 56)
            .Anchor(Align::BottomLeft)
            .Pos(20, 20)
            .Color(0x2B4A8CE6)
            .Bind(&link);
        LocalizedLabel(b, K::LinkAccountLb, 24);
        b.OnClick([] { ProgressionLinks::Call(ProgressionLinks::SocialLogin, "social login"); });
        btnFacebookLabel = link->gameObject();
    });
    slide->Root = b.Get<engine::ui::CanvasGroup>();
    slide->Anims = {{ANIM::MOVE_RIGHT, 0.0f, 0.25f, 300.0f, 0.0f}, {ANIM::FADE, 0.0f, 0.25f, 0.0f, 1.0f}};
    menuTween->ListTween = {slide};
    MenuGroup = group->gameObject();
    MenuGroup->SetActive(false);
}

// ---- Opening and listeners ----

void ScreenMain::OnAppear(float dismissTimer) {
    if (isInited) return;
    UIPanel::OnAppear(dismissTimer);
    DisableMenu();
    if (isShowingMenu && !TutorialHelper::IsShowingTut() && TutorialHelper::IsDone(Tutorial::FirstAutoPlay))
        ShowMenu();
    Init();
    ShowDamageIndicator();
    if (TutorialHelper::IsShowingTut()) return;
    if (!TutorialHelper::IsDone(Tutorial::FirstUpgrade) && TutorialHelper::IsDone(Tutorial::FirstReturn))
        PopupTutorial::Show(Tutorial::FirstUpgrade, 0);
    else if (!TutorialHelper::IsDone(Tutorial::FirstAutoPlay) &&
             TutorialHelper::IsDone(Tutorial::FirstUpgrade))
        PopupTutorial::Show(Tutorial::FirstAutoPlay, 0);
}

void ScreenMain::RegisterEvent() {
    if (MenuButton) {
        MenuButton->onClick.RemoveListener(this, &ScreenMain::ShowMenu);
        MenuButton->onClick.AddListener(this, &ScreenMain::ShowMenu);
    }
    if (CloseButton) {
        CloseButton->onClick.RemoveListener(this, &ScreenMain::HideMenu);
        CloseButton->onClick.AddListener(this, &ScreenMain::HideMenu);
    }
    if (auto* hub = EventGlobalManager::Instance())
        hub->UpdateTimePerSecond.AddListener(this, kTick, [this] { UpdatePerSec(); });
    if (menuTween) {
        menuTween->OnReserveFinish.RemoveListener(this, &ScreenMain::DisableMenu);
        menuTween->OnReserveFinish.AddListener(this, &ScreenMain::DisableMenu);
    }
    // Kept across unregistering, as the board's toggle always answers.
    if (btnDamageHero) {
        btnDamageHero->onClick.RemoveAllListeners();
        btnDamageHero->onClick.AddListener(this, &ScreenMain::OnClickButtonHeroDamage);
    }
}

void ScreenMain::UnregisterEvent() {
    if (MenuButton) MenuButton->onClick.RemoveListener(this, &ScreenMain::ShowMenu);
    if (CloseButton) CloseButton->onClick.RemoveListener(this, &ScreenMain::HideMenu);
    if (auto* hub = EventGlobalManager::Peek()) hub->UpdateTimePerSecond.RemoveListener(this, kTick);
    if (menuTween) menuTween->OnReserveFinish.RemoveListener(this, &ScreenMain::DisableMenu);
}

void ScreenMain::OnEnable() {
    ListenHub(true);
}

void ScreenMain::OnDisable() {
    ListenHub(false);
}

void ScreenMain::ListenHub(bool on) {
    EventGlobalManager* hub = on ? EventGlobalManager::Instance() : EventGlobalManager::Peek();
    if (!hub) return;
    if (!on) {
        hub->TimeRemainLevel.RemoveListener(this, kTime);
        hub->OnDispatchNovice.RemoveListener(this, kDispatch);
        hub->PassLevel.RemoveListener(this, kPass);
        hub->OnStartReturn.RemoveListener(this, kReturn);
        hub->OnChangeLanguage.RemoveListener(this, kLanguage);
        hub->OnUpdateSlotDamageHero.RemoveListener(this, kSlotDamage);
        hub->OnUpdateShipTier.RemoveListener(this, kShipTier);
        return;
    }
    hub->TimeRemainLevel.AddListener(this, kTime, [this](int t) { TimePlayRemain(t); });
    hub->OnDispatchNovice.AddListener(this, kDispatch, [this] { UpdateDispatchInfo(); });
    hub->PassLevel.AddListener(this, kPass, [this] { UpdateUIDamage(); });
    // Heard until the rush unlocks (then the handler takes itself off).
    hub->OnStartReturn.AddListener(this, kReturn, [this] { CheckButtonRush(); });
    hub->OnChangeLanguage.AddListener(this, kLanguage, [this] { UpdateLocalize(); });
    hub->OnUpdateSlotDamageHero.AddListener(this, kSlotDamage, [this] { UpdateUIDamage(); });
    hub->OnUpdateShipTier.AddListener(this, kShipTier, [this] { ShowShipInfo(); });
}

void ScreenMain::Init() {
    UpdatePlayerInfo();
    UpdateCampaignInfo();
    if (AnnounceBar) AnnounceBar->Hide();
    UpdateStageInfo();
    UpdatePerSec();
    UpdateDispatchInfo();
    UpdateUIDamage();
    UpdateNoviceSlot();
    SetActive(btnLocalInvite, false);
    UserProfile* user = User();
    OtherData* other = user ? user->Other.get() : nullptr;
    bool newbie = false;
    if (other) {
        ConfigManager* cfg = Cfg();
        const WeeklyQuestTemplate* quest = cfg && cfg->QuestSystemCfg
                                               ? cfg->QuestSystemCfg->GetTemplate(QUEST_TEMPLATE::NewbieQuest)
                                               : nullptr;
        if (quest) newbie = Now() < other->RegisterTime.AddDays(quest->Duration * 7.0);
    }
    SetActive(btnNewbieEvent, newbie);
    if (btnRush) btnRush->gameObject()->SetActive(other && other->isUnlockRush);
    SetActive(btnFacebook, DataManager::FacebookID.empty());
}

// ---- Player, campaign, production ----

void ScreenMain::UpdatePlayerInfo() {
    UserProfile* user = User();
    if (!user || !user->Campaign || !user->Other) return;
    const CampaignData& campaign = *user->Campaign;
    OtherData& other = *user->Other;
    const int level = campaign.PlayerLevel();
    SetText(LevelLb, Fill(K::Level, std::to_string(level)));
    int r = campaign.HighestStageAllZone % 10;
    if (r == 0) r = 10;
    if (LevelProgressBar) LevelProgressBar->SetValue(static_cast<float>(r - 1) / 10.0f);

    const int unclaimed = other.LevelUpRewardIndex < level ? level : 0;
    ConfigManager* cfg = Cfg();
    std::optional<ConfigReward> reward;
    if (unclaimed > 0 && cfg && cfg->LevelUpRewardCfg)
        reward = cfg->LevelUpRewardCfg->GetLevelReward(unclaimed);

    if (lastPlayerLevel < level) {
        lastPlayerLevel = level;
        LocalNotification::RefreshBadge(ShortcutType::PlayerProfile);
        if (ProgressionLinks::LogPlayerLevel) ProgressionLinks::LogPlayerLevel(level, other.GetDayIndex());
        if (other.RatedGame < 0 && (level == 50 || level == 100 || level == 150))
            if (GUIManager* gui = Gui())
                gui->AddPopupQueue(
                    [] { ProgressionLinks::Call(ProgressionLinks::ShowRating, "the rating popup"); });
    }

    if (unclaimed == 0 || !reward || other.LevelUpRewardHintShowed ||
        !TutorialHelper::IsDone(Tutorial::FirstAutoPlay)) {
        SetActive(levelUpRewardGrp, false);
        return;
    }
    SetActive(levelUpRewardGrp, true);
    if (levelUpReward) levelUpReward->Init(Reward(*reward));
    SetText(levelRewardLb, Fill(K::Level, std::to_string(unclaimed)));
    LocalNotification::RefreshBadge(ShortcutType::PlayerProfile);
    other.LevelUpRewardHintShowed = true;
    other.Save(true);
}

void ScreenMain::UpdateCampaignInfo() {
    UserProfile* user = User();
    ZoneData* zone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    if (!zone) return;
    const int stage = zone->CurrentStage();
    SetText(CurrentStageLb, Fill(K::CurrentStage, std::to_string(stage)));
    SetText(StageRecordLb, stage < zone->MaxStage ? Fill(K::HighestStage, std::to_string(zone->MaxStage))
                                                  : Text(K::BreakingRecord));
    // An unplayed zone (record 0) reads 0 %, never a division by zero.
    const float percent =
        zone->MaxStage > 0 ? static_cast<float>(stage) / static_cast<float>(zone->MaxStage) * 100.0f : 0.0f;
    SetText(StagePercentLb,
            StringExtensions::FillFormat(std::string(GameString::PERCENT_NUMBER),
                                         {Utils::ToFormatString(static_cast<double>(percent))}));
}

void ScreenMain::UpdateStageInfo() {
    if (!StageInfoController) return;
    StageInfoController->Show();
    StageInfoController->HideInfo();
    StageInfoController->Init();
}

void ScreenMain::UpdateDispatchInfo() {
    UserProfile* user = User();
    ConfigManager* cfg = Cfg();
    if (!user || !user->Production) return;
    const ProductData& product = *user->Production;
    SetText(NoviceLeftLb, Utils::ToFormatString(ProgressionLinks::Value(ProgressionLinks::ProductLimit) -
                                                product.CurrentTierNoviceReceived));
    const int p = product.NoviceProductedForExpert;
    const int q = cfg && cfg->ProductCfg ? cfg->ProductCfg->ProductBonusRequire : 0;
    if (q <= 0) {
        // A table without a requirement offers no bonus.
        SetText(CurrentExpertProgressLb, Utils::ToFormatString(p));
        SetText(ExpertProgressRequireLb, "-");
        if (ExpertProgressBar) ExpertProgressBar->SetFillAmount(0.0f);
        return;
    }
    if (p < q) {
        SetText(CurrentExpertProgressLb, Utils::ToFormatString(p));
        SetText(ExpertProgressRequireLb, Utils::ToFormatString(q));
    } else {
        SetText(CurrentExpertProgressLb, Text(K::ClaimLb));
        SetText(ExpertProgressRequireLb, std::to_string(p / q));
    }
    if (ExpertProgressBar) ExpertProgressBar->SetFillAmount(static_cast<float>(p) / static_cast<float>(q));
}

void ScreenMain::ClaimExpert() {
    if (UserProfile* user = User()) ClaimActions::ExpertBonus(*user);
}

// ---- The one-second tick ----

void ScreenMain::UpdatePerSec() {
    UpdateRush();
    UpdateAutoPlay();
    UpdateBoost();
    UpdatePremium();
    UpdateTimeReturn();
}

void ScreenMain::ShowRushCountdown(int cooldown) {
    UserProfile* user = User();
    const engine::DateTime deadline = user->Other->LastRushTime.AddSeconds(cooldown);
    rushCd = deadline - Now();
    SetText(RushCooldownLb, Hms(rushCd));
    if (RushCooldownSpr)
        RushCooldownSpr->SetFillAmount(std::clamp(
            1.0f - static_cast<float>(rushCd.TotalSeconds()) / static_cast<float>(cooldown), 0.0f, 1.0f));
}

void ScreenMain::UpdateRush() {
    UserProfile* user = User();
    if (!user || !user->Other) return;
    OtherData& other = *user->Other;
    const int maxRush = UserDataLinks::MaxRushCount ? UserDataLinks::MaxRushCount() : 0;
    const int cooldown = UserDataLinks::RushCooldown ? UserDataLinks::RushCooldown() : 0;
    const std::string count = StringExtensions::FillFormat(
        std::string(GameString::PercentString), {std::to_string(other.RushRemain), std::to_string(maxRush)});
    if (other.RushRemain >= maxRush) {
        SetText(RushCountLb, count);
        return;
    }
    // Without a cooldown no charge comes back (and nothing divides by it).
    if (cooldown <= 0) {
        SetText(RushCountLb, other.RushRemain <= 0 ? Text(K::Recharge) : count);
        return;
    }
    const engine::DateTime now = Now();
    bool filled = false;
    if (other.LastRushTime.AddSeconds(cooldown) <= now) {
        const long long elapsed = static_cast<long long>((now - other.LastRushTime).TotalSeconds());
        other.RushRemain =
            static_cast<int>(std::min<long long>(other.RushRemain + elapsed / cooldown, maxRush));
        other.LastRushTime = now;
        other.Save(true);
        filled = other.RushRemain >= maxRush;
    }
    if (other.RushRemain <= 0) {
        Tint(RushIcon, RushCooldownLb, BuffExpiredColor);
        ShowRushCountdown(cooldown);
        SetText(RushCountLb, Text(K::Recharge));
        return;
    }
    Tint(RushIcon, RushCooldownLb, BuffAvailableColor);
    if (other.RushRemain < maxRush) {
        ShowRushCountdown(cooldown);
    } else if (filled) {
        rushCd = engine::TimeSpan();
        SetText(RushCooldownLb, Hms(rushCd));
        if (RushCooldownSpr) RushCooldownSpr->SetFillAmount(1.0f);
    }
    SetText(RushCountLb,
            StringExtensions::FillFormat(std::string(GameString::PercentString),
                                         {std::to_string(other.RushRemain), std::to_string(maxRush)}));
}

void ScreenMain::UpdateAutoPlay() {
    UserProfile* user = User();
    if (!user || !user->Production) return;
    const ProductData& product = *user->Production;
    const engine::DateTime now = Now();
    const ::Buff* buff = user->BuffData && user->BuffData->BuffAvailable(BUFF::AUTO_PRODUCT)
                             ? user->BuffData->GetBuff(BUFF::AUTO_PRODUCT)
                             : nullptr;
    const bool on = product.AutoPlayEndTime >= now || buff;
    SetActive(ButtonAutoplay, on);
    SetActive(ButtonAutoplayDeactive, !on);
    engine::Transform* ring = AutoPlaySpin ? AutoPlaySpin->transform() : nullptr;
    if (on && product.AutoPlayState) {
        if (ring && !spin_.IsActive()) spin_ = TweenPlus::Spin(ring, 180.0f);
    } else {
        if (spin_.IsActive()) spin_.Kill();
        if (ring) ring->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    autoPlayRemain = engine::TimeSpan();
    if (product.AutoPlayEndTime >= now) {
        autoPlayRemain = product.AutoPlayEndTime - now;
        SetText(AutoPlayDurationLb, TimeUtils::ToShortTimeString(autoPlayRemain));
    }
    if (buff)
        SetText(AutoPlayDurationLb, buff->IsPermanent
                                        ? Text(K::PermanentLb)
                                        : TimeUtils::ToShortTimeString(buff->ExpiredDate - now));
}

void ScreenMain::UpdateBoost() {
    UserProfile* user = User();
    if (!user || !user->Production) return;
    ProductData& product = *user->Production;
    const engine::DateTime now = Now();
    const BoostCfg* cfg = product.GetCurrentBoostCfg();
    const bool on = cfg && product.ProductionBoostEndTime > now;
    SetActive(ButtonBoost, on);
    SetActive(ButtonBoostDeactive, !on);
    if (!on) {
        SetText(BoostDurationLb, Hms(engine::TimeSpan()));
        SetText(BoostTypeLb, "");
        return;
    }
    SetText(BoostDurationLb, TimeUtils::ToShortTimeString(product.ProductionBoostEndTime - now));
    SetText(BoostTypeLb,
            StringExtensions::FillFormat(std::string(GameString::BoostType), {Plain(cfg->Effect)}));
}

void ScreenMain::UpdatePremium() {
    UserProfile* user = User();
    const bool on = user && user->BuffData && user->BuffData->BuffAvailable(BUFF::PREMIUM_DAILY_REWARD);
    Tint(PremiumIcon, PremiumDurationLb, on ? PremiumAvailableColor : PremiumExpiredColor);
    premiumRemain = engine::TimeSpan();
    if (!on) return;
    premiumRemain = user->BuffData->GetBuff(BUFF::PREMIUM_DAILY_REWARD)->ExpiredDate - Now();
    SetText(PremiumDurationLb, TimeUtils::ToShortTimeString(premiumRemain));
}

void ScreenMain::UpdateTimeReturn() {
    UserProfile* user = User();
    if (!user || !user->Other) return;
    const engine::DateTime ready = user->Other->LastReturnTime.AddMinutes(kReturnCooldownMinutes);
    const engine::DateTime now = Now();
    if (ready <= now) {
        if (returnButton) returnButton->SetAlpha(1.0f);
        if (txtReturnTime) txtReturnTime->gameObject()->SetActive(false);
        return;
    }
    if (txtReturnTime) txtReturnTime->gameObject()->SetActive(true);
    if (returnButton) returnButton->SetAlpha(0.3f);
    tp = std::max(ready - now, engine::TimeSpan());
    SetText(txtReturnTime, fmt::format("{:02}:{:02}", tp.Minutes(), tp.Seconds()));
}

void ScreenMain::UpdateReturnReward() {
    UserProfile* user = User();
    ConfigManager* cfg = Cfg();
    ZoneData* zone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    if (!zone || !cfg || !cfg->CampaignCfg) return;
    const float progress = zone->MaxStage > 0 ? static_cast<float>(zone->CurrentMaxStage()) /
                                                    static_cast<float>(zone->MaxStage) * 100.0f
                                              : 0.0f;
    const float percent = cfg->CampaignCfg->GetReturnPercent(progress);
    const float bonus = ProgressionLinks::Value(ProgressionLinks::ReturnRewardIncreased);
    SetText(txtReturnPercent, StringExtensions::FillFormat(std::string(GameString::strProgessReturn),
                                                           {Plain(percent + bonus), Plain(100.0f + bonus)}));
}

void ScreenMain::UpdateNoviceSlot() {
    const int capacity = ProgressionLinks::Value(ProgressionLinks::MaxNoviceInBattle);
    const int standing = ProgressionLinks::Value(ProgressionLinks::NovicesOnField);
    for (std::size_t i = 0; i < listNoviceSlot.size(); ++i) {
        NoviceCountItem* slot = listNoviceSlot[i].get();
        if (!slot) continue;
        const int at = static_cast<int>(i);
        if (at >= capacity)
            slot->Disable();
        else if (at < standing)
            slot->Active();
        else
            slot->Deactive();
    }
}

void ScreenMain::UpdateLocalize() {
    UpdatePlayerInfo();
    UpdateCampaignInfo();
    UpdateDispatchInfo();
    UpdateAutoPlay();
    UpdateRush();
}

void ScreenMain::CheckButtonRush() {
    UserProfile* user = User();
    if (user && user->Other && !user->Other->isUnlockRush) {
        user->Other->isUnlockRush = true;
        user->Other->Save(true);
    }
    if (btnRush) btnRush->gameObject()->SetActive(true);
    // Removed inside the raise: the channel allows it.
    if (auto* hub = EventGlobalManager::Peek()) hub->OnStartReturn.RemoveListener(this, kReturn);
}

void ScreenMain::ShowShipInfo() {
    UserProfile* user = User();
    const int tier = user && user->Production ? user->Production->CurrentTier : 0;
    SetActive(shipInfoTab, true);
    SetText(shipTitle, Fill(K::ShipSlowTier, Utils::GetRomanNumeralsForShipTier(tier - 1)));
}

void ScreenMain::HideShipInfo() {
    SetActive(shipInfoTab, false);
}

void ScreenMain::ShowBatteryMode() {
    ProgressionLinks::Call(ProgressionLinks::ShowBatteryMode, "the battery saver");
}

// ---- Menu ----

void ScreenMain::ShowMenu() {
    isShowingMenu = true;
    SetActive(MenuGroup, true);
    if (menuTween) menuTween->PlayForward();
    if (MenuButton) MenuButton->gameObject()->SetActive(false);
    UpdateReturnReward();
    UpdateMainGUI(true);
    if (ProgressionLinks::SetShipTierInfo) ProgressionLinks::SetShipTierInfo(true);
    const Tutorial tut = TutorialHelper::ShowingTut();
    const int step = TutorialHelper::ShowingStep();
    static constexpr std::pair<Tutorial, int> kAdvance[] = {
        {Tutorial::LevelUpAcademy, 1}, {Tutorial::FirstHero, 6}, {Tutorial::FirstReturn, 3},
        {Tutorial::FirstUpgrade, 1},   {Tutorial::FirstEvo, 2},  {Tutorial::TrainingTut, 1},
        {Tutorial::SecretaryTut, 2},   {Tutorial::DroneTut, 2},  {Tutorial::HireTut, 2},
    };
    for (const auto& [t, s] : kAdvance)
        if (t == tut && s == step) {
            PopupTutorial::NextStep();
            break;
        }
}

void ScreenMain::HideMenu() {
    isShowingMenu = false;
    if (menuTween) menuTween->PlayReserve();
    UpdateMainGUI(false);
    if (ProgressionLinks::SetShipTierInfo) ProgressionLinks::SetShipTierInfo(false);
}

void ScreenMain::DisableMenu() {
    SetActive(MenuGroup, false);
    if (MenuButton) MenuButton->gameObject()->SetActive(true);
    UpdateMainGUI(false);
    if (ProgressionLinks::SetShipTierInfo) ProgressionLinks::SetShipTierInfo(false);
}

void ScreenMain::UpdateMainGUI(bool menuOn) {
    for (auto& go : MenuTurnOnObjects) SetActive(go, menuOn);
    for (auto& go : MenuTurnOffObjects) SetActive(go, !menuOn);
    if (menuOn) SetActive(btnFacebookLabel, DataManager::FacebookID.empty());
}

// ---- Stage bar and damage board ----

void ScreenMain::TimePlayRemain(int time) {
    if (StageInfoController) StageInfoController->UpdateTime(time);
}

std::vector<ScreenMain::DmgHeroInTeam> ScreenMain::DamageShares(const std::vector<HERO>& formation,
                                                                const std::map<HERO, double>& tally) {
    std::vector<DmgHeroInTeam> out;
    out.reserve(formation.size());
    double sum = 0.0;
    for (HERO code : formation) {
        auto it = tally.find(code);
        DmgHeroInTeam row{code, it != tally.end() ? it->second : 0.0, "0"};
        sum += row.dmg;
        out.push_back(row);
    }
    if (sum > 0.0)
        for (DmgHeroInTeam& row : out) row.perCent = fmt::format("{:.1f}", row.dmg / sum * 100.0);
    std::stable_sort(out.begin(), out.end(),
                     [](const DmgHeroInTeam& a, const DmgHeroInTeam& b) { return a.dmg > b.dmg; });
    return out;
}

void ScreenMain::UpdateUIDamage() {
    UserProfile* user = User();
    std::vector<HERO> formation;
    if (user && user->Formation)
        for (const FormationUnit& unit : user->Formation->CampaignFormation)
            formation.push_back(unit.CodeName);
    const std::vector<DmgHeroInTeam> rows = DamageShares(formation, Context::listDmgTeam);
    Context::listDmgTeam.clear();
    const int open = UserDataLinks::MaxHeroInBattle ? UserDataLinks::MaxHeroInBattle() : 0;
    for (std::size_t i = 0; i < listDamageHero.size(); ++i) {
        DamageHeroItem* cell = listDamageHero[i].get();
        if (!cell) continue;
        if (static_cast<int>(i) >= open)
            cell->Deactive();
        else if (i < rows.size())
            cell->Active(rows[i].codeName, rows[i].perCent);
        else
            cell->Active();
    }
    for (std::size_t i = 0; i < listDamageHeroSmall.size(); ++i) {
        engine::ui::Image* mark = listDamageHeroSmall[i].get();
        if (!mark) continue;
        const bool shown = static_cast<int>(i) < open;
        mark->gameObject()->SetActive(shown);
        if (shown) mark->SetSprite(sprDamageHeroSmall[i < formation.size() ? 0 : 1]);
    }
}

bool ScreenMain::isShowDamageBig() const {
    return engine::Prefs::Plain().GetInt(kDamageBigKey, 1) > 0;
}

void ScreenMain::ShowDamageIndicator() {
    const bool big = isShowDamageBig();
    SetActive(objDamageHero[0], !big);
    SetActive(objDamageHero[1], big);
}

void ScreenMain::OnClickButtonHeroDamage() {
    engine::Prefs::Plain().SetInt(kDamageBigKey, isShowDamageBig() ? 0 : 1);
    ShowDamageIndicator();
}
