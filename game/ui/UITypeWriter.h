#pragma once

#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class UILabel;

// Shows a text word by word over about two thirds of a duration.
class UITypeWriter : public engine::Behaviour {
  public:
    bool AutoStart = false;
    std::string Content;
    float Duration = 0.0f;
    bool IsFinished = true;
    engine::Ref<UILabel> Label;
    std::vector<std::string> Words;
    int wordIndex = 0;
    std::string curStr;

    void Init(const std::string& content, float duration);
    // A duration of 0 or less shows the whole text at once.
    void StartEffect();
    // Shows the whole text and stops.
    void FinishEffect();
    void AddCharacter();

  protected:
    void Start() override;
};
