/*
 * Runs the letter exchange popup: Show opens it, Build lays out balls, rewards and the two action
 * buttons, and LoadUI redraws what depends on the profile. Buying goes from OnClickBuy through a
 * confirmation to OnBuy, collecting directly through OnClickCollect; both change the profile by
 * way of AlphabetActions, then call LoadUI and raise ReloadBall. The claimed count held in
 * Campaign drives the reward states, the texts and, together with the letters held, the buttons.
 */
#include "game/features/PopupAlphabet.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "game/config/enums/Tutorial.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/data/AlphabetActions.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"
#include "game/features/AlphabetController.h"
#include "game/features/AlphabetItem.h"
#include "game/features/PopupFrame.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/TutorialHelper.h"

namespace {

// Null until the profile is loaded and has its Campaign, which LoadUI reads without a further
// test.
UserProfile* Player() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded && u->Campaign ? u : nullptr;
}

void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

PopupAlphabet* PopupAlphabet::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupAlphabet>(UI_PANEL::PopupAlphabet) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

void PopupAlphabet::Build(engine::ui::Builder& b) {
    PopupFrame::Build(b, *this, 1300, 900, &title, &btnClose, &btnClose2, [&] {
        b.Node("Balls").Size(1000, 120).Pos(0, 260).Row(20);
        b.Children([&] {
            // Ball k carries letter k of kWord, so listBall keeps the word's order.
            for (int k = 0; k < AlphabetActions::kLetters; ++k) {
                engine::ui::Image* ball = nullptr;
                b.Image("Ball" + std::to_string(k), &ball)
                    .Size(110, 110)
                    .Color(AlphabetController::kLock)
                    .RaycastTarget(false);
                b.Children([&] {
                    b.Text("Letter")
                        .Stretch()
                        .FontSize(64)
                        .Bold()
                        .Align(engine::ui::Center)
                        .RaycastTarget(false)
                        .Label(std::string(1, AlphabetController::kWord[k]));
                });
                listBall.emplace_back(ball);
            }
        });
        b.Image("RewardRow").Size(1100, 220).Pos(0, 30).Color(0x151B28FF).AddMask().Children([&] {
            // Five items of 200 and four gaps of 20 make 1080; the mask on the row cuts off what
            // MoveToCenter slides past the frame.
            b.Node("Content", &content).Size(5 * 200 + 4 * 20, 200).Row(20);
            b.Children([&] {
                for (int k = 0; k < AlphabetActions::kExchangesPerDay; ++k) {
                    b.Node("Reward" + std::to_string(k)).Size(200, 200);
                    // Builds onto the node just made; index k in listItem is the exchange number
                    // LoadUI compares with the claimed count.
                    listItem.emplace_back(AlphabetItem::Build(b));
                }
            });
        });
        b.Text("Collect", &txtCollect)
            .Size(1000, 50)
            .Pos(0, -140)
            .FontSize(30)
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(KEY_LOCALIZATION::COLLECT_ALPHABET_des));
        b.Text("NextDay", &txtNextDay)
            .Size(1000, 50)
            .Pos(0, -220)
            .FontSize(34)
            .Align(engine::ui::Center)
            .TextColor(0xC8D2E6FF)
            .RaycastTarget(false)
            .Label(Localization::Get(KEY_LOCALIZATION::AlphabetNextDayLb));
        // Exchange and Buy share size and place, which works because LoadUI never shows both.
        PopupFrame::CaptionButton(b, "Exchange", &btnCollect, 320, 100, 0, -300, 0xE0A030FF,
                                  static_cast<int>(KEY_LOCALIZATION::AlphabetCollectLb));
        PopupFrame::CaptionButton(b, "Buy", &btnBuy, 320, 100, 0, -300, 0x3F6FD8FF,
                                  static_cast<int>(KEY_LOCALIZATION::Buy));
    });
    if (title) title->SetText(Localization::Get(KEY_LOCALIZATION::AlphabetTitle));
}

void PopupAlphabet::OnAppear(float) {
    // A popup already set up returns here, so showing it again neither reloads it nor moves the
    // tutorial on.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    LoadUI();
    // Opening the popup completes this step, so the tutorial advances only if step 3 is the one
    // showing.
    if (TutorialHelper::ShowingTut() == Tutorial::AlphabetTut && TutorialHelper::ShowingStep() == 3)
        PopupTutorial::NextStep();
}

void PopupAlphabet::RegisterEvent() {
    PopupFrame::BindClose(*this, {btnClose.get(), btnClose2.get()});
    if (btnBuy) {
        // Old handlers are cleared first so that registering twice cannot make one press act
        // twice.
        btnBuy->onClick.RemoveAllListeners();
        btnBuy->onClick.AddListener(this, &PopupAlphabet::OnClickBuy);
    }
    if (btnCollect) {
        btnCollect->onClick.RemoveAllListeners();
        btnCollect->onClick.AddListener(this, &PopupAlphabet::OnClickCollect);
    }
}

void PopupAlphabet::UnregisterEvent() {
    PopupFrame::UnbindClose({btnClose.get(), btnClose2.get()});
}

void PopupAlphabet::LoadUI() {
    UserProfile* u = Player();
    if (!u) return;
    AlphabetController::DrawBalls(listBall);
    const int held = AlphabetActions::Held(*u);
    const int count = u->Campaign->AlphabetClaimedCount;
    // Read once, so the rewards all belong to the same moment even when the day turns during the
    // loop.
    const engine::DateTime now = GameClock::Now();
    for (int k = 0; k < static_cast<int>(listItem.size()); ++k) {
        const Reward reward = AlphabetActions::RewardOf(now, k).value_or(Reward());
        STATUS_ALPHABET state = STATUS_ALPHABET::LOCK;
        // With 2 exchanges claimed, items 0 and 1 are CLAIMED, 2 is UNLOCK and the rest stay LOCK.
        // With all claimed no item is next, and rewardClaim keeps its last value.
        if (k < count) {
            state = STATUS_ALPHABET::CLAIMED;
        } else if (k == count) {
            state = STATUS_ALPHABET::UNLOCK;
            rewardClaim = reward;
            MoveToCenter(k);
        }
        if (listItem[k]) listItem[k]->Init(reward, state);
    }
    const bool done = count >= AlphabetActions::kExchangesPerDay;
    SetShown(txtNextDay.get(), done);
    SetShown(txtCollect.get(), !done);
    // The exchanges left today fill the collect text's count.
    if (txtCollect && !done)
        txtCollect->SetText(
            StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::COLLECT_ALPHABET_des),
                                         {std::to_string(AlphabetActions::kExchangesPerDay - count)}));
    // With 7 letters in the set and 5 needed to buy, holding 5 or 6 offers Buy, 7 offers Exchange
    // and 4 neither; after the day's last exchange both are hidden.
    const bool full = held >= AlphabetActions::kLetters;
    SetShown(btnCollect.get(), !done && full);
    SetShown(btnBuy.get(), !done && !full && held >= AlphabetActions::kLettersToBuy);
}

void PopupAlphabet::MoveToCenter(int index) {
    // Index 0 gives 385, 2 gives 0 and 4 gives -385, so the row moves left as the index grows.
    contentTarget = 385.0f - 192.5f * static_cast<float>(index);
    if (!content) return;
    engine::Tweens::Kill(content.get());  // a move still running gives way to the new one
    // Being speed based, the duration follows the distance: one step of 192.5 at 2000 a second
    // takes about 0.1 seconds.
    engine::ui::UITween::AnchorPosX(content.get(), contentTarget, kMoveSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear);
}

void PopupAlphabet::OnClickBuy() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // Nothing is bought yet; OnBuy runs as the confirmation's callback.
    PopupBuyConfirm::Show(Localization::Get(KEY_LOCALIZATION::PurchaseBall),
                          Localization::Get(KEY_LOCALIZATION::BuyAlphabet),
                          Localization::Get(KEY_LOCALIZATION::Buy),
                          Reward("GEM", AlphabetActions::kLetterPrice), [this] { OnBuy(); });
}

void PopupAlphabet::OnBuy() {
    UserProfile* u = Player();
    if (!u) return;
    bool notEnough = false;
    if (AlphabetActions::BuyLetter(*u, &notEnough)) {
        LoadUI();
        if (auto* hub = EventGlobalManager::Instance()) hub->ReloadBall.Raise();
        return;
    }
    // Other refusals stay silent; only a lack of currency gets the sound and the warning.
    if (!notEnough) return;
    AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
    PopupWarning::Show(
        StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::EnoughCurrency), {"GEM"}), 2.0f);
}

void PopupAlphabet::OnClickCollect() {
    UserProfile* u = Player();
    // The exchange has to come before LoadUI, which reads the claimed count again; a refusal ends
    // here without sound or redraw.
    if (!u || !AlphabetActions::Exchange(*u, GameClock::Now())) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    LoadUI();
    if (auto* hub = EventGlobalManager::Instance()) hub->ReloadBall.Raise();
}
