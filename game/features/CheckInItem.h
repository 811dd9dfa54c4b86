#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/ShortcutType.h"
#include "game/features/RewardItem.h"

namespace engine::ui {
class Builder;
class Button;
class Text;
}  // namespace engine::ui
class CheckInPanel;

// One day of a check-in: its reward, its label and the claim button while
// it is the day to claim; claimed days are marked.
class CheckInItem : public RewardItem {
  public:
    using RewardItem::Init;  // the base's Init stays visible beside these
    static constexpr float kSize = 200.0f;

    engine::Ref<engine::ui::Text> LabelText;
    engine::Ref<engine::ui::Button> ClaimButton;
    engine::Ref<engine::GameObject> ClaimedFX, ClaimableFX;
    engine::Ref<CheckInPanel> ParentPanel;
    int Index = 0;
    bool claimable = false, claimed = false;

    // Registers the template of item class T under `name` once.
    template <typename T>
    static void RegisterTemplate(const char* name);

    virtual void Init(CheckInPanel* parent, int index, const Reward& reward);
    virtual void ClaimReward() = 0;
    void SetClaimable();
    void SetClaimed();

  protected:
    // The label under the reward.
    virtual std::string Label(int index) const = 0;
    // A claim paid `granted`: shown, the badges of `badge` redrawn, the panel set up again.
    void Paid(const Reward& granted, ShortcutType badge);

  private:
    static void Build(engine::ui::Builder& b, CheckInItem& item);
    static void Register(const char* name, CheckInItem* (*make)(engine::GameObject&));
};

template <typename T>
void CheckInItem::RegisterTemplate(const char* name) {
    Register(name, [](engine::GameObject& g) -> CheckInItem* { return g.AddComponent<T>(); });
}
