#include <gtest/gtest.h>

#include <memory>

#include "OverlapFixture.h"
#include "game/bullets/pipeline/BulletPack.h"
#include "game/bullets/pipeline/IUpdateBullet.h"

using bullet_test::LoggingBullet;
using bullet_test::OverlapTest;

namespace {

// A bullet whose per-step hook moves it up by `lift` and whose hits widen
// its box: the passes after the hook and after a hit must see both.
class LiftingBullet : public LoggingBullet {
  public:
    float lift = 0.0f;
    void UpdateDragon() override {
        engine::Transform* t = transform();
        t->SetPosition(t->position() + engine::Vector3{0.0f, lift, 0.0f});
    }
    bool HasStepHook() const override { return true; }
    void OnCollider(IObject* unit) override {
        LoggingBullet::OnCollider(unit);
        boundObject.size.x += 0.05f;
    }
};

// A pass that reads the rows as every pass does (a row out of date is read
// again from its bullet) and checks each against the bullet's objects.
class AgreeingPass : public IUpdateBullet {
  public:
    int checked = 0;
    void Init() override {}
    void OnDestroy() override {}
    void Update(BulletList& list) override {
        BulletPack& pack = SalvixBulletManager::Instance()->pack();
        pack.Open(list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            SalvixBullet* b = list[i];
            if (!b) continue;
            if (!pack.Current(i, b)) pack.Refresh(i, *b);
            ++checked;
            const engine::Transform* t = b->transform();
            const engine::Vector3 p = t->position();
            EXPECT_EQ(pack.position(i).x, p.x) << "slot " << i;
            EXPECT_EQ(pack.position(i).y, p.y) << "slot " << i;
            EXPECT_EQ(pack.pose(i).position.x, t->localPosition().x) << "slot " << i;
            EXPECT_EQ(pack.pose(i).rotation.z, t->localRotation().z) << "slot " << i;
            EXPECT_EQ(pack.pose(i).rotation.w, t->localRotation().w) << "slot " << i;
            const OverlapBox box = BulletOverlapPass::BulletBox(*b);
            EXPECT_EQ(pack.box(i).cx, box.cx) << "slot " << i;
            EXPECT_EQ(pack.box(i).cy, box.cy) << "slot " << i;
            EXPECT_EQ(pack.box(i).hx, box.hx) << "slot " << i;
            EXPECT_EQ(pack.box(i).hy, box.hy) << "slot " << i;
            EXPECT_EQ(pack.margin(i).x, b->GetHozAutoDisable()) << "slot " << i;
            EXPECT_EQ(pack.kind(i), static_cast<std::uint8_t>(b->typeBullet)) << "slot " << i;
            EXPECT_EQ(pack.side(i), b->IdGroup()) << "slot " << i;
        }
    }
};

class PackTest : public OverlapTest {
  protected:
    void SetUp() override {
        OverlapTest::SetUp();
        engine::Template::Register("LiftingBullet", [](engine::GameObject& root) {
            auto* b = root.AddComponent<LiftingBullet>();
            b->typeBullet = TYPE_BULLET::PLAYER;
        });
    }
    void TearDown() override {
        OverlapTest::TearDown();
        engine::Template::Unregister("LiftingBullet");
    }
    LiftingBullet* Lifting(float x, float y, float lift) {
        auto* b = static_cast<LiftingBullet*>(pool->GetBullet(engine::Template("LiftingBullet"), {x, y, 0},
                                                              engine::Quaternion::identity(), false));
        b->boundObject.size = {0.2f, 0.2f};
        b->isPiercing = true;
        b->id = nextBulletId++;
        b->log = &log;
        b->lift = lift;
        b->Init(nullptr, 0);
        b->Shot(0, 0, 0, 0, 0, false, 0, nullptr, 0, false, 0, 0, false, 0, 0, false, 0, 0, 0, false, false,
                0, 0);
        return b;
    }
    // The game's passes, each followed by a check of the rows.
    void Install() {
        BulletFieldBounds field = bounds;
        manager->SetListUpdate({std::make_shared<BulletMoveManager>(), afterMove,
                                std::make_shared<BulletCheckBoundManager>([field] { return field; }),
                                EnemyPass(), afterHits});
    }
    std::shared_ptr<AgreeingPass> afterMove = std::make_shared<AgreeingPass>();
    std::shared_ptr<AgreeingPass> afterHits = std::make_shared<AgreeingPass>();
};

TEST_F(PackTest, RowsAgreeWithTheBulletsAfterStepsWithSpawnsReleasesPiercesAndHoming) {
    for (int j = 0; j < 12; ++j) Unit(-3.0f + 0.5f * j, (j % 4) * 0.8f - 1.2f, 0.4f, 0.4f, 3);
    int spawned = 0;
    auto spawn = [&](int count) {
        for (int k = 0; k < count; ++k, ++spawned) {
            const int s = spawned;
            LoggingBullet* b = Bullet(-4.0f + (s % 9) * 0.3f, (s % 7) * 0.5f - 1.5f, 0.2f, s % 3 == 0);
            const bool homing = s % 4 == 1, wave = s % 5 == 2;
            b->Shot(2.0f + (s % 3), 270.0f + (s % 11) * 9.0f, 0.5f, wave ? 30.0f : 5.0f, 0, homing, 1.0f,
                    homing ? enemies[static_cast<std::size_t>(s % 12)]->transform() : nullptr, 180.0f, wave,
                    10.0f, 20.0f, false, 0, 0, false, 0, 0, 0, false, s % 6 == 0, 0.05f, 45.0f);
        }
    };
    Install();
    spawn(40);
    Lifting(-2.0f, -3.0f, 0.8f);  // leaves the field at the top
    const std::size_t start = manager->Count();
    for (int step = 0; step < 12; ++step) {
        timer->Tick(0.02f);
        spawn(5);
    }
    EXPECT_GT(afterMove->checked, 12 * 40);
    EXPECT_GT(afterHits->checked, 12 * 30);
    EXPECT_FALSE(log.empty());
    EXPECT_LT(manager->Count(), start + 12 * 5);  // some hit or left the field
}

// The overlap pass sees where the hook put the bullet in the same step, and
// the box its hit widened.
TEST_F(PackTest, OverlapsSeeTheBulletWhereItsHookPutIt) {
    Unit(0.0f, 1.0f, 0.4f, 0.4f, 1e9);
    Install();
    LiftingBullet* b = Lifting(0.0f, 0.0f, 1.0f);
    timer->Tick(0.02f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FLOAT_EQ(b->boundObject.size.x, 0.25f);
    timer->Tick(0.02f);  // lifted past the unit
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
