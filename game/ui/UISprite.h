#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Image;
}

// An image whose sprites come from one atlas (a sprite folder): SetSprite
// takes the name inside it ("GOLD" in the atlas "items" shows "items/GOLD",
// or the flat "GOLD" of the generated set when the folder has no such picture).
class UISprite : public engine::Behaviour {
  public:
    std::string Atlas;
    // Its own Image when not set.
    engine::Ref<engine::ui::Image> image;

    // Nothing without an atlas or an image.
    void SetSprite(const std::string& name);
    void SetAlpha(float a);
    void SetColor(const engine::Color& c);
    void MakePixelPerfect();
    void Show();
    void Hide();

  protected:
    void Awake() override;
};
