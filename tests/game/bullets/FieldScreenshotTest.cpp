// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "ShotFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/ui/Screen.h"
#include "game/battle/ShotPatternCatalog.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/shots/LaserEnemy.h"
#include "game/bullets/shots/SalvixNwayEnemyShot.h"
#include "game/bullets/shots/SalvixPaintEnemyShot.h"
#include "game/bullets/shots/ShotTemplates.h"

namespace shot_test {
namespace {

// A stage in progress drawn offscreen at 960 x 540 (camera size 5: 54 pixels
// per world unit, the origin at the centre).
class FieldScreenshotTest : public ShotTest {
  protected:
    // The screen size must agree with the numbers in Near: 540 pixels over 10 world units of
    // height give 54 pixels a unit, and the centre is at (480, 270). Change one and the other has
    // to follow.
    void SetUp() override {
        ShotTest::SetUp();
        ASSERT_TRUE(engine::sdl::SdlLibraries::Ensure());
        engine::ui::Screen::SetSize(960, 540);
        ASSERT_TRUE(engine::Resources::SetRoot(SourceDir() / "assets"));
        engine::SpriteAtlas::Clear();
        ShotTemplates::Clear();
        UnitTemplates::Clear();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(20, 24, 40));
    }
    // Screen size, atlas, templates and resource root are shared by the whole process, so each is
    // put back here for the tests that run afterwards. The base class goes last, as it was set up
    // first.
    void TearDown() override {
        ShotTemplates::Clear();
        UnitTemplates::Clear();
        engine::SpriteAtlas::Clear();
        engine::Resources::ClearRoot();
        engine::ui::Screen::SetSize(1920, 1080);
        ShotTest::TearDown();
    }

    // The commonest opaque colour of the sprite's picture in the atlas.
    static engine::Color ArtColour(std::string_view name) {
        const engine::SpriteAtlas::Art* art = engine::SpriteAtlas::Find(name);
        EXPECT_NE(art, nullptr) << name << " has no picture";
        if (!art) return engine::Color::black();
        SDL_Surface* raw = IMG_Load(art->file.string().c_str());
        // Whatever format the file has, RGBA32 lays the bytes out as red, green, blue, alpha on
        // any machine, which the offsets 0 to 3 below depend on. The raw surface is freed as soon
        // as the copy is made.
        SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        EXPECT_NE(s, nullptr) << art->file;
        if (!s) return engine::Color::black();
        std::map<std::uint32_t, int> counts;
        // Just the first frame is counted, so the other frames of a sheet have no say in the
        // colour.
        const engine::SpriteAtlas::PixelRect& f = art->frames.front();
        for (int y = f.y; y < f.y + f.h; ++y)
            for (int x = f.x; x < f.x + f.w; ++x) {
                // Rows are pitch bytes apart, which can be more than four times the width, so the
                // row offset must not be worked out from the width.
                const auto* px = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                // Half-transparent edge pixels blend with what lies behind them and would never be
                // found again in a frame, so they do not count.
                if (px[3] == 255)
                    ++counts[(std::uint32_t(px[0]) << 16) | (std::uint32_t(px[1]) << 8) | px[2]];
            }
        SDL_FreeSurface(s);
        std::uint32_t best = 0;
        int most = 0;
        // The map runs from the lowest packed colour up and a later one must be strictly more
        // frequent, so a tie goes to the lower value. A picture without an opaque pixel leaves
        // black.
        for (auto [rgb, n] : counts)
            if (n > most) best = rgb, most = n;
        return engine::Color::FromBytes(best >> 16, (best >> 8) & 255, best & 255);
    }

    // Pixels of the main colour of `name`'s picture within r pixels of world point p.
    static int Near(const engine::RgbImage& img, engine::Vector3 p, int r, std::string_view name) {
        // World y points up and image rows run down, hence the minus below. The point (6, 1)
        // becomes 480 + 324 = 804 across and 270 - 54 = 216 down.
        const engine::Color c = ArtColour(name);
        const int cx = 480 + static_cast<int>(std::lround(p.x * 54)),
                  cy = 270 - static_cast<int>(std::lround(p.y * 54));
        int n = 0;
        // The square is clipped to the image, so a point near the edge counts what is visible and
        // one far outside gives 0.
        for (int y = std::max(0, cy - r); y < std::min(img.height, cy + r); ++y)
            for (int x = std::max(0, cx - r); x < std::min(img.width, cx + r); ++x) {
                const std::uint8_t* px = img.at(x, y);
                const engine::Color got = engine::Color::FromBytes(px[0], px[1], px[2]);
                // The three channel differences are added up; 0.06 is about 15 steps of 255 in
                // all, enough for rounding in drawing and scaling but not for another colour.
                if (std::abs(got.r - c.r) + std::abs(got.g - c.g) + std::abs(got.b - c.b) < 0.06f) ++n;
            }
        return n;
    }
};

TEST_F(FieldScreenshotTest, UnitsEnemiesAndBulletsAreDrawnWhereTheFieldPutsThem) {
    ASSERT_TRUE(ShotTemplates::RegisterAll());
    ASSERT_TRUE(UnitTemplates::Ensure("Hero_JEEN"));
    auto* hero = engine::Object::InstantiateAs<AbsPlayerController>(engine::Template("Hero_JEEN"));
    hero->transform()->SetPosition({-6, 0, 0});
    hero->InitFirst(EnumToInt(HERO::JEEN));
    hero->Init(&side, false);
    side.elite.push_back(hero);
    TestEnemy* enemy = MakeEnemy({6, 1, 0});
    auto* body = enemy->gameObject()->AddComponent<engine::SpriteRenderer>();
    body->SetSprite("Enemy_Drone");
    body->SetSize({1.2f, 1.2f});
    hero->Competitor = opponents;
    auto* enemyShot = ArmEnemy<SalvixNwayEnemyShot>(enemy, 1.0f);
    enemyShot->m_bulletTemplate = engine::Template("BulletEnemy_NONE");
    enemyShot->m_centerAngle = 90;
    enemyShot->m_wayNum = enemyShot->m_bulletNum = 1;
    enemyShot->m_bulletSpeed = 4;
    InstallPasses();

    auto* attack = static_cast<AbsAttackPlayerController*>(hero->attackController);
    ASSERT_NE(attack->lsWave.at(0).wave, nullptr);
    attack->lsWave[0].wave->Shoot();
    enemyShot->Shoot();
    app.StepSeconds(0.3);

    SalvixBullet* heroBullet = nullptr;
    SalvixBullet* enemyBullet = nullptr;
    // Group 0 is the hero's side. The list can hold empty slots, and with several bullets on a
    // side the last one is kept.
    for (SalvixBullet* b : manager->bulletList())
        if (b) (b->idGroup == 0 ? heroBullet : enemyBullet) = b;
    ASSERT_NE(heroBullet, nullptr);
    ASSERT_NE(enemyBullet, nullptr);

    app.Step();
    engine::sdl::OffscreenBackend backend;
    ASSERT_TRUE(backend.ok());
    // Nothing is stepped between this capture and the position reads below, so the transforms
    // still stand where they were drawn.
    std::optional<engine::RgbImage> frame = backend.CaptureFrame();
    ASSERT_TRUE(frame && frame->width == 960 && frame->height == 540);
    EXPECT_GT(Near(*frame, hero->transform()->position(), 40, "Hero_JEEN"), 100);
    EXPECT_GT(Near(*frame, enemy->transform()->position(), 30, "Enemy_Drone"), 100);
    EXPECT_GT(Near(*frame, heroBullet->transform()->position(), 8, "Bullet_JEEN"), 10);
    EXPECT_GT(Near(*frame, enemyBullet->transform()->position(), 8, "BulletEnemy_NONE"), 10);
    // Nothing of the hero's look where no unit stands.
    EXPECT_EQ(Near(*frame, {0, -3, 0}, 30, "Hero_JEEN"), 0);
}

TEST_F(FieldScreenshotTest, ABossStageDrawsItsHoledRingSpiralTextPictureAndBeam) {
    ASSERT_TRUE(ShotTemplates::RegisterAll());
    TestEnemy* boss = MakeEnemy({5, 0.5f, 0}, 1000);
    auto* body = boss->gameObject()->AddComponent<engine::SpriteRenderer>();
    body->SetSprite("Boss_Thunderbird");
    body->SetSize({2.6f, 2.2f});
    // Its authored lists of the later stage bands: holed ring, beam, spiral, text picture.
    const char* ids[] = {"Boss_Thunderbird_SHOT_2", "Boss_Thunderbird_SHOT_3", "Boss_Thunderbird_SHOT_4",
                         "Boss_Thunderbird_SHOT_5"};
    // Four patterns are set up below with the indices 0 to 3, so the boss gets at least four
    // muzzles; those it already has are kept.
    while (boss->muzzles.size() < 4)
        boss->muzzles.push_back(engine::GameObject::Create("Muzzle", boss->transform())->transform());
    std::vector<SalvixBaseShot*> shots;
    for (int i = 0; i < 4; ++i) {
        auto* s = static_cast<SalvixBaseShot*>(ShotPatternCatalog::Make(ids[i], *boss->gameObject()));
        ASSERT_NE(s, nullptr) << ids[i];
        s->Init(boss, i);
        s->m_Damage = 1.0f;
        shots.push_back(s);
    }
    auto* beam = dynamic_cast<LaserEnemy*>(shots[1]);
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(beam->lrDemo, nullptr);
    // With no squad to aim at the picture would fall back to straight down, over the ring's hole.
    auto* picture = dynamic_cast<SalvixPaintEnemyShot*>(shots[3]);
    ASSERT_NE(picture, nullptr);
    picture->m_aiming = false;
    InstallPasses();
    // Taken before the shots fire, because the radius of the ring is worked out from it further
    // down.
    const double shotAt = engine::Time::timeSinceLevelLoad();
    for (SalvixBaseShot* s : shots) s->Shoot();
    app.StepSeconds(0.75);
    app.Step();
    ASSERT_TRUE(beam->isShooting);

    engine::sdl::OffscreenBackend backend;
    ASSERT_TRUE(backend.ok());
    std::optional<engine::RgbImage> frame = backend.CaptureFrame();
    ASSERT_TRUE(frame && frame->width == 960 && frame->height == 540);
    // Saves the picture for a look by eye when the variable is set; the checks do not depend on
    // it.
    if (const char* dir = std::getenv("MS_SCREENSHOT_DIR"))
        engine::sdl::OffscreenBackend::SavePng(*frame, std::filesystem::path(dir) / "boss_stage.png");
    EXPECT_GT(Near(*frame, boss->transform()->position(), 50, "Boss_Thunderbird"), 200);

    // Every pattern has bullets in flight, and each is drawn where it flies.
    std::size_t flying = 0, drawn = 0;
    for (SalvixBullet* b : manager->bulletList()) {
        if (!b) continue;
        const engine::Vector3 p = b->transform()->position();
        // The picture reaches 8.89 units to each side and 5 up and down. These limits leave at
        // least 0.2 units, nearly 11 pixels, so the 7 pixel search below is never cut off at the
        // edge.
        if (std::fabs(p.x) > 8.5f || std::fabs(p.y) > 4.8f) continue;
        ++flying;
        if (Near(*frame, p, 7, "BulletEnemy_NONE") > 5) ++drawn;
    }
    EXPECT_GT(flying, 30u);
    // One bullet in ten may be missed, for instance when another sprite covers it. The division
    // rounds down: of 41 flying, 36 must be seen.
    EXPECT_GE(drawn, flying * 9 / 10);
    // The ring's hole faces straight down (no squad to aim at): nothing drawn there.
    const double firstRing = shotAt + 0.1 + 1.0 / 60;  // its first ring leaves after the line patterns' 0.1 s
    // Ring speed 3 times the time in flight gives the radius: after about 0.65 s it is 1.95 units,
    // some 105 pixels from the boss.
    const float ring = 3.0f * static_cast<float>(engine::Time::timeSinceLevelLoad() - firstRing);
    // Heading 0 is up and 90 is toward -x, so 150 points along (-0.5, -0.866). Finding a bullet
    // here proves the radius right; without that, the empty spot checked next could simply be the
    // wrong distance.
    EXPECT_GT(Near(*frame, boss->transform()->position() + engine::Vector3{-ring / 2, -ring * 0.866f, 0}, 8,
                   "BulletEnemy_NONE"),
              5);  // at 150, beside the hole
    EXPECT_EQ(
        Near(*frame, boss->transform()->position() + engine::Vector3{0, -ring, 0}, 10, "BulletEnemy_NONE"),
        0);
    // The beam: its line's pixels stand out from the background all along it.
    const engine::Vector3 from = beam->lrDemo->GetPosition(0), to = beam->lrDemo->GetPosition(1);
    EXPECT_NEAR((to - from).magnitude(), 15.0f, 1e-3f);
    int lit = 0;
    // The samples end at 0.55 of the 15 units, 8.25 units along the beam. Near clips to the
    // picture but these reads do not, so a beam that starts or points elsewhere needs fractions
    // that keep its samples on screen.
    for (float t : {0.1f, 0.25f, 0.4f, 0.55f}) {
        const engine::Vector3 p = from + (to - from) * t;
        const std::uint8_t* px = frame->at(480 + static_cast<int>(std::lround(p.x * 54)),
                                           270 - static_cast<int>(std::lround(p.y * 54)));
        // The background is 20, 24, 40, far below both limits, so an unlit pixel cannot pass.
        if (px[0] > 120 && px[2] > 180) ++lit;  // light purple over the dark blue field
    }
    EXPECT_EQ(lit, 4);
}

}  // namespace
}  // namespace shot_test
#endif
