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
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/ui/Screen.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/shots/SalvixNwayEnemyShot.h"
#include "game/bullets/shots/ShotTemplates.h"

namespace shot_test {
namespace {

// A stage in progress drawn offscreen at 960 x 540 (camera size 5: 54 pixels
// per world unit, the origin at the centre).
class FieldScreenshotTest : public ShotTest {
  protected:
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
        SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        EXPECT_NE(s, nullptr) << art->file;
        if (!s) return engine::Color::black();
        std::map<std::uint32_t, int> counts;
        const engine::SpriteAtlas::PixelRect& f = art->frames.front();
        for (int y = f.y; y < f.y + f.h; ++y)
            for (int x = f.x; x < f.x + f.w; ++x) {
                const auto* px = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                if (px[3] == 255)
                    ++counts[(std::uint32_t(px[0]) << 16) | (std::uint32_t(px[1]) << 8) | px[2]];
            }
        SDL_FreeSurface(s);
        std::uint32_t best = 0;
        int most = 0;
        for (auto [rgb, n] : counts)
            if (n > most) best = rgb, most = n;
        return engine::Color::FromBytes(best >> 16, (best >> 8) & 255, best & 255);
    }

    // Pixels of the main colour of `name`'s picture within r pixels of world point p.
    static int Near(const engine::RgbImage& img, engine::Vector3 p, int r, std::string_view name) {
        const engine::Color c = ArtColour(name);
        const int cx = 480 + static_cast<int>(std::lround(p.x * 54)),
                  cy = 270 - static_cast<int>(std::lround(p.y * 54));
        int n = 0;
        for (int y = std::max(0, cy - r); y < std::min(img.height, cy + r); ++y)
            for (int x = std::max(0, cx - r); x < std::min(img.width, cx + r); ++x) {
                const std::uint8_t* px = img.at(x, y);
                const engine::Color got = engine::Color::FromBytes(px[0], px[1], px[2]);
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
    for (SalvixBullet* b : manager->bulletList())
        if (b) (b->idGroup == 0 ? heroBullet : enemyBullet) = b;
    ASSERT_NE(heroBullet, nullptr);
    ASSERT_NE(enemyBullet, nullptr);

    app.Step();
    engine::sdl::OffscreenBackend backend;
    ASSERT_TRUE(backend.ok());
    std::optional<engine::RgbImage> frame = backend.CaptureFrame();
    ASSERT_TRUE(frame && frame->width == 960 && frame->height == 540);
    EXPECT_GT(Near(*frame, hero->transform()->position(), 40, "Hero_JEEN"), 100);
    EXPECT_GT(Near(*frame, enemy->transform()->position(), 30, "Enemy_Drone"), 100);
    EXPECT_GT(Near(*frame, heroBullet->transform()->position(), 8, "Bullet_JEEN"), 10);
    EXPECT_GT(Near(*frame, enemyBullet->transform()->position(), 8, "BulletEnemy_NONE"), 10);
    // Nothing of the hero's look where no unit stands.
    EXPECT_EQ(Near(*frame, {0, -3, 0}, 30, "Hero_JEEN"), 0);
}

}  // namespace
}  // namespace shot_test
#endif
