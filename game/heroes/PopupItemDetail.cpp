/*
 * Presents one item stack in one of two layouts, chosen by the config's Useable flag. An item that
 * can't be used gets hint texts and a confirm button that closes; a usable one gets a description,
 * a count to step up and down, and a confirm button that uses it. Show leads to OnAppear, which
 * copies the stack and finds its config, and then to Init, which picks the layout and binds the
 * confirm button. UseItem either opens a random box at once or passes the boxes on to a popup
 * where the player chooses.
 */
#include "game/heroes/PopupItemDetail.h"

#include <algorithm>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/platform/NumberFormat.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/ItemConfig.h"
#include "game/data/ItemUseActions.h"
#include "game/data/RewardList.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/features/RewardItem.h"
#include "game/heroes/PopupOpenBoxEffect.h"
#include "game/heroes/PopupSelectReward.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"

PopupItemDetail* PopupItemDetail::Show(const GameResource& resource) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupItemDetail>(UI_PANEL::PopupItemDetail) : nullptr;
    if (popup) popup->OnAppear(resource);
    return popup;
}

void PopupItemDetail::Build(engine::ui::Builder& b) {
    // The template has to be registered before b.Instance asks for it below.
    RewardItem::RegisterTemplate();
    engine::Ref<engine::ui::Text> title;
    PopupFrame::Build(b, *this, 900, 720, &title, &closeButton, &bGInteract, [&] {
        // The frame's title serves as the item name. This runs inside the frame's callback and
        // relies on the frame having filled title by then.
        nameLb = title;
        engine::GameObject* cell = nullptr;
        b.Instance(RewardItem::kTemplate, &cell).Size(200, 200).Pos(-300, 140);
        item = cell ? cell->GetComponent<RewardItem>() : nullptr;
        engine::ui::RectTransform* info = nullptr;
        b.Node("Info", &info).Size(560, 300).Pos(110, 100).Children([&] {
            b.Text("Use", &useLb)
                .Size(560, 140)
                .Pos(0, 70)
                .FontSize(28)
                .Align(engine::ui::Left)
                .TextColor(0xDDE6F5FF)
                .RaycastTarget(false);
            b.Text("Obtain", &obtainLb)
                .Size(560, 140)
                .Pos(0, -80)
                .FontSize(28)
                .Align(engine::ui::Left)
                .TextColor(0xC8D2E6FF)
                .RaycastTarget(false);
        });
        infoGroup = info->gameObject();
        engine::ui::RectTransform* use = nullptr;
        // Overlaps the Info node on purpose of place: Init activates one of the two groups and
        // deactivates the other.
        b.Node("UseGroup", &use).Size(840, 420).Pos(0, 20).Children([&] {
            b.Text("Description", &descLabel)
                .Size(560, 200)
                .Pos(110, 80)
                .FontSize(28)
                .Align(engine::ui::Left)
                .TextColor(0xDDE6F5FF)
                .RaycastTarget(false);
            b.Button("Decrease", &btnDecrease)
                .Size(90, 90)
                .Pos(-170, -140)
                .Color(0x3A4E7AFF)
                .Label("-")
                .FontSize(56);
            b.Text("Count", &countLb)
                .Size(220, 90)
                .Pos(0, -140)
                .FontSize(48)
                .Bold()
                .Align(engine::ui::Center)
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false);
            b.Button("Increase", &btnIncrease)
                .Size(90, 90)
                .Pos(170, -140)
                .Color(0x3A4E7AFF)
                .Label("+")
                .FontSize(56);
        });
        useGroup = use->gameObject();
        b.Button("Confirm", &confirmButton).Size(320, 100).Pos(0, -280).Color(0x2E9E4FFF).Children([&] {
            b.Text("Label", &buttonLb)
                .Stretch(6)
                .FontSize(36)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false);
        });
    });
}

void PopupItemDetail::OnAppear(const GameResource& resource) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    data = resource;
    myCfg = data.GetConfig();
    // Init and its branches read myCfg without a check, so an item without a config must stop
    // here. The player sees a warning with the code name, and the popup closes.
    if (!myCfg) {
        PopupWarning::Show("Invalid config! (" + std::string(EnumName(data.CodeName)) + ")", 2.0f);
        Close();
        return;
    }
    Init();
}

void PopupItemDetail::Init() {
    const std::string code(EnumName(data.CodeName));
    if (infoGroup) infoGroup->SetActive(!myCfg->Useable);
    if (useGroup) useGroup->SetActive(myCfg->Useable);
    // What confirm does depends on the item, so it is bound in this method and not in
    // RegisterEvent. Clearing it first leaves a single action on the button, however often this
    // runs.
    if (confirmButton) confirmButton->onClick.RemoveAllListeners();
    if (item) item->Init(Reward(code, data.Quantity));
    if (nameLb) nameLb->SetText(Localization::Get(code));
    if (myCfg->Useable) {
        // Text keys are the code name plus a suffix: "_des" here, "_HintUse" and "_HintObtain" in
        // the other layout. A new item needs the keys of its own layout.
        if (descLabel) descLabel->SetText(Localization::Get(code + "_des"));
        ResetCount();
        if (confirmButton) confirmButton->onClick.AddListener(this, &PopupItemDetail::UseItem);
        if (buttonLb) buttonLb->SetText(Localization::Get(KEY_LOCALIZATION::UseLb));
    } else {
        if (useLb) useLb->SetText(Localization::Get(code + "_HintUse"));
        if (obtainLb) obtainLb->SetText(Localization::Get(code + "_HintObtain"));
        if (buttonLb) buttonLb->SetText(Localization::Get(KEY_LOCALIZATION::ConfirmLb));
        if (confirmButton)
            confirmButton->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
    listReward.clear();
    for (const ConfigReward& r : myCfg->GetListReward()) listReward.emplace_back(r);
    rewardChances = myCfg->GetChanceList();
}

// Leaves the confirm button out, since Init binds it; UnregisterEvent clears it along with the
// others.
void PopupItemDetail::RegisterEvent() {
    for (engine::ui::Button* close : {bGInteract.get(), closeButton.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnIncrease) btnIncrease->onClick.AddListener(this, &PopupItemDetail::Increase);
    if (btnDecrease) btnDecrease->onClick.AddListener(this, &PopupItemDetail::Decrease);
}

void PopupItemDetail::UnregisterEvent() {
    for (engine::ui::Button* button :
         {bGInteract.get(), closeButton.get(), confirmButton.get(), btnIncrease.get(), btnDecrease.get()})
        if (button) button->onClick.RemoveAllListeners();
}

// Stores the count and refreshes its text together, so the two can't drift apart. It does not
// check the range: ResetCount, Increase and Decrease keep to the limits themselves.
void PopupItemDetail::SetSelectingCount(std::int64_t count) {
    selectingCount = count;
    if (countLb) countLb->SetText(engine::NumberFormat::Grouped(static_cast<long long>(count)));
}

// Starts at the largest count allowed rather than at 1. With a limit of 10 per use, holding 50
// gives 10 and holding 3 gives 3. Without a config the limit is 1.
void PopupItemDetail::ResetCount() {
    SetSelectingCount(std::min<std::int64_t>(myCfg ? myCfg->MaxCountPerUse : 1, data.Quantity));
}

void PopupItemDetail::Increase() {
    // Both limits apply: with 12 held and 10 per use, it stops at 10. As the count starts at its
    // maximum, this has no effect until Decrease has been used.
    if (myCfg && selectingCount < data.Quantity && selectingCount < myCfg->MaxCountPerUse)
        SetSelectingCount(selectingCount + 1);
}

void PopupItemDetail::Decrease() {
    // Stops at 1, so stepping down can't reach a use of zero items.
    if (selectingCount > 1) SetSelectingCount(selectingCount - 1);
}

void PopupItemDetail::UseItem() {
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    UserProfile* user = UserProfile::Peek();
    if (!user || !myCfg) return;
    if (myCfg->IsRandom) {
        // The rewards come back with the outcome, so they are settled before any animation starts;
        // the effect popup merely presents them.
        const ItemUseActions::Outcome used = ItemUseActions::UseRandomBox(*user, *myCfg, selectingCount);
        // Too few boxes brings a warning and leaves this popup open, so the player can lower the
        // count. Other failures return below without a message.
        if (used.result == ItemUseActions::Result::NotEnough) {
            UserProfile::WarnNotEnough();
            return;
        }
        if (!used.Ok()) return;
        // Copied before Close, so that nothing after it has to read this popup's members. The
        // outcome is a local for the same purpose.
        const ItemConfig cfg = *myCfg;
        Close();
        PopupOpenBoxEffect::Show(cfg, used.rewards);
    } else if (myCfg->Selectable) {
        // The count is negated: choosing 3 boxes passes a reward of -3. Nothing is taken from the
        // profile here; the boxes and the choices both go to the next popup. Both are built before
        // Close because they read data and myCfg.
        const Reward boxes(std::string(EnumName(data.CodeName)), -selectingCount);
        const RewardList choices(myCfg->GetRewards());
        Close();
        PopupSelectReward::Show(boxes, choices);
    }
}
