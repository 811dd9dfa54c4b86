/*
 * Shows one hero's level, combat points, materials and evolve state, and turns a long press into a
 * batch of level-ups. Init picks the hero and its configs, and Refresh then redraws everything
 * from Data(). During a hold, Update calls LocalLevelUp step by step; it only counts levels and
 * costs in members, leaving the profile untouched. EndHoldButton closes the hold and passes the
 * count to LevelUpHeroByAmount, which applies it to the profile. Paths that end a hold must
 * therefore go through EndHoldButton, or the counted levels are lost.
 */
#include "game/heroes/HeroDetailTab.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroLevelUpConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/FormationData.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroLevelUpAction.h"
#include "game/data/UserProfile.h"
#include "game/heroes/ChannelHeroItem.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/HeroMaterialItem.h"
#include "game/heroes/HeroTutorial.h"
#include "game/heroes/HoldButton.h"
#include "game/heroes/PopupTeamBuffInfo.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {

// Names this tab's subscription to OnUpdateHeroInfo; Awake and OnDestroy must pass the same value
// for the listener to be found again.
constexpr std::uintptr_t kInfoKey = 1;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Text(const engine::Ref<UILabel>& l, const std::string& s) {
    if (l) l->SetText(s);
}
// Works on the node the builder made last, so it must directly follow the b.Image call it belongs
// to. The new UISprite draws through that node's Image.
UISprite* SpriteOn(engine::ui::Builder& b) {
    auto* s = b.node().AddComponent<UISprite>();
    s->Atlas = "heroes";
    s->image = b.Get<engine::ui::Image>();
    return s;
}

}  // namespace

// Builds the full-size tab. AddTo fills tab before Children runs, which lets the lambda store
// views in its members. No hero is set here, so the tab has nothing to show until Init is called.
HeroDetailTab* HeroDetailTab::Make(engine::ui::Builder& b, const std::string& name) {
    HeroDetailTab* tab = nullptr;
    const float w = 820, h = 880;
    b.Image(name).Size(w, h).Color(0x1A2238F0).AddTo<HeroDetailTab>(&tab).Children([&] {
        b.Image("Tint").Size(w, 8).Anchor(engine::ui::Top).RaycastTarget(false);
        // Images in this list are recoloured by Init to the hero's rarity.
        tab->tinted.emplace_back(b.Get<engine::ui::Image>());
        b.Image("UpgradeBG").Size(300, 56).Pos(-339, 190).RaycastTarget(false);
        tab->upgradeBG = SpriteOn(b);
        b.Image("Big").Size(130, 130).Anchor(engine::ui::TopLeft).Pos(30, -30).RaycastTarget(false);
        tab->ItemIcon = SpriteOn(b);
        b.Image("Element").Size(56, 56).Anchor(engine::ui::TopLeft).Pos(120, -120).RaycastTarget(false);
        tab->elementIcon = SpriteOn(b);
        b.Text("Name")
            .Size(420, 60)
            .Anchor(engine::ui::TopLeft)
            .Pos(360, -50)
            .FontSize(40)
            .Bold()
            .Align(engine::ui::Left)
            .AddTo<UILabel>(&tab->nameLb);
        b.Text("Level")
            .Size(200, 50)
            .Anchor(engine::ui::TopLeft)
            .Pos(250, -110)
            .FontSize(32)
            .Align(engine::ui::Left)
            .AddTo<UILabel>(&tab->levelLb);
        b.Text("LevelMax")
            .Size(200, 50)
            .Anchor(engine::ui::TopLeft)
            .Pos(420, -110)
            .FontSize(28)
            .Align(engine::ui::Left)
            .TextColor(0xC8D2E6FF)
            .AddTo<UILabel>(&tab->levelMaxLb);
        b.Text("CP")
            .Size(260, 50)
            .Anchor(engine::ui::TopRight)
            .Pos(-150, -110)
            .FontSize(32)
            .Align(engine::ui::Right)
            .TextColor(0xFFD966FF)
            .AddTo<UILabel>(&tab->cpLb);
        b.Image("InBattle")
            .Size(40, 40)
            .Anchor(engine::ui::TopRight)
            .Pos(-40, -50)
            .Color(0x4FA3F7FF)
            .RaycastTarget(false)
            .Bind(&tab->inBattle);
        b.Button("Buff", &tab->buffButton).Size(740, 70).Pos(0, 250).Color(0x222C46FF).Children([&] {
            b.Text("Text")
                .Stretch(10)
                .FontSize(26)
                .Align(engine::ui::Left)
                .RaycastTarget(false)
                .AddTo<UILabel>(&tab->buffLb);
        });
        b.Text("Upgrade")
            .Size(240, 44)
            .Pos(-250, 190)
            .FontSize(26)
            .Align(engine::ui::Left)
            .AddTo<UILabel>(&tab->upgradeLb);
        b.Text("UpgradeAgain")
            .Size(240, 44)
            .Pos(0, 190)
            .FontSize(26)
            .Align(engine::ui::Center)
            .AddTo<UILabel>(&tab->upgradeLbAgain);
        b.Text("Upgrade2")
            .Size(240, 44)
            .Pos(250, 190)
            .FontSize(26)
            .Align(engine::ui::Right)
            .AddTo<UILabel>(&tab->upgrade2Lb);
        b.Node("Channels").Size(740, 70).Pos(0, 130).Row(20).Children([&] {
            for (int i = 0; i < 2; ++i)
                tab->channelSlots.emplace_back(ChannelHeroItem::Make(b, "Channel" + std::to_string(i), 64));
        });
        engine::GameObject* normal = nullptr;
        engine::GameObject* super = nullptr;
        b.Node("Normal").Size(740, 170).Pos(0, -10).Row(16).Bind(&normal).Children([&] {
            // Card i stands for star 4 + i, so the four cards cover stars 4 to 7. InitListMaterial
            // relies on the same order when it fills normalCards.
            for (int i = 0; i < 4; ++i) {
                HeroMaterialItem* card = HeroMaterialItem::Make(b, "Card" + std::to_string(4 + i), 160);
                card->tab = tab;
                tab->normalCards.emplace_back(card);
            }
        });
        // Shares the place of the normal row and starts hidden; InitListMaterial shows one of the
        // two, depending on IsSuper.
        b.Node("Super").Size(740, 170).Pos(0, -10).Row(60).Active(false).Bind(&super).Children([&] {
            for (int i = 0; i < 2; ++i) {
                HeroMaterialItem* card = HeroMaterialItem::Make(b, "SuperCard" + std::to_string(i), 160);
                card->tab = tab;
                tab->superCards.emplace_back(card);
            }
        });
        tab->normalGroup = normal;
        tab->superGroup = super;
        b.Button("Evolve", &tab->evolveButton).Size(340, 100).Pos(-190, -180).Color(0x8E44ADFF).Children([&] {
            b.Text("Label")
                .Stretch()
                .FontSize(32)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&tab->evolveLb);
        });
        engine::GameObject* evolveOff = nullptr;
        b.Image("EvolveDisabled")
            .Size(340, 100)
            .Pos(-190, -180)
            .Color(0x555B6EFF)
            .Bind(&evolveOff)
            .Children([&] {
                b.Text("Label")
                    .Stretch()
                    .FontSize(32)
                    .Align(engine::ui::Center)
                    .RaycastTarget(false)
                    .AddTo<UILabel>(&tab->evolveDisabledLb);
            });
        tab->evolveDisabled = evolveOff;
        b.Button("LevelUp", &tab->levelUpButton)
            .Size(340, 150)
            .Pos(190, -300)
            .Color(0x3FAE5AFF)
            .AddTo<HoldButton>(&tab->levelUpHold)
            .Children([&] {
                b.Text("Label")
                    .Size(320, 60)
                    .Pos(0, 36)
                    .FontSize(36)
                    .Bold()
                    .Align(engine::ui::Center)
                    .RaycastTarget(false)
                    .Label(Localization::Get(std::string_view("LevelUp")))
                    .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "LevelUp"); });
            });
        engine::GameObject* disabled = nullptr;
        b.Image("LevelUpDisabled")
            .Size(340, 150)
            .Pos(190, -300)
            .Color(0x555B6EFF)
            .Active(false)
            .Bind(&disabled)
            .Children([&] {
                b.Text("Label")
                    .Size(320, 60)
                    .Pos(0, 36)
                    .FontSize(36)
                    .Align(engine::ui::Center)
                    .RaycastTarget(false)
                    .Label(Localization::Get(std::string_view("LevelUp")))
                    .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "LevelUp"); });
            });
        tab->levelUpDisabled = disabled;
        engine::GameObject* cost = nullptr;
        // The cost lies over the level-up button but is a separate node, because RedrawLevel can
        // show it while the button itself is hidden, as for a preview hero. Its icons and amounts
        // ignore raycasts, so presses on them reach the button.
        b.Node("Cost").Size(320, 70).Pos(190, -330).Row(12).Bind(&cost).Children([&] {
            auto part = [&](const char* code, engine::Ref<engine::GameObject>& group,
                            engine::Ref<UILabel>& amount) {
                engine::GameObject* made = nullptr;
                b.Node(code).Size(150, 60).Bind(&made).Children([&] {
                    b.Image("Icon").Size(40, 40).Anchor(engine::ui::Left).Pos(5, 0).RaycastTarget(false);
                    SpriteOn(b)->SetSprite(code);
                    b.Text("Amount")
                        .Size(100, 50)
                        .Anchor(engine::ui::Right)
                        .Pos(0, 0)
                        .FontSize(24)
                        .Align(engine::ui::Left)
                        .RaycastTarget(false)
                        .AddTo<UILabel>(&amount);
                });
                group = made;
            };
            part("GOLD", tab->goldPart, tab->goldLb);
            part("MOJO", tab->mojoPart, tab->mojoLb);
        });
        tab->costGroup = cost;
        b.Text("EvolveNeeded")
            .Size(360, 120)
            .Pos(190, -300)
            .FontSize(28)
            .Align(engine::ui::Center)
            .TextColor(0xF5B041FF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&tab->evolveNeededLb);
    });
    return tab;
}

// Builds the list-row form of the same tab, with fewer views. Members it doesn't create, such as
// buffLb, evolveButton and upgradeBG, stay empty, so the shared methods must test each view before
// using it.
HeroDetailTab* HeroDetailTab::MakeRow(engine::ui::Builder& b, const std::string& name, float w,
                                      bool dismiss) {
    HeroDetailTab* tab = nullptr;
    const float h = kRowHeight - 8;
    b.Image(name).Size(w, h).Color(0x1A2238F0).AddTo<HeroDetailTab>(&tab).Children([&] {
        b.Image("Tint").Size(8, h).Anchor(engine::ui::Left).Pos(4, 0).RaycastTarget(false);
        tab->tinted.emplace_back(b.Get<engine::ui::Image>());
        b.Image("Big").Size(150, 150).Anchor(engine::ui::Left).Pos(95, 20).RaycastTarget(false);
        tab->ItemIcon = SpriteOn(b);
        b.Image("Element").Size(48, 48).Anchor(engine::ui::Left).Pos(150, -60).RaycastTarget(false);
        tab->elementIcon = SpriteOn(b);
        auto text = [&](const char* n, float width, float x, float y, int size, engine::ui::Align a,
                        engine::Ref<UILabel>& out) {
            b.Text(n)
                .Size(width, 44)
                .Anchor(engine::ui::Left)
                .Pos(x, y)
                .FontSize(size)
                .Align(a)
                .AddTo<UILabel>(&out);
        };
        text("Name", 300, 340, 70, 32, engine::ui::Left, tab->nameLb);
        text("Level", 140, 260, 20, 28, engine::ui::Left, tab->levelLb);
        text("LevelMax", 140, 380, 20, 24, engine::ui::Left, tab->levelMaxLb);
        text("CP", 240, 310, -30, 26, engine::ui::Left, tab->cpLb);
        text("Upgrade", 200, 290, -80, 22, engine::ui::Left, tab->upgradeLb);
        b.Image("InBattle")
            .Size(34, 34)
            .Anchor(engine::ui::Left)
            .Pos(40, 80)
            .Color(0x4FA3F7FF)
            .RaycastTarget(false)
            .Bind(&tab->inBattle);
        b.Node("Channels").Size(150, 70).Anchor(engine::ui::Left).Pos(520, -70).Row(12).Children([&] {
            for (int i = 0; i < 2; ++i)
                tab->channelSlots.emplace_back(ChannelHeroItem::Make(b, "Channel" + std::to_string(i), 64));
        });
        engine::GameObject* normal = nullptr;
        engine::GameObject* super = nullptr;
        const float cards = dismiss ? 160 : 120;
        // The dismiss row places its cards from the right end: four cards of 160 plus three gaps
        // of 16 take 688, so a row 1000 wide gives x = 1000 - 688 - 20 = 292. The level-up row
        // uses a fixed x and smaller cards, leaving room for its button.
        const float x = dismiss ? w - (4 * cards + 48) - 20 : 720;
        b.Node("Normal")
            .Size(4 * cards + 48, cards)
            .Anchor(engine::ui::Left)
            .Pos(x, 0)
            .Row(16)
            .Bind(&normal)
            .Children([&] {
                for (int i = 0; i < 4; ++i) {
                    HeroMaterialItem* card = HeroMaterialItem::Make(b, "Card" + std::to_string(4 + i), cards);
                    // Cards of a dismiss row get no tab to refer back to; they carry the Dismiss
                    // flag instead.
                    card->tab = dismiss ? nullptr : tab;
                    card->Dismiss = dismiss;
                    tab->normalCards.emplace_back(card);
                }
            });
        b.Node("Super")
            .Size(2 * cards + 60, cards)
            .Anchor(engine::ui::Left)
            .Pos(x, 0)
            .Row(60)
            .Active(false)
            .Bind(&super)
            .Children([&] {
                for (int i = 0; i < 2; ++i) {
                    HeroMaterialItem* card =
                        HeroMaterialItem::Make(b, "SuperCard" + std::to_string(i), cards);
                    card->tab = dismiss ? nullptr : tab;
                    card->Dismiss = dismiss;
                    tab->superCards.emplace_back(card);
                }
            });
        tab->normalGroup = normal;
        tab->superGroup = super;
        // A dismiss row ends here, without level-up button, cost or evolve hint. levelUpHold stays
        // empty, so OnEnable binds no press and no hold can start.
        if (dismiss) return;
        b.Button("LevelUp", &tab->levelUpButton)
            .Size(260, 120)
            .Anchor(engine::ui::Right)
            .Pos(-150, 0)
            .Color(0x3FAE5AFF)
            .AddTo<HoldButton>(&tab->levelUpHold)
            .Children([&] {
                b.Text("Label")
                    .Size(240, 50)
                    .Pos(0, 28)
                    .FontSize(30)
                    .Bold()
                    .Align(engine::ui::Center)
                    .RaycastTarget(false)
                    .Label(Localization::Get(std::string_view("LevelUp")))
                    .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "LevelUp"); });
            });
        engine::GameObject* disabled = nullptr;
        b.Image("LevelUpDisabled")
            .Size(260, 120)
            .Anchor(engine::ui::Right)
            .Pos(-150, 0)
            .Color(0x555B6EFF)
            .Active(false)
            .Bind(&disabled);
        tab->levelUpDisabled = disabled;
        engine::GameObject* cost = nullptr;
        b.Node("Cost")
            .Size(250, 50)
            .Anchor(engine::ui::Right)
            .Pos(-150, -25)
            .Row(8)
            .Bind(&cost)
            .Children([&] {
                auto part = [&](const char* code, engine::Ref<engine::GameObject>& group,
                                engine::Ref<UILabel>& amount) {
                    engine::GameObject* made = nullptr;
                    b.Node(code).Size(120, 44).Bind(&made).Children([&] {
                        b.Image("Icon").Size(32, 32).Anchor(engine::ui::Left).Pos(16, 0).RaycastTarget(false);
                        SpriteOn(b)->SetSprite(code);
                        b.Text("Amount")
                            .Size(84, 40)
                            .Anchor(engine::ui::Right)
                            .Pos(-42, 0)
                            .FontSize(20)
                            .Align(engine::ui::Left)
                            .RaycastTarget(false)
                            .AddTo<UILabel>(&amount);
                    });
                    group = made;
                };
                part("GOLD", tab->goldPart, tab->goldLb);
                part("MOJO", tab->mojoPart, tab->mojoLb);
            });
        tab->costGroup = cost;
        b.Text("EvolveNeeded")
            .Size(260, 100)
            .Anchor(engine::ui::Right)
            .Pos(-150, 0)
            .FontSize(24)
            .Align(engine::ui::Center)
            .TextColor(0xF5B041FF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&tab->evolveNeededLb);
    });
    return tab;
}

// Hero info events redraw only combat points and channels, not levels or materials. listening_
// records that the subscription was made, since the hub may be absent here.
void HeroDetailTab::Awake() {
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateHeroInfo.AddListener(this, kInfoKey, [this] {
            UpdateCP();
            InitChannel();
        });
        listening_ = true;
    }
}

// Ends the hold first, so levels counted before the tab is destroyed are still applied, then
// removes the subscription whose callback captures this tab.
void HeroDetailTab::OnDestroy() {
    EndHoldButton();
    if (listening_)
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroInfo.RemoveListener(this, kInfoKey);
}

// Clears the listeners before adding them, because the tab can be enabled many times and a press
// would otherwise start several handlers.
void HeroDetailTab::OnEnable() {
    if (levelUpHold) {
        levelUpHold->onPress.RemoveAllListeners();
        levelUpHold->onRelease.RemoveAllListeners();
        levelUpHold->onPress.AddListener(this, &HeroDetailTab::StartHoldButton);
        levelUpHold->onRelease.AddListener(this, &HeroDetailTab::EndHoldButton);
    }
    if (buffButton) {
        buffButton->onClick.RemoveAllListeners();
        buffButton->onClick.AddListener(this, &HeroDetailTab::ShowBuff);
    }
    EndHoldButton();
}

// Hiding the tab in the middle of a press counts as a release, so the levels gained so far are
// applied.
void HeroDetailTab::OnDisable() {
    EndHoldButton();
}

// A pause or a lost focus may end in a kill: the steps are paid now.
void HeroDetailTab::OnApplicationPause(bool paused) {
    if (paused) EndHoldButton();
}

void HeroDetailTab::OnApplicationFocus(bool focused) {
    if (!focused) EndHoldButton();
}

// A preview is read from the tab's own copy; any other hero is looked up by code on each call. The
// result can be null when the hero is no longer owned, so callers check it and fetch it anew after
// changes.
const Hero* HeroDetailTab::Data() const {
    if (preview_) return &*preview_;
    return HeroLook::Owned(code_);
}

// Adds the levels of a running hold to the saved one: a hero saved at level 20 with 3 held levels
// shows 23. Outside a hold heldLevels is 0.
int HeroDetailTab::ShownLevel() const {
    const Hero* hero = Data();
    return (hero ? hero->Level : 0) + heldLevels;
}

// Points the tab at a hero and may be called again with another one. Null destroys the whole tab
// object. A fake hero is copied into preview_, so the tab doesn't depend on the caller's object;
// for a real one only the code is kept.
void HeroDetailTab::Init(const Hero* data) {
    if (!data) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // Must run before code_ changes, since the held levels are applied to the hero in code_ and
    // would otherwise go to the new one. For the same hero the hold goes on.
    if (code_ != data->CodeName) EndHoldButton();
    code_ = data->CodeName;
    if (data->IsFake)
        preview_ = *data;
    else
        preview_.reset();
    MyCfg = data->GetConfig();
    const HeroSystemConfig* table = HeroLook::Table();
    // Set before Refresh, because RedrawLevel reads the next level's cost from it. It stays null
    // without a config or table, and then no cost is written.
    lvlUpCfg = MyCfg && table ? table->GetLevelUpConfigByRarity(MyCfg->Rarity) : nullptr;
    const RARITY rarity = MyCfg ? MyCfg->Rarity : RARITY::NONE;
    const std::string rarityName(EnumName(rarity));
    if (elementIcon) elementIcon->SetSprite(std::string(MyCfg ? EnumName(MyCfg->Element) : "NONE"));
    if (ItemIcon) ItemIcon->SetSprite("BigBG_" + rarityName);
    Text(nameLb, Localization::Get(std::string_view(EnumName(code_))));
    const UserProfile* profile = HeroLook::Profile();
    Show(inBattle, !data->IsFake && profile && profile->Formation &&
                       profile->Formation->CheckCampaignFormationContainHero(code_));
    // Must come before the upgrade background is placed: Refresh sets IsSuper, which selects x =
    // -252 or x = -339 below.
    Refresh();
    for (auto& image : tinted)
        if (image) image->SetColor(HeroLook::Color(rarity));
    if (upgradeBG) {
        upgradeBG->SetSprite("UpgradeBG_" + rarityName);
        if (auto* rect = upgradeBG->gameObject()->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({IsSuper ? -252.0f : -339.0f, rect->anchoredPosition().y});
    }
    InitChannel();
    gameObject()->SetActive(true);
    if (code_ == HERO::MIDORI && HeroTutorial::Showing(Tutorial::FirstHero) && levelUpButton)
        HeroTutorial::Target(TutObj::MidoriLevelUpBtn, levelUpButton->gameObject());
}

// Redraws all that depends on the hero's saved state. The order matters: IsSuper decides which
// cards InitListMaterial fills, and that method may change CurrentSelectStar, which RecheckEvo
// reads at the end.
void HeroDetailTab::Refresh() {
    const Hero* hero = Data();
    if (!hero) return;
    const HeroSystemConfig* table = HeroLook::Table();
    EvolveCfg = table ? table->GetEvolveConfigByLevel(hero->EvolveLevel()) : nullptr;
    IsSuper = EvolveCfg && EvolveCfg->UnlockUpgrade2 > 0;
    InitListMaterial();
    InitChannel();
    UpdateCP();
    Text(upgradeLb, std::to_string(hero->GetTotalUpgradeLevel()));
    Text(upgradeLbAgain, std::to_string(hero->GetTotalUpgradeLevel()));
    Text(upgrade2Lb, std::to_string(hero->GetTotalUpgrade2Level()));
    Text(buffLb, hero->GetBuffString());
    RedrawLevel();
    RecheckEvo();
}

// Draws the level against the current cap, counting held levels, so it also runs after each hold
// step. Below the cap a real hero has the button and a preview the grey one, both with the cost.
// At the cap, say 50 of 50, the cost gives way to the grey button and the evolve hint.
void HeroDetailTab::RedrawLevel() {
    const Hero* hero = Data();
    if (!hero) return;
    const int level = ShownLevel();
    const int cap = hero->GetCurrentMaxLevel();
    Text(levelLb, HeroLook::Whole(level));
    Text(levelMaxLb, "/" + HeroLook::Whole(cap));
    const bool below = level < cap;
    if (levelUpButton) levelUpButton->gameObject()->SetActive(!hero->IsFake && below);
    Show(costGroup, below);
    Show(levelUpDisabled, hero->IsFake || !below);
    if (evolveNeededLb) {
        evolveNeededLb->gameObject()->SetActive(!below);
        if (!below)
            evolveNeededLb->SetText(
                Localization::Get(std::string_view(hero->Star < 7 ? "EvolveNeeded" : "SuperEvolveNeeded")));
    }
    // Prices a single step from the shown level, so during a hold the cost moves on with each
    // counted level. A currency the step doesn't need is hidden.
    if (below && lvlUpCfg) {
        const HeroCosts::LevelCost next = HeroCosts::LevelUp(*lvlUpCfg, level, 1);
        Show(goldPart, next.gold > 0);
        Show(mojoPart, next.mojo > 0);
        Text(goldLb, HeroLook::Whole(static_cast<double>(next.gold)));
        Text(mojoLb, HeroLook::Whole(static_cast<double>(next.mojo)));
    }
}

void HeroDetailTab::UpdateCP() {
    Text(cpLb, HeroLook::Whole(HeroLinks::CombatPoint(code_)));
}

void HeroDetailTab::InitChannel() {
    const Hero* hero = Data();
    for (std::size_t i = 0; i < channelSlots.size(); ++i) {
        if (!channelSlots[i]) continue;
        // A preview has no slots to open.
        channelSlots[i]->gameObject()->SetActive(hero && !hero->IsFake);
        // The position in the list is the channel index handed to the item.
        if (hero && !hero->IsFake) channelSlots[i]->Init(code_, static_cast<int>(i));
    }
}

// Fills the material cards for the selected star. Materials starts at star 4, so its last entry is
// star size + 3. If the selected star has no pieces, the highest star that has some is selected:
// with three entries counting 2, 1 and 0, the search starts at 6 and stops at 5. If all are empty,
// the old selection stays.
void HeroDetailTab::InitListMaterial() {
    const Hero* hero = Data();
    if (!hero) return;
    const std::vector<int>& m = hero->Materials;
    if (hero->GetMaterialCountByStar(CurrentSelectStar) <= 0) {
        for (int s = static_cast<int>(m.size()) + 3; s >= 4; --s)
            if (hero->GetMaterialCountByStar(s) > 0) {
                CurrentSelectStar = s;
                break;
            }
    }
    Show(superGroup, IsSuper);
    Show(normalGroup, !IsSuper);
    if (IsSuper) {
        if (superCards.size() >= 2) {
            if (superCards[0]) superCards[0]->Init(hero, 4, !m.empty(), CurrentSelectStar == 4, false);
            // Star s sits at index s - 4, so Materials needs at least s - 3 entries to reach it: a
            // hero of star 8 needs five.
            if (superCards[1])
                superCards[1]->Init(hero, hero->Star, static_cast<int>(m.size()) >= hero->Star - 3,
                                    CurrentSelectStar == hero->Star, true);
        }
        return;
    }
    // Finds the highest star from 4 to 7 that has pieces, regardless of the selection; with none
    // it stays 4. Exactly one normal card matches it.
    int battleStar = 4;
    for (int s = 4; s <= 7; ++s)
        if (hero->GetMaterialCountByStar(s) > 0) battleStar = s;
    for (std::size_t i = 0; i < normalCards.size(); ++i) {
        const int star = 4 + static_cast<int>(i);
        if (normalCards[i])
            normalCards[i]->Init(hero, star, m.size() >= i + 1, star == CurrentSelectStar,
                                 star == battleStar);
    }
}

// Up to star 6 evolving is offered for any selected star; from star 7 on only when the selected
// star is 7 to 24. A star 8 hero with star 4 selected thus gets the grey button. The label follows
// the selected star, not the hero's, so this must run again after the selection changes.
void HeroDetailTab::RecheckEvo() {
    const Hero* hero = Data();
    if (!hero) return;
    const bool on = hero->Star <= 6 || (CurrentSelectStar >= 7 && CurrentSelectStar <= 24);
    if (evolveButton) evolveButton->gameObject()->SetActive(on);
    Show(evolveDisabled, !on);
    const std::string key = CurrentSelectStar <= 6 ? "EvolveLb" : "SuperEvolveLb";
    Text(evolveLb, Localization::Get(std::string_view(key)));
    Text(evolveDisabledLb, Localization::Get(std::string_view(key)));
}

// Opens a hold with empty totals; previews and a second press during a hold are refused.
// Holding(true) is matched by Holding(false) in EndHoldButton.
void HeroDetailTab::StartHoldButton() {
    const Hero* hero = Data();
    if (!hero || hero->IsFake || isHoldingLvlUpButton) return;
    isHoldingLvlUpButton = true;
    HeroLinks::Holding(true);
    totalGold = totalMojo = 0;
    heldLevels = 0;
    startHoldLevel = hero->Level;
    holdDelay = kHoldDelay;
    nextUpdate = kFirstStep;
}

// Waits out holdDelay, then nextUpdate, before the first step, and kStep between later ones.
// Because nextUpdate is reset and not carried over, a slow frame gives one level at most. A press
// released before the first step has counted nothing, so EndHoldButton buys nothing.
void HeroDetailTab::Update() {
    if (!isHoldingLvlUpButton) return;
    const float dt = engine::Time::deltaTime();
    holdDelay -= dt;
    if (holdDelay >= 0) return;
    nextUpdate -= dt;
    if (nextUpdate > 0) return;
    nextUpdate = kStep;
    LocalLevelUp();
}

// Counts one more level without spending anything. The hold ends by itself when the hero or its
// cost config is missing, the cap is reached or the resources run out; levels counted until then
// are still applied.
void HeroDetailTab::LocalLevelUp() {
    const Hero* hero = Data();
    if (!hero || !lvlUpCfg) {
        EndHoldButton();
        return;
    }
    const int level = ShownLevel();
    if (level >= hero->GetCurrentMaxLevel()) {
        EndHoldButton();
        return;
    }
    const HeroCosts::LevelCost next = HeroCosts::LevelUp(*lvlUpCfg, level, 1);
    goldNeed = next.gold;
    mojoNeed = next.mojo;
    const UserProfile* profile = HeroLook::Profile();
    const std::int64_t gold = profile ? profile->GetResouces(RESOURCE::GOLD) : 0;
    const std::int64_t mojo = profile ? profile->GetResouces(RESOURCE::MOJO) : 0;
    // The profile still holds the full amounts, so the costs already counted are subtracted first.
    // With 1000 gold, 700 counted and a next cost of 350, only 300 is left and the hold stops.
    // Either currency falling short is enough.
    if (gold - totalGold < goldNeed || mojo - totalMojo < mojoNeed) {
        EndHoldButton();
        WarnNotEnough();
        return;
    }
    totalGold += goldNeed;
    totalMojo += mojoNeed;
    ++heldLevels;
    AudioAssistant::Shot(TYPE_SOUND::LEVEL_UP_HERO);
    RedrawLevel();
    // Tests the shown level, as the saved one doesn't change during the hold. If the tutorial
    // advances, the hold ends at once and its levels are applied.
    if (code_ == HERO::MIDORI && ShownLevel() >= 50 && HeroTutorial::Advance(Tutorial::FirstHero, {9}))
        EndHoldButton();
}

// Closes the hold and applies its levels in one go. Release, hiding, pause, lost focus,
// destruction and a change of hero all lead here, often one after another; the flag lets only the
// first call through, so levels aren't bought twice.
void HeroDetailTab::EndHoldButton() {
    if (!isHoldingLvlUpButton) return;
    isHoldingLvlUpButton = false;
    HeroLinks::Holding(false);
    holdDelay = kHoldDelay;
    nextUpdate = kFirstStep;
    const int levels = heldLevels;
    // Cleared before the purchase, because the redraw after it adds heldLevels to the saved level.
    // With 3 levels held from 20, the saved level becomes 23, and a leftover count would show 26.
    heldLevels = 0;
    totalGold = totalMojo = 0;
    if (levels <= 0) return;
    LevelUpHeroByAmount(levels);
}

// Applies the whole batch through HeroLevelUpAction, whose outcome decides, whatever the hold had
// counted. Success needs a full Refresh, since more than the level may have changed.
void HeroDetailTab::LevelUpHeroByAmount(int count) {
    const Hero* hero = Data();
    UserProfile* profile = HeroLook::Profile();
    if (!hero || hero->IsFake || !profile) return;
    const HeroLevelUpAction::Outcome out = HeroLevelUpAction::Apply(*profile, code_, count);
    if (out.Ok()) {
        AudioAssistant::Shot(TYPE_SOUND::LEVEL_UP_HERO);
        Refresh();
    } else {
        if (out.result == HeroLevelUpAction::Result::NotEnough) WarnNotEnough();
        // The hold had drawn levels that were not bought; with heldLevels already 0 this puts the
        // saved level and its cost back.
        RedrawLevel();
    }
    // Fetches the hero again to test the level as saved after the action, not the one counted
    // during the hold.
    if (const Hero* now = Data(); now && code_ == HERO::MIDORI && now->Level >= 50)
        HeroTutorial::Advance(Tutorial::FirstHero, {9});
}

void HeroDetailTab::WarnNotEnough() {
    AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
    PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING), 2.0f);
}

// Works for previews too, as Data() returns their copy.
void HeroDetailTab::ShowBuff() {
    if (const Hero* hero = Data()) PopupTeamBuffInfo::Show(*hero);
}
