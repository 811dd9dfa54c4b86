#pragma once

#include <functional>
#include <stack>
#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/NotifiData.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
}
class UILabel;

// A bar that shows its messages one after another, the newest first, each
// for at least 2 s, and closes 3 s after the last; a tap runs the action of
// the message on display. isInited marks a running sequence. The top and
// bottom bars are this with their own ids and places.
class StackNotification : public UIPanel {
  public:
    static constexpr float kNextDelay = 2.0f;
    static constexpr float kCloseDelay = 3.0f;

    engine::Ref<engine::ui::Button> Interaction;
    engine::Ref<UILabel> contentLb;
    std::stack<NotifiData> stackData;
    std::function<void()> interactAction;

    using UIPanel::OnAppear;
    // Queues a message; starts a sequence when none runs.
    void OnAppear(const std::string& content, std::function<void()> action);
    // Shows the next message, or closes when none is left.
    void Init();
    // Plays the entrance again and shows the next message.
    void ReInit();
    void OnInteract();
    void RegisterEvent() override;
    void UnregisterEvent() override;

  protected:
    StackNotification() = default;
    // The bar's layout at the top (y > 0) or bottom of the screen.
    void BuildBar(engine::ui::Builder& b, bool top);

  private:
    double Now() const;
    double shownAt_ = 0.0;
};
