/*
 * Draws a sorted list of quests and claims the ready ones together. The group keeps quest codes,
 * not pointers, and looks the quests up in the user profile at each use. Init collects the codes
 * and InitListQuest sorts and draws them; while the component is enabled, each quest update runs
 * Refresh, which draws the same codes again with fresh progress.
 */
#include "game/features/QuestGroup.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/features/PopupShowReward.h"
#include "game/features/QuestItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/UIScrollview.h"

namespace {

// Null until the profile exists and is loaded; the callers treat that as having no quests.
QuestData* Quests() {
    UserProfile* u = UserProfile::Peek();
    return u && u->Loaded ? u->QuestData.get() : nullptr;
}

}  // namespace

UIScrollview* QuestGroup::BuildScroll(engine::ui::Builder& b, const char* rowTemplate, float width,
                                      float height, float y) {
    engine::ui::ScrollRect* scroll = nullptr;
    b.ScrollView("Quests", &scroll).Size(width, height).Pos(0, y);
    UIScrollview* view = b.node().AddComponent<UIScrollview>();
    engine::ui::RectTransform* content = scroll->content();
    // A second builder works on the scroll's content, so the caller's builder b stays on the
    // scroll view node.
    engine::ui::Builder list(*content->gameObject());
    list.Column(10, {10, 10, 10, 10}).FitContent();
    engine::GameObject* row = nullptr;
    // This row is only the pattern that the view gets as its Prefab, so it stays inactive and
    // never shows as a quest.
    list.Instance(rowTemplate, &row).Active(false);
    view->Root = content;
    view->Prefab = row ? row->GetComponent<UIItem>() : nullptr;
    return view;
}

// The claim-all button goes under the list's right end. With width 1200, height 700 and y 0, its
// position is (450, -410).
void QuestGroup::BuildList(engine::ui::Builder& b, QuestGroup& group, const char* rowTemplate, float width,
                           float height, float y, bool claimAll) {
    group.questView = BuildScroll(b, rowTemplate, width, height, y);
    if (!claimAll) return;
    PopupFrame::CaptionButton(b, "ClaimAll", &group.claimAllBtn, 300, 90, width / 2 - 150,
                              y - height / 2 - 60, 0xE0A030FF,
                              static_cast<int>(KEY_LOCALIZATION::QuestClaimAllLb));
    b.Image("ClaimAllDisable")
        .Size(300, 90)
        .Pos(width / 2 - 150, y - height / 2 - 60)
        .Color(0x4A5060FF)
        .RaycastTarget(false);
    // The grey image has the button's size and position, and InitListQuest shows exactly one of
    // the two.
    group.claimAllBtnDisable = &b.node();
    if (group.claimAllBtn) group.claimAllBtn->onClick.AddListener(&group, &QuestGroup::ClaimAll);
}

void QuestGroup::Init(QUEST_TYPE questType, QUEST ignoreQuest) {
    type = questType;
    ignore = ignoreQuest;
    listQuest.clear();
    if (QuestData* quests = Quests())
        for (Quest* q : quests->GetAllQuest(type, ignore)) listQuest.push_back(q->CodeName);
    InitListQuest(listQuest, QUEST_ACTION::NONE);
}

// Codes whose quest is no longer held are skipped, so the result can be shorter than listQuest.
std::vector<Quest*> QuestGroup::HeldQuests() const {
    std::vector<Quest*> out;
    QuestData* quests = Quests();
    if (!quests) return out;
    for (QUEST code : listQuest)
        if (Quest* q = quests->GetQuest(code)) out.push_back(q);
    return out;
}

void QuestGroup::InitListQuest(const std::vector<QUEST>& list, QUEST_ACTION special) {
    // Init and Refresh pass listQuest itself, in which case there is nothing to copy.
    if (&list != &listQuest) listQuest = list;
    specialAction = special;
    std::vector<Quest*> held = HeldQuests();
    // Higher points come first, and the stable sort keeps equal ones from swapping places between
    // redraws. Only this local vector is sorted; listQuest keeps its order.
    std::stable_sort(held.begin(), held.end(),
                     [](const Quest* a, const Quest* b) { return a->SortPoint() > b->SortPoint(); });
    if (questView) {
        questView->Renew();
        for (std::size_t i = 0; i < held.size(); ++i)
            if (QuestItem* row = questView->NewObject<QuestItem>(static_cast<int>(i)))
                row->Init(*held[i], special);
    }
    const bool available = ClaimAllAvailable();
    if (claimAllBtn) claimAllBtn->gameObject()->SetActive(available);
    if (claimAllBtnDisable) claimAllBtnDisable->SetActive(!available);
}

void QuestGroup::Refresh() {
    // With no codes held the drawing is left as it is; new quests enter the list through Init or
    // InitListQuest, not here.
    if (!listQuest.empty()) InitListQuest(listQuest, specialAction);
}

bool QuestGroup::ClaimAllAvailable() const {
    for (const Quest* q : HeldQuests())
        if (q->Claimable()) return true;
    return false;
}

void QuestGroup::ClaimAll() {
    QuestData* quests = Quests();
    // Checked before the sound, so a tap with nothing to claim is silent.
    if (!quests || !ClaimAllAvailable()) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    // The reward popup opens only when QuestData returns a granted list.
    if (std::optional<RewardList> granted = quests->ClaimAll(HeldQuests(), type))
        PopupShowReward::Show(*granted, "", 5.0f);
}

void QuestGroup::OnEnable() {
    Listen(true);
}

void QuestGroup::OnDisable() {
    Listen(false);
}

void QuestGroup::Listen(bool on) {
    // Removing only peeks at the hub: if there is none, there is no listener to take off.
    auto* hub = on ? EventGlobalManager::Instance() : EventGlobalManager::Peek();
    if (!hub) return;
    if (on)
        hub->OnUpdateQuest.AddListener(this, &QuestGroup::OnQuestUpdate);
    else
        hub->OnUpdateQuest.RemoveListener(this, &QuestGroup::OnQuestUpdate);
}
