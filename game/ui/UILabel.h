#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Text;
}

// A label over a plain and/or a rich text element: remembers the last text
// and colour set and writes them to each element it wraps. Without elements
// set it wraps the Text on its own object.
class UILabel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> plainText;
    engine::Ref<engine::ui::Text> richText;

    // The text last set (not read back from the elements).
    const std::string& text() const { return myValue; }
    void SetText(const std::string& value);
    const engine::Color& color() const { return myColor; }
    void SetColor(const engine::Color& c);
    // Enable / disable the wrapped elements.
    void Show();
    void Hide();

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::string myValue;
    engine::Color myColor = engine::Color::white();
};
