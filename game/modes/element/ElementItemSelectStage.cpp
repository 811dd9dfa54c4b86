/*
 * Builds and fills one row of the stage list. Make lays out every widget a row could need and
 * keeps references to them; Init then writes the texts and rewards for one stage and switches
 * parts on or off by the row's state. Make has to run first, though Init skips most widgets whose
 * reference is empty. The row holds no game logic: a tap only hands its index to the callbacks
 * given to Init.
 */
#include "game/modes/element/ElementItemSelectStage.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/config/ElementModeConfig.h"
#include "game/core/StringExtensions.h"
#include "game/data/Reward.h"
#include "game/features/RewardItem.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {
// Both marks share this look and differ only in name, position and target reference. They sit 30
// to the right of their reward cell's position: 300 gives 330, and 420 gives 450.
void DoubleMark(engine::ui::Builder& b, const char* name, float x, engine::Ref<engine::GameObject>* out) {
    b.Text(name)
        .Size(70, 40)
        .Anchor(engine::ui::Left)
        .Pos(x, 36)
        .Label("x2")
        .FontSize(30)
        .Bold()
        .TextColor(0xFFE14DFF)
        .Align(engine::ui::Center)
        .RaycastTarget(false)
        .Bind(out);
}
}  // namespace

ElementItemSelectStage* ElementItemSelectStage::Make(engine::ui::Builder& b) {
    // The template has to be registered before the cells below create instances of it.
    RewardItem::RegisterTemplate();
    auto* row = b.node().AddComponent<ElementItemSelectStage>();
    using engine::ui::Align;
    b.Children([&] {
        b.Image("Bg").Stretch(4).Color(0x9098A8FF).RaycastTarget(false).AddTo<UISprite>(&row->imgBg);
        // The atlas is fixed here, so Init only needs to pass a sprite name.
        row->imgBg->Atlas = "backgrounds";
        b.Image("Shade").Stretch(4).Color(0x0E1422C0).RaycastTarget(false);
        b.Text("Stage")
            .Size(240, 100)
            .Anchor(Align::Left)
            .Pos(30, 0)
            .FontSize(40)
            .Bold()
            .Align(Align::Left)
            .RaycastTarget(false)
            .AddTo<UILabel>(&row->txtStage);
        auto cell = [&](const char* name, float x, engine::Ref<RewardItem>* out) {
            // Stays null if no instance is made; the reference is then left empty and Init skips
            // that reward.
            engine::GameObject* go = nullptr;
            b.Instance(RewardItem::kTemplate, &go).Size(96, 96).Anchor(Align::Left).Pos(x, 0);
            if (go) go->SetName(name);
            if (go) *out = go->GetComponent<RewardItem>();
        };
        cell("RewardGold", 300, &row->rewardGold);
        cell("RewardElement", 420, &row->rewardElement);
        DoubleMark(b, "Double1", 330, &row->objDoubleReward1);
        DoubleMark(b, "Double2", 450, &row->objDoubleReward2);
        b.Text("Double")
            .Size(115, 80)
            .Anchor(Align::Left)
            .Pos(527, 0)
            .Label(Localization::Get(KEY_LOCALIZATION::ElementDoubleReward))
            .FontSize(24)
            .Bold()
            .TextColor(0xFFE14DFF)
            .Align(Align::Center)
            .RaycastTarget(false)
            .Bind(&row->objDouble);
        b.Button("Complete", &row->btnComplete)
            .Size(190, 86)
            .Anchor(Align::Right)
            .Pos(-240, 0)
            .Color(0x27AE60FF);
        b.Label(Localization::Get(KEY_LOCALIZATION::ElementSweep)).FontSize(32).Bold();
        b.Button("Challenge", &row->btnChallenge)
            .Size(190, 86)
            .Anchor(Align::Right)
            .Pos(-30, 0)
            .Color(0xE67E22FF);
        b.Label(Localization::Get(KEY_LOCALIZATION::ElementChallenge)).FontSize(32).Bold();
        // The cover is built last and its text is its child, so switching objLock hides or shows
        // both together.
        b.Image("Lock").Stretch(4).Color(0x05070CD8).Bind(&row->objLock).Children([&] {
            b.Text("LockText")
                .Stretch()
                .FontSize(34)
                .Align(Align::Center)
                .TextColor(0xB8C0D0FF)
                .RaycastTarget(false)
                .AddTo<UILabel>(&row->txtStageLock);
        });
    });
    return row;
}

void ElementItemSelectStage::Init(const ElementData& data, ZONE zone, const std::string& sprBg, bool isActive,
                                  bool isLock, bool isDouble, std::function<void(int)> challenge,
                                  std::function<void(int)> complete) {
    // Stages count from one and rows from zero: stage 7 is stored as index 6, and both callbacks
    // receive 6.
    index = data.Stage - 1;
    if (imgBg) imgBg->SetSprite(sprBg);
    if (txtStage)
        txtStage->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::Stage),
                                                       {std::to_string(data.Stage)}));
    // The base quantities: the marks say they are doubled.
    if (rewardGold) rewardGold->Init(Reward("GOLD", data.RewardGold));
    // The reward's name is composed from the zone's enum name, so each zone pays its own kind of
    // point; renaming an enum value would change the reward asked for.
    if (rewardElement)
        rewardElement->Init(Reward(std::string(EnumName(zone)) + "_POINT", data.RewardElement));
    // A row is beaten when it is neither the current one nor locked. That state alone offers the
    // sweep, while the challenge stays available on every unlocked row, beaten ones included.
    const bool beaten = !isActive && !isLock;
    if (btnComplete) btnComplete->gameObject()->SetActive(beaten);
    if (btnChallenge) btnChallenge->gameObject()->SetActive(!isLock);
    for (engine::GameObject* mark : {objDoubleReward1.get(), objDoubleReward2.get(), objDouble.get()})
        if (mark) mark->SetActive(isDouble);
    // The lock text is filled for unlocked rows too, where its cover is hidden. For stage 7 it
    // names stage 6, the one before.
    if (txtStageLock)
        txtStageLock->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::CompleteStage),
                                                           {std::to_string(data.Stage - 1)}));
    if (objLock) objLock->SetActive(isLock);
    gameObject()->SetActive(true);
    // The index is copied into the callbacks, so a tap uses the row number from this Init and does
    // not read the member.
    const int row = index;
    PanelLayout::Rebind(btnComplete.get(), [complete, row] {
        if (complete) complete(row);
    });
    PanelLayout::Rebind(btnChallenge.get(), [challenge, row] {
        if (challenge) challenge(row);
    });
}
