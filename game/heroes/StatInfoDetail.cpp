/*
 * Builds and fills the panel that splits one hero stat into its total and seven sources. Make lays
 * out the widgets and leaves the layer switched off. Show switches it on, plays the in animation
 * if the stat differs from Type, and writes the numbers from the hero's stat layers. Hide starts
 * the reverse animation, whose finish event, wired in Make, turns the layer off. StatInfoTab also
 * reads and writes Type, to tell whether its own stat is open and to force a replay.
 */
#include "game/heroes/StatInfoDetail.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/CanvasGroup.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UITweener.h"

namespace {
// Entry i labels the row that Show fills from layer Base + i, so the order must follow
// HeroStatLayers from Base on. Swapping two keys would put a label beside another source's number.
constexpr const char* kSourceKeys[StatInfoDetail::kSources] = {
    "HeroStatLevel", "UpgradeLb", "Upgrade2Lb", "BuffLb", "HeroStatTactic", "Commander", "HeroStatSupport"};
}  // namespace

// StatInfoTab::Init formats its value here too and leaves the percent sign off the same three
// stats, so a change to this set concerns both places.
std::string StatInfoDetail::Format(STAT_TYPE stat, double value) {
    if (stat == STAT_TYPE::ATK || stat == STAT_TYPE::DEF || stat == STAT_TYPE::HP)
        return HeroLook::Whole(value);
    return HeroLook::ThreeDecimals(value);
}

StatInfoDetail* StatInfoDetail::Make(engine::ui::Builder& b, const std::string& name) {
    StatInfoDetail* detail = nullptr;
    b.Node(name).Size(560, 520).AddTo<StatInfoDetail>(&detail).Children([&] {
        engine::GameObject* layer = nullptr;
        b.Image("Root")
            .Stretch()
            .Color(0x1A2238F0)
            .AddGroup()
            .AddTo<UITweener>(&detail->tweener)
            .Bind(&layer);
        detail->root = layer;
        detail->tweener->Anims = {{ANIM::SCALE, 0.0f, 0.2f, 0.8f, 1.0f},
                                  {ANIM::FADE, 0.0f, 0.2f, 0.0f, 1.0f}};
        b.Children([&] {
            b.Text("Name")
                .Size(520, 56)
                .Pos(0, 220)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Center)
                .AddTo<UILabel>(&detail->nameLb);
            b.Text("Total")
                .Size(520, 50)
                .Pos(0, 165)
                .FontSize(32)
                .Align(engine::ui::Center)
                .TextColor(0xFFD966FF)
                .AddTo<UILabel>(&detail->totalLb);
            for (int i = 0; i < kSources; ++i) {
                // Rows step down by 50 from 105: i = 0 sits at 105, i = 1 at 55 and i = 6 at -195.
                // Label and value share y, so they line up.
                const float y = 105.0f - 50.0f * static_cast<float>(i);
                b.Text(std::string("Source") + std::to_string(i))
                    .Size(300, 44)
                    .Pos(-100, y)
                    .FontSize(26)
                    .Align(engine::ui::Left)
                    .Label(Localization::Get(std::string_view(kSourceKeys[i])))
                    .Do([&](engine::GameObject& go) { HeroLook::Localize(go, kSourceKeys[i]); });
                b.Text(std::string("Value") + std::to_string(i))
                    .Size(200, 44)
                    .Pos(150, y)
                    .FontSize(26)
                    .Align(engine::ui::Right)
                    .AddTo<UILabel>(&detail->sourceLb[static_cast<std::size_t>(i)]);
            }
        });
    });
    detail->root->SetActive(false);
    // The reverse play's end hides the layer (the one listener).
    detail->tweener->OnReserveFinish.RemoveAllListeners();
    detail->tweener->OnReserveFinish.AddListener([detail] {
        if (detail->root) detail->root->SetActive(false);
    });
    return detail;
}

// Called again with the stat already in Type, it rewrites the texts without restarting the
// animation.
void StatInfoDetail::Show(STAT_TYPE stat, HERO codeName) {
    if (root) root->SetActive(true);
    if (stat != Type && tweener) tweener->AnimIn();
    Type = stat;
    if (nameLb) nameLb->SetText(Localization::Get(std::string_view(EnumName(stat))));
    // Without stats for the hero a default HeroStatLayers is used, so the labels are still
    // rewritten and do not keep the previous hero's numbers.
    const HeroStatLayers stats = HeroLinks::StatsOf(codeName).value_or(HeroStatLayers{});
    if (totalLb) totalLb->SetText(Format(stat, stats.Get(HeroStatLayers::All, stat)));
    for (int i = 0; i < kSources; ++i)
        if (auto& label = sourceLb[static_cast<std::size_t>(i)])
            label->SetText(
                Format(stat, stats.Get(static_cast<HeroStatLayers::Layer>(HeroStatLayers::Base + i), stat)));
}

// The layer stays active while the reverse animation runs. Type is cleared at once, so showing the
// same stat again counts as new and plays the in animation.
void StatInfoDetail::Hide() {
    if (tweener) tweener->AnimOut();
    Type = STAT_TYPE::NONE;
}
