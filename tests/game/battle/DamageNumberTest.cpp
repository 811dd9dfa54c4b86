/*
 * Checks floating damage numbers from value to text to animation. SetUp registers a small template
 * with short phases and keeps one inactive instance as the prefab, which SimplePool copies in
 * Spawn. The life-cycle test then steps a number through its phases until it deactivates itself,
 * and spawns again to prove that the same object returns with its look reset.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Text.h"
#include "game/battle/CacheTextDamage.h"
#include "game/battle/TextDamage.h"
#include "game/core/SimplePool.h"
#include "support/HeadlessApp.h"

namespace {

class DamageNumberTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        engine::Template::Register("TestTextDamage", [](engine::GameObject& go) {
            auto* text = go.AddComponent<engine::ui::Text>();
            auto* number = go.AddComponent<TextDamage>();
            number->numberText = text;
            number->timeScaleUp = 0.1f;
            number->timeScaleDown = 0.2f;
            number->timeFlyup = 0.3f;
            number->speedFlyup = 2.0f;
        });
        // Switched off at once so that the prefab itself does not animate; only its pooled copies
        // do.
        prefab = engine::Object::Instantiate("TestTextDamage");
        prefab->SetActive(false);
    }
    void TearDown() override { engine::Template::Unregister("TestTextDamage"); }
    // A number taken from the pool.
    TextDamage* Spawn() { return SimplePool::Spawn(prefab)->GetComponent<TextDamage>(); }
    engine::GameObject* prefab = nullptr;
};

TEST_F(DamageNumberTest, ShownDamageIsTruncatedTowardZero) {
    struct Case {
        double damage;
        int shown;
    };
    // Negative values move toward zero too, so -3.7 gives -3 and not -4. Values beyond the int
    // range are clamped, because a plain cast of them would be undefined.
    for (const Case& c : {Case{1234.9, 1234}, Case{0.99, 0}, Case{-0.5, 0}, Case{-3.7, -3},
                          Case{1e12, INT_MAX}, Case{-1e12, INT_MIN}})
        EXPECT_EQ(TextDamage::ToShown(c.damage), c.shown) << c.damage;
}

TEST_F(DamageNumberTest, TextsAreFormattedOncePerValue) {
    // The cache outlives a single test, so growth is measured from here. The +1 needs 1234 to be
    // new to it.
    const std::size_t before = CacheTextDamage::Count();
    const std::string& first = CacheTextDamage::Get(1234);
    const std::string& again = CacheTextDamage::Get(1234);
    EXPECT_EQ(first, "1,234");
    // Equal addresses prove that the second call returned the stored string and did not format a
    // new one.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(CacheTextDamage::Count(), before + 1);
    EXPECT_EQ(CacheTextDamage::Get(0), "0");
}

TEST_F(DamageNumberTest, SwellsShrinksRisesFadesAndGoesBackToThePool) {
    TextDamage* number = Spawn();
    number->SetDamage(1234);
    number->SetColor({1, 0, 0, 1});
    EXPECT_EQ(number->numberText->text(), "1,234");
    EXPECT_EQ(number->numberText->fontSize(), 3);
    EXPECT_EQ(number->currentState, TextDamage::State::ScaleUp);

    const float dt = 0.05f;
    float lived = 0;
    float biggest = 0;
    // The 2 s limit ends the loop if the number never deactivates.
    while (number->gameObject()->activeSelf() && lived < 2.0f) {
        app.Step(dt);
        lived += dt;
        biggest = std::max(biggest, number->transform()->localScale().x);
    }
    EXPECT_FALSE(number->gameObject()->activeSelf());
    // 0.6 s of phases; each may run a frame longer, and each change of phase takes a frame.
    EXPECT_GE(lived, 0.6f - 1e-4f);
    // Six spare frames: three for phases running over and three for the changes, so 0.9 s at most.
    EXPECT_LE(lived, 0.6f + 6 * dt + 1e-4f);
    EXPECT_GT(biggest, 1.0f);
    // Rising at 2 units a second for 0.3 s gives about 0.6.
    EXPECT_GT(number->transform()->position().y, 0.5f);
    EXPECT_LT(number->numberText->color().a, 0.1f);
    EXPECT_FLOAT_EQ(number->transform()->localScale().z, 1.0f);  // z is never scaled

    ASSERT_EQ(Spawn(), number);  // back in the pool, reused with a fresh look
    EXPECT_FLOAT_EQ(number->numberText->color().a, 0.8f);
    EXPECT_EQ(number->transform()->localScale(), engine::Vector3::one());
    number->SetCritical(true);
    EXPECT_EQ(number->numberText->color(), engine::Color::yellow());
    EXPECT_FLOAT_EQ(number->color.a, 0.8f);  // the stored colour stays
}

}  // namespace
