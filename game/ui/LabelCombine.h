#pragma once

#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Text;
}

// Holds one rich text (the combine labels over the field).
class LabelCombine : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> txt;
    void Init(const std::string& text);

  protected:
    void Awake() override;
};
