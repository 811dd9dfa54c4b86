#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"
#include "game/ui/LocalizeBehaviour.h"

namespace engine::ui {
class Text;
}

// A key's text followed by a space and a number ("Stage 12"), set when it
// starts and whenever it is enabled; it does not follow language changes.
class UILocalizeWithNumber : public LocalizeBehaviour {
  public:
    engine::Ref<engine::ui::Text> txtText;
    std::string key;
    std::int32_t number = 0;

    void OnLocalize() override;

  protected:
    void Start() override { OnLocalize(); }
    void OnEnable() override { OnLocalize(); }
};
