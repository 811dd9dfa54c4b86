#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/data/MailData.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RecyclingList;
class Toggle;
}  // namespace engine::ui
class RewardList;

// The mailbox: the local mail of the saved profile, then the server mail
// fetched at each opening (kept in memory). A server mail is granted only
// once the backend confirms its claim, and a mail whose claim waits for its
// reply takes part in no other claim.
class PopupMail : public UIPanel {
  public:
    static constexpr float kRowHeight = 90.0f;
    static constexpr float kReplyTimeout = 10.0f;

    engine::Ref<engine::ui::Button> CloseButton, BGClose, btnClaimAll;
    engine::Ref<engine::ui::Toggle> toggleShowAllMail;
    engine::Ref<engine::ui::RecyclingList> lsMailScroller;
    engine::Ref<engine::GameObject> commanderVisual;
    std::vector<MailData> listMailOnline;
    std::vector<MailData> lsMailAll;

    static PopupMail* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupMail; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void Init(bool isShowAll, bool isReloadMail);
    void Select(bool select);
    void CheckEnableClaimMail();
    void OnClickClaimAll();

    // Reading and claiming one mail, for its row and its detail popup;
    // done hears whether the claim went through.
    void ViewMail(const MailData& data);
    void ClaimMail(const MailData& data, std::function<void(bool claimed)> done);
    // The claim of this server mail waits for its reply.
    bool ClaimPending(const std::string& id) const { return pending_.count(id) > 0; }
    // The server mail is being fetched.
    bool Fetching() const { return fetching_; }

  private:
    MailData* Online(const std::string& id);
    void Rebuild(bool isShowAll);
    void Granted(const RewardList& rewards);
    void RefreshBadge();

    std::set<std::string> pending_;
    bool fetching_ = false;
    int fetch_ = 0;  // the fetch whose reply fills the list; older replies are dropped
};
