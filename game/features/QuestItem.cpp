/*
 * Draws one quest as a row and lets the player claim its reward. Build creates all the widgets
 * once, and the two Init overloads then switch them on or off, one for a held quest and one for a
 * fixed chain step. Rows are reused, so each Init has to set the state of every button and mark
 * again. Claim and Refresh look the quest up anew by its code, because the row holds just a copy.
 */
#include "game/features/QuestItem.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/QuestSystemConfig.h"
#include "game/core/StringExtensions.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/features/PopupShowReward.h"
#include "game/features/RewardItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UIShortcutButton.h"

namespace {

// Both overloads accept null, so Init can switch optional widgets without checking each one.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

QuestData* Quests() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded ? u->QuestData.get() : nullptr;
}

// The text key is the action's enum name with "_des" added, and the target number fills its
// placeholder. A row without a config gets an empty text.
std::string Describe(const QuestConfig* cfg, int require) {
    if (!cfg) return "";
    return StringExtensions::FillFormat(Localization::Get(EnumToString(cfg->Action) + "_des"),
                                        {std::to_string(require)});
}

}  // namespace

void QuestItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    // Build places a reward cell from this template, so it has to be registered before a quest row
    // is built.
    RewardItem::RegisterTemplate();
    engine::ui::Builder::RegisterTemplate(
        kTemplate, [](engine::ui::Builder& b) { b.node().AddComponent<QuestItem>()->Build(b); });
}

void QuestItem::Build(engine::ui::Builder& b) {
    b.Anchor(engine::ui::Center).Size(kWidth, kHeight);
    b.Children([&] {
        b.Image("Bg").Stretch().Color(0x2E3B55FF).RaycastTarget(false);
        b.Image("Highlight", &highlight).Stretch(-4).Color(0xF6B23660).RaycastTarget(false);
        engine::GameObject* cell = nullptr;
        b.Instance(RewardItem::kTemplate, &cell).Size(120, 120).Anchor(engine::ui::Left).Pos(20, 0);
        if (cell) rewardItem = cell->GetComponent<RewardItem>();
        b.Text("Desc", &descLb)
            .Size(600, 50)
            .Anchor(engine::ui::TopLeft)
            .Pos(160, -20)
            .FontSize(32)
            .Bold()
            .Align(engine::ui::Left)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        b.Image("ProgressBack")
            .Size(480, 28)
            .Anchor(engine::ui::BottomLeft)
            .Pos(400, 36)
            .Color(0x151B28FF)
            .RaycastTarget(false)
            .AddTo<UIProgressBar>(&progressBar)
            .Children([&] {
                engine::ui::Image* fill = nullptr;
                b.Image("Fill", &fill).Stretch(3).Color(0x48C0FFFF).Fill(0).RaycastTarget(false);
                // progressBar is already set here, because AddTo stores it before Children runs
                // this block.
                progressBar->FG = fill;
                b.Text("Quantity")
                    .Stretch()
                    .FontSize(24)
                    .Bold()
                    .Align(engine::ui::Center)
                    .RichText(true)
                    .RaycastTarget(false)
                    .AddTo<UILabel>(&QuantityLb);
            });
        // The claim button, the shortcut, the grey "in progress" box and the "claimed" text all
        // share one 200 by 80 place at (400, 0). Init decides which of them is visible.
        PopupFrame::CaptionButton(b, "Claim", &Interaction, 200, 80, 400, 0, 0xE0A030FF,
                                  static_cast<int>(KEY_LOCALIZATION::ClaimLb));
        b.Anchor(engine::ui::Center);
        b.Button("Go").Size(200, 80).Pos(400, 0).Color(0x3F6FD8FF);
        shortcutBtn = b.node().AddComponent<UIShortcutButton>();
        b.Children([&] {
            // The label and the lock cover are handed to the shortcut component through its own
            // fields, not kept in the row.
            b.Text("Label")
                .Stretch(6)
                .FontSize(28)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&shortcutBtn->QuantityLb);
            b.Image("Lock").Stretch().Color(0x000000A0).RaycastTarget(false).Active(false);
            shortcutBtn->lockObj = &b.node();
        });
        b.Image("Disable").Size(200, 80).Pos(400, 0).Color(0x4A5060FF).Children([&] {
            b.Text("Label", &disableLb)
                .Stretch(4)
                .FontSize(28)
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .Label(Localization::Get(KEY_LOCALIZATION::QuestInProgressLb));
        });
        disableBtn = &b.node();
        b.Text("Claimed")
            .Size(200, 80)
            .Pos(400, 0)
            .FontSize(30)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0x7FD67FFF)
            .RaycastTarget(false)
            .Label(Localization::Get(KEY_LOCALIZATION::Claimed));
        claimedObj = &b.node();
    });
}

// Only the value is coloured, by rich text markup, which is why the quantity label is built with
// RichText on. A value of 3 with a target of 10 reads 3/10 with the 3 in textHexColor.
std::string QuestItem::Progress(long long value, long long require) const {
    return "<color=#" + textHexColor + ">" + std::to_string(value) + "</color>/" + std::to_string(require);
}

void QuestItem::ShowClaim(bool on) {
    Show(Interaction.get(), on);
    if (!Interaction) return;
    // A row is drawn many times, so old listeners go first. Without this, one tap would run Claim
    // once for each earlier draw.
    Interaction->onClick.RemoveAllListeners();
    if (on) Interaction->onClick.AddListener(this, &QuestItem::Claim);
}

void QuestItem::Init(const Quest& quest, QUEST_ACTION special) {
    data = quest;
    hasQuest = true;
    // NONE keeps the action set earlier; Refresh relies on this when it passes NONE.
    if (special != QUEST_ACTION::NONE) specialAction = special;
    cfg = quest.GetConfig();
    const int require = quest.CurrentRequire();
    const bool claimable = quest.Claimable(), finished = quest.Finished();
    if (QuantityLb) QuantityLb->SetText(Progress(quest.CurrentValue, require));
    if (descLb) descLb->SetText(Describe(cfg, require));
    Show(highlight.get(), claimable);
    if (rewardItem) rewardItem->Init(quest.GetReward());
    // The bar is limited to the range 0 to 1, while the label above shows the raw value, so 12 of
    // 10 reads as 12/10 beside a full bar.
    if (progressBar) progressBar->SetValue(std::clamp(quest.CurrentPercent(), 0.0f, 1.0f), true);
    const ShortcutType shortcut = cfg ? cfg->Shortcut : ShortcutType::NONE;
    // While the quest is neither claimable nor finished, the place holds the shortcut if the
    // config names one, and otherwise the grey box. A claimable quest gets the claim button
    // instead, and a finished one the "claimed" text.
    SetShortcut(shortcut, !claimable && !finished);
    Show(disableBtn.get(), shortcut == ShortcutType::NONE && !claimable && !finished);
    ShowClaim(claimable);
    Show(claimedObj.get(), finished);
}

void QuestItem::Init(const QuestConfig& config, float percent) {
    // Clearing this turns Claim and Refresh into no-ops, since a static row has no held quest
    // behind it.
    hasQuest = false;
    // Only the address is kept, so the config must outlive its use by this row.
    cfg = &config;
    const int require = config.Require.empty() ? 0 : config.Require[0];
    // The value is cut to a whole number: a target of 3 at 0.5 gives 1.5 and shows 1. A negative
    // percent shows 0, and so does a config without targets.
    const long long value = percent < 0 ? 0 : static_cast<long long>(require * percent);
    if (QuantityLb) QuantityLb->SetText(Progress(value, require));
    if (descLb) descLb->SetText(Describe(&config, require));
    Show(highlight.get(), false);
    // Shows the first reward; if the codes or the quantities are empty, the cell is not touched.
    if (rewardItem && !config.RewardCodeName.empty() && !config.RewardQuantity.empty())
        rewardItem->Init(Reward(config.RewardCodeName[0], config.RewardQuantity[0]));
    if (progressBar) progressBar->SetValue(std::clamp(percent, 0.0f, 1.0f), true);
    Show(claimedObj.get(), percent >= 1);
    SetShortcut(ShortcutType::NONE, false);
    Show(disableBtn.get(), percent < 1);
    ShowClaim(false);
}

void QuestItem::Refresh() {
    QuestData* quests = Quests();
    if (!hasQuest || !quests) return;
    // If the quest is no longer held, the row keeps what it last showed.
    if (Quest* held = quests->GetQuest(data.CodeName)) Init(*held, QUEST_ACTION::NONE);
}

void QuestItem::Claim() {
    QuestData* quests = Quests();
    // The state is read from the held quest, not from data, which is a copy from the last draw and
    // may still look claimable after a claim.
    Quest* held = hasQuest && quests ? quests->GetQuest(data.CodeName) : nullptr;
    if (!held || !held->Claimable() || held->Finished()) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    if (std::optional<Reward> granted = quests->ClaimQuest(*held)) PopupShowReward::Show(*granted, "", 5.0f);
}

// The type is set even when shown is false, so a hidden shortcut still carries its feature.
void QuestItem::SetShortcut(ShortcutType type, bool shown) {
    if (!shortcutBtn) return;
    Show(shortcutBtn.get(), type != ShortcutType::NONE && shown);
    if (type == ShortcutType::NONE) {
        // Resetting the type makes a reused row take the full SetShortcut path when it next gets a
        // real feature.
        shortcutBtn->Type = ShortcutType::NONE;
        return;
    }
    // A recycled row keeps its type: read the feature's state again all the same.
    if (shortcutBtn->Type == type)
        shortcutBtn->RegisterEvent();
    else
        shortcutBtn->SetShortcut(type);
}
