#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

// A floating damage number: swells, shrinks, then drifts up while fading,
// and goes back to its pool. The phase lengths and speeds are template data.
class TextDamage : public engine::Behaviour {
  public:
    enum class State { ScaleUp = 0, ScaleDown = 1, Flyup = 2 };

    static constexpr engine::Vector3 CACHE_SALE_NORMAL{1, 1, 0};  // scaling acts on x and y
    float timeScaleUp = 0.1f, timeScaleDown = 0.1f, timeFlyup = 0.5f;
    float speedScaleUp = 2.0f, speedScaleDown = 2.0f, speedFlyup = 1.0f;
    int sortingLayer = 10;
    std::string sortingLayerName = "UI";
    engine::ui::Text* numberText = nullptr;
    engine::ui::Canvas* canvas = nullptr;  // sorts the number among the world's drawings
    engine::Color color = engine::Color::white();
    float timeOut = 0.0f;
    engine::Vector3 originScale = engine::Vector3::one();
    State currentState = State::ScaleUp;

    // Font size 3 and the value's cached text.
    void SetDamage(int damage);
    // Stores the colour and gives it to the text.
    void SetColor(engine::Color c);
    // Yellow when true, white when false (the stored colour stays).
    void SetCritical(bool critical);
    void SetText(const std::string& text);

    // A hit's damage as the number shows it: truncated toward zero, held
    // within the range of an int.
    static int ToShown(double damage);

  protected:
    void Awake() override;
    // Taken from the pool: alpha 0.8, the first phase, the template's scale.
    void OnEnable() override;
    void Update() override;

  private:
    void Rise(float dy);
};
