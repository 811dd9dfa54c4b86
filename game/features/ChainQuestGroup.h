#pragma once

#include "engine/objects/Ref.h"
#include "game/core/SyncBehaviour.h"

class ChainQuestItem;
struct ChainQuestTemplate;
class UIScrollview;

// The current chain: every step (done, current, to come) and the master row
// that pays the chain's bonus once every step is claimed. Past the last
// chain it shows every chain finished.
class ChainQuestGroup : public SyncBehaviour {
  public:
    engine::Ref<UIScrollview> questView;
    engine::Ref<ChainQuestItem> masterItem;
    const ChainQuestTemplate* currentTemplate = nullptr;

    void Init();
    void InitMasterItem();
    // The chain's bonus, once its steps are claimed.
    void FinishChainQuestTemplate();
    // Past the last chain.
    bool AllFinished() const { return currentTemplate == nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listen(bool on);
};
