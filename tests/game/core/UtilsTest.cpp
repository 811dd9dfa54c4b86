/*
 * Covers small helpers: number texts, bit flags, lists, random picks, tweened labels and bars, and
 * an object pool. The first three tests are plain calls. The others run under the headless app,
 * because tweens advance as StepSeconds moves time and pooled objects live in a scene. Where a
 * result depends on a random draw or on frame steps, the test accepts a range instead of one
 * value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/enums/HERO.h"
#include "game/core/PathUtil.h"
#include "game/core/RandomValue.h"
#include "game/core/SimplePool.h"
#include "game/core/StringExtensions.h"
#include "game/core/TweenPlus.h"
#include "game/core/Utils.h"
#include "game/core/Vexu.h"
#include "support/HeadlessApp.h"

using testing_support::HeadlessTest;

TEST(UtilsTest, NumberTexts) {
    EXPECT_EQ(Utils::ToFormatString(1234567), "1,234,567");
    EXPECT_EQ(Utils::ToFormatString(std::int64_t{-9876543210}), "-9,876,543,210");
    // The half is rounded up; rounding halves to even would give 1,234.
    EXPECT_EQ(Utils::ToFormatString(1234.5), "1,235");
    EXPECT_EQ(Utils::ToQuantityString(1200), "x1,200");
    const char* tiers[] = {"I", "II", "III", "IV"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Utils::GetRomanNumeralsForShipTier(i), tiers[i]);
    EXPECT_EQ(Utils::GetRomanNumeralsForShipTier(4), "");
    EXPECT_EQ(Utils::GetRomanNumeralsForShipTier(-1), "");
    EXPECT_EQ(StringExtensions::FillFormat("{0} - day {1}, {0}", {"Pack", "55"}), "Pack - day 55, Pack");
    // A placeholder without a matching argument stays in the text as it is.
    EXPECT_EQ(StringExtensions::FillFormat("{0} {2}", {"a"}), "a {2}");
}

TEST(UtilsTest, BitFlagsWrapTheirIndex) {
    // The index wraps at 32: 33 becomes 1, and 1 shifted by 1 is 2.
    EXPECT_EQ(Utils::RaiseFlag(0, 33), 2);  // bit 1
    EXPECT_TRUE(Utils::CheckFlag(2, 1));
    EXPECT_FALSE(Utils::CheckFlag(2, 0));
    // Bit 31 is the sign bit, so the expected int is negative.
    EXPECT_EQ(Utils::RaiseFlag(0, 31), static_cast<int>(0x80000000u));
    EXPECT_TRUE(Utils::CheckFlagLong(1, 64));  // bit 0
    EXPECT_EQ(Utils::RaiseFlagLong(0, 63), static_cast<std::int64_t>(0x8000000000000000ull));
    EXPECT_TRUE(Utils::CheckFlagLong(Utils::RaiseFlagLong(0, 40), 40));
    // 40 wraps to bit 8 and 41 to bit 9, so the neighbouring bit is clear.
    EXPECT_FALSE(Utils::CheckFlag(Utils::RaiseFlag(0, 40), 40 + 1));
}

TEST(UtilsTest, ListHelpers) {
    const std::vector<int> a{1, 2}, b{2, 1}, empty;
    // The same elements in another order are not equal.
    EXPECT_FALSE(Utils::Compare(a, b));
    EXPECT_TRUE(Utils::Compare(empty, std::vector<int>{}));
    EXPECT_TRUE(Utils::Compare(a, Utils::Clone(a)));
    // nullptr gives the compiler nothing to deduce from, so the list type is spelled out.
    EXPECT_TRUE(Utils::CheckIsNullOrEmpty<std::vector<int>>(nullptr));
    EXPECT_TRUE(Utils::CheckIsNullOrEmpty(&empty));
    EXPECT_EQ(Utils::GetLast(&a), 2);
    // An empty or null list gives 0 for int, which a caller cannot tell from a stored 0.
    EXPECT_EQ(Utils::GetLast(&empty), 0);
    EXPECT_EQ(Utils::GetLast<int>(nullptr), 0);
    EXPECT_EQ(Utils::GetRandom(&empty), 0);
    engine::Random::Seed(7);
    for (int i = 0; i < 20; ++i) {
        const int r = Utils::GetRandom(&a);
        EXPECT_TRUE(r == 1 || r == 2);
        const int p = Utils::PickRandom(std::vector<int>{5, 6, 7});
        EXPECT_TRUE(p >= 5 && p <= 7);
    }
    std::vector<int> shuffled{1, 2, 3, 4, 5, 6};
    Vexu::Shuffle(shuffled);
    // Sorting a copy shows that shuffling neither lost nor doubled an element; the shuffled order
    // itself is not checked.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Vexu::ParseEnum<HERO>("lisa"), HERO::LISA);
    EXPECT_EQ(Vexu::ParseEnum<HERO>("nobody"), std::nullopt);
    // The same unknown text gives nullopt from ParseEnum but NONE here, so this caller cannot tell
    // it from a real NONE.
    EXPECT_EQ(StringExtensions::ToEnum<HERO>("nobody"), HERO::NONE);

    // Mirrors x around 2: 2 * 2 - 1 = 3 and 2 * 2 + 4 = 8, while y and z stay.
    const auto flipped = PathUtil::ListPointFlipX({{1, 2, 3}, {-4, 0, 0}}, 2.0f);
    EXPECT_EQ(flipped, (std::vector<engine::Vector3>{{3, 2, 3}, {8, 0, 0}}));
    // The result also stays behind in this shared list.
    EXPECT_EQ(PathUtil::ListPointTemp, flipped);
    const RandomValue range{2.0f, 3.0f};
    for (int i = 0; i < 20; ++i) {
        const float v = range.GetValue();
        EXPECT_TRUE(v >= 2.0f && v <= 3.0f);
    }
}

TEST_F(HeadlessTest, CountersWriteEachStepAndEndOnTheTarget) {
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
    Utils::ChangeText(text, 0, 100, 1.0f).SetEase(engine::Ease::Linear);
    app.StepSeconds(0.5);
    const int mid = std::stoi(text->text());
    // Halfway through a linear count to 100 the value is near 50; the wide band allows for uneven
    // frame steps.
    EXPECT_GT(mid, 30);
    EXPECT_LT(mid, 70);
    // 0.5 + 0.6 s runs past the 1 s duration, so the label must show the exact target and not the
    // last step before it.
    app.StepSeconds(0.6);
    EXPECT_EQ(text->text(), "100");

    Utils::ChangeText(text, 0.0f, 2.5f, 0.5f, "{0} %").SetEase(engine::Ease::Linear);
    app.StepSeconds(0.6);
    EXPECT_EQ(text->text(), "2.5 %");

    auto* image = engine::GameObject::Create("Bar")->AddComponent<engine::ui::Image>();
    Utils::ChangeImageFill(image, 0.5f, 1.5f, 0.5f);
    app.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);  // clamped
}

TEST_F(HeadlessTest, SpinTurnsClockwiseAndKeepsGoing) {
    engine::Transform* t = engine::GameObject::Create("Icon")->transform();
    // A turn of 180 degrees per second with z falling: -90 after half a second reads as 270, and
    // -180 after a full second reads as 180.
    TweenPlus::Spin(t, 180.0f);
    app.StepSeconds(0.5);
    EXPECT_NEAR(t->localEulerAngles().z, 270.0f, 2.0f);  // -90 degrees
    app.StepSeconds(0.5);
    EXPECT_NEAR(t->localEulerAngles().z, 180.0f, 2.0f);
    app.StepSeconds(1.5);
    EXPECT_NEAR(t->localEulerAngles().z, 270.0f, 2.0f);  // 2.5 s: past the first turn, a quarter more
    EXPECT_TRUE(engine::Tweens::IsTweening(t));
    // The spin has no end of its own, so it is stopped here.
    engine::Tweens::Kill(t);
}

class SimplePoolTest : public HeadlessTest {
  protected:
    void SetUp() override {
        engine::Template::Register("PoolProbe", [](engine::GameObject& go) { (void)go; });
        prefab = engine::Object::Instantiate("PoolProbe");
        // The prefab is inactive, so an active copy shows that Spawn switched it on.
        prefab->SetActive(false);
    }
    engine::GameObject* prefab = nullptr;
};

TEST_F(SimplePoolTest, DespawnedCopiesComeBackOnceAndDestroyedOnesAreReplaced) {
    engine::GameObject* a = SimplePool::Spawn(prefab, {1, 2, 0}, engine::Quaternion::identity());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->position(), (engine::Vector3{1, 2, 0}));
    SimplePool::Despawn(a);
    SimplePool::Despawn(a);  // twice queues once
    EXPECT_FALSE(a->activeSelf());
    // Pools are keyed by the prefab pointer. A second entry for the same object would later hand
    // it to two callers at once.
    EXPECT_EQ(SimplePool::pools()[prefab]->inactive.size(), 1u);
    EXPECT_EQ(SimplePool::Spawn(prefab), a);
    // a is in use again and nothing is waiting, so another object has to be made.
    engine::GameObject* b = SimplePool::Spawn(prefab);
    EXPECT_NE(b, a);

    SimplePool::Despawn(a);
    // Destroying a while it waits in the pool leaves a dead entry, which the next Spawn has to
    // pass over.
    engine::Object::DestroyImmediate(a);
    engine::GameObject* c = SimplePool::Spawn(prefab);  // the queued copy is gone: a new one
    ASSERT_NE(c, nullptr);
    // The replacement carries PoolMember too, unlike the plain object below.
    EXPECT_NE(c->GetComponent<PoolMember>(), nullptr);

    engine::Ref<engine::GameObject> loose = engine::GameObject::Create("Loose");
    SimplePool::Despawn(loose.get());  // not pooled: destroyed
    app.Step();
    EXPECT_FALSE(loose);
}
