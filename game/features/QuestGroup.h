#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/QUEST.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/config/enums/QUEST_TYPE.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class Quest;
class UIScrollview;

// A list of quests of one kind: claimable first, finished last, the others
// by progress (equal ones in held order), with a claim-all button while
// something is claimable. Redrawn on every OnUpdateQuest while enabled.
class QuestGroup : public SyncBehaviour {
  public:
    engine::Ref<UIScrollview> questView;
    engine::Ref<engine::ui::Button> claimAllBtn;         // optional
    engine::Ref<engine::GameObject> claimAllBtnDisable;  // optional
    QUEST_TYPE type = QUEST_TYPE::NONE;
    QUEST ignore = QUEST::NONE;
    std::vector<QUEST> listQuest;  // the held quests listed, by code
    QUEST_ACTION specialAction = QUEST_ACTION::NONE;

    // The list (rows of rowTemplate, a QuestItem template) and the claim-all
    // button, on the builder's current node at (0, y).
    // A scrolling list of rows of rowTemplate (a UIItem template) at (0, y).
    static UIScrollview* BuildScroll(engine::ui::Builder& b, const char* rowTemplate, float width,
                                     float height, float y);
    static void BuildList(engine::ui::Builder& b, QuestGroup& group, const char* rowTemplate, float width,
                          float height, float y, bool claimAll);

    // The held quests of the type but `ignore`, whose features are open.
    void Init(QUEST_TYPE questType, QUEST ignoreQuest);
    // Sorts and draws the list; the rows' claims count `special`.
    void InitListQuest(const std::vector<QUEST>& list, QUEST_ACTION special);
    virtual void Refresh();
    bool ClaimAllAvailable() const;
    // Every claimable quest of the list at once (nothing counted).
    void ClaimAll();
    // The quests of the list that are held, in list order.
    std::vector<Quest*> HeldQuests() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnQuestUpdate() { Refresh(); }

  private:
    void Listen(bool on);
};
