#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "game/data/QuestTemplate.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class WeeklyQuestGroup;

// The tab of one weekly set: its name and time left, a done mark once its
// last quest is finished and a dot while one of its quests is claimable.
// When the set's end passes the tab hides and the sets rotate.
class WeeklyQuestTab : public UIItem {
  public:
    using UIItem::Init;  // the base's Init stays visible beside these
    static constexpr const char* kTemplate = "Features.WeeklyQuestTab";

    engine::Ref<engine::ui::Text> title, remaining;
    engine::Ref<engine::ui::Button> toggle;
    engine::Ref<engine::ui::Image> selectedMark;
    engine::Ref<WeeklyQuestGroup> group;
    engine::Ref<engine::GameObject> doneObj, claimableNoti;
    QuestTemplate data;
    bool selected = false;
    // The popup's: the tab was chosen; and the sets rotated.
    std::function<void(WeeklyQuestTab&)> onSelect;
    std::function<void()> onRotated;

    static void RegisterTemplate();

    void Init(const QuestTemplate& set, bool select);
    void RefreshTime();
    void Select(bool on);
    void ShowDone();
    // The held quest of the set's last code exists and is finished.
    bool CheckDoneAll() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Tapped();
    void Listen(bool on);
};
