// Drawing one frame offscreen with SDL's software renderer: 2,000 sprites
// (stand-in shapes with name labels, as the game looks without art) and 200
// texts on a 1920 x 1080 screen canvas.
#include <benchmark/benchmark.h>

#if MS_HAS_SDL
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/time/Application.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace {

struct Scene {
    engine::Application app;
    std::vector<engine::GameObject*> sprites;
    std::vector<engine::ui::Text*> texts;

    Scene(int spriteCount, int textCount) {
        engine::ui::Screen::SetSize(1920, 1080);
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        for (int i = 0; i < spriteCount; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Unit");
            go->transform()->SetPosition({-8.5f + (i % 50) * 0.35f, -4.5f + (i / 50) * 0.23f, 0});
            go->transform()->SetLocalScale({0.3f, 0.3f, 1});
            auto* sr = go->AddComponent<engine::SpriteRenderer>();
            sr->SetSprite("Novice_" + std::to_string(i % 12));
            sr->SetSortingOrder(i % 7);
            sprites.push_back(go);
        }
        engine::ui::Builder b = engine::ui::Builder::NewCanvas("Hud", 0);
        for (int i = 0; i < textCount; ++i) {
            engine::ui::Text* t = nullptr;
            b.Text("Label", &t)
                .Size(180, 40)
                .Anchor(engine::ui::TopLeft)
                .Pos(20.0f + (i % 10) * 190.0f, -20.0f - (i / 10) * 52.0f)
                .FontSize(28)
                .Label("Lv <color=#FFD700>" + std::to_string(100 + i) + "</color> DPS");
            texts.push_back(t);
        }
        app.Step(1.0f / 60.0f);
    }
};

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target() {
        engine::sdl::SdlLibraries::Ensure();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Scene scene(2000, 200);
    Target target;
    engine::sdl::FrameRenderer frame(target.renderer);
    frame.Draw(1920, 1080);  // warm the text and layout caches
    int tick = 0;
    for (auto _ : state) {
        // Units move every frame, as in battle.
        const float dx = (++tick % 2) ? 0.01f : -0.01f;
        for (engine::GameObject* go : scene.sprites) go->transform()->Translate({dx, 0, 0});
        frame.Draw(1920, 1080);
        SDL_RenderFlush(target.renderer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The same with every text changing every frame (counters ticking): layout
// and new string textures each time.
void BM_RenderFrameChangingTexts(benchmark::State& state) {
    Scene scene(2000, 200);
    Target target;
    engine::sdl::FrameRenderer frame(target.renderer);
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        for (std::size_t i = 0; i < scene.texts.size(); ++i)
            scene.texts[i]->SetText("Gold " + std::to_string(tick * 7 + static_cast<int>(i)));
        frame.Draw(1920, 1080);
        SDL_RenderFlush(target.renderer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderFrameChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
