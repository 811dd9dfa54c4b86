#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui

// Sets the nickname: free and not to be skipped in the naming tutorial,
// paid in gems later. The name is cleaned (RemoteText::CleanName); a paid
// change is applied only once the backend took the name.
class PopupChangeName : public UIPanel {
  public:
    engine::Ref<engine::ui::Text> ResourcesText;
    engine::Ref<engine::ui::Image> gemSpr;
    engine::Ref<engine::ui::InputField> NameInputField;
    engine::Ref<engine::ui::Button> ChangeNameButton, CloseButton, CloseBG;
    // Raised after a change went through.
    engine::Signal<> OnNameChanged;
    std::int64_t changeNameCost = 0;

    static PopupChangeName* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupChangeNickName; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // Runs fn after the next change only.
    void AddNameChangedOnce(std::function<void()> fn) { once_.push_back(std::move(fn)); }
    void ChangeName();
    bool VerifyResource();
    bool VerifyName(const std::string& name);
    // A paid change waits for the backend's answer.
    bool Sending() const { return sending_; }

  private:
    void Changed();
    static bool NamingTutorial();

    std::vector<std::function<void()>> once_;
    bool sending_ = false;
};
