#pragma once

#include "engine/objects/Ref.h"
#include "game/config/enums/COMMANDER.h"
#include "game/config/enums/TutEmotion.h"
#include "game/core/SyncBehaviour.h"

namespace engine {
class SkeletonGraphic;
}
namespace engine::ui {
class Builder;
}
class UISprite;

// The commander's figure: its picture with the skeletal view over it,
// greeting on arrival and playing the tutorial's emotions. The commander
// screen, the mail popup and the tutorial popup show it.
class CommanderVisualItem : public SyncBehaviour {
  public:
    // The six clips every commander asset holds, by TutEmotion member name.
    static constexpr const char* kClips[] = {"hi", "happy", "guide", "fighting", "invite", "request"};

    bool AutoInit = true;
    engine::Ref<engine::SkeletonGraphic> view;
    engine::Ref<UISprite> picture;
    COMMANDER shown = COMMANDER::NONE;

    // The widget (w x h) under the builder's current node.
    static CommanderVisualItem* Make(engine::ui::Builder& b, float width, float height);

    // Shows the commander's asset looping "hi".
    void Init(COMMANDER code);
    // Loops the clip named after the emotion.
    void PlayEmo(TutEmotion emotion);

  protected:
    void OnEnable() override;
};
