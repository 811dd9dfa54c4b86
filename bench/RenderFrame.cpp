// Drawing one frame offscreen with SDL's software renderer: 2,000 sprites
// (stand-in shapes with name labels, as the game looks without art) and 200
// texts on a 1920 x 1080 screen canvas; and one frame of a busy field:
// three tiled background layers, a squad of 30 heroes and novices with their
// glows, 40 enemies, a boss, 800 bullets and 30 effects, all with pictures
// from the shipped atlas, each frame timed beside a bare SDL loop drawing the
// same draw list from the same atlas pages (one SDL_RenderCopyF per sprite or
// background tile, the list sorted once); its `ratio` is the bare loop's time
// over ours (larger is better).
#include <benchmark/benchmark.h>

#if MS_HAS_SDL
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/time/Application.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace {

// A drawing load laid out in the constructor: a camera, a grid of sprites and a canvas of texts.
// The two vectors hold plain pointers to what it made, so a benchmark can move or relabel things
// between frames without looking them up.
struct Scene {
    // Declared first, so the application exists before the constructor body creates any object.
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
            // Fifty to a row: 2,000 sprites make 40 rows, with x from -8.5 to 8.65 and y from -4.5
            // to 4.47. That keeps every centre inside a 1920 x 1080 view of half height 5, which
            // is about 8.89 wide on each side.
            go->transform()->SetPosition({-8.5f + (i % 50) * 0.35f, -4.5f + (i / 50) * 0.23f, 0});
            go->transform()->SetLocalScale({0.3f, 0.3f, 1});
            auto* sr = go->AddComponent<engine::SpriteRenderer>();
            sr->SetSprite("Novice_" + std::to_string(i % 12));
            // Seven orders against twelve names: neighbours in the grid differ in both, so
            // creation order is not drawing order.
            sr->SetSortingOrder(i % 7);
            sprites.push_back(go);
        }
        engine::ui::Builder b = engine::ui::Builder::NewCanvas("Hud", 0);
        for (int i = 0; i < textCount; ++i) {
            engine::ui::Text* t = nullptr;
            // Ten labels to a row, stepping right by 190 and down by 52 from the top left corner.
            // The 200th sits at x 1730, y -1008, so the grid stays on the 1080 high canvas.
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

std::filesystem::path Assets() {
    auto root = engine::Resources::FindDefaultRoot(nullptr);
    return root ? *root : std::filesystem::path("assets");
}

// The busy field. Orders stack it: backgrounds 0 to 2, units, enemies and boss 10, glows 11,
// bullets 12, effects 13. Add files every renderer in `all`, which BareDraw later turns into its
// own list, so anything placed without Add would be missing from the bare side of the comparison.
struct Field {
    engine::Application app;
    // The 40 enemies and 800 bullets, shifted before each timed frame; the rest stands still.
    std::vector<engine::GameObject*> moving;
    std::vector<engine::SpriteRenderer*> all;

    // Takes the centre and the size in world units, and returns the renderer so that the caller
    // can also put its object in `moving`.
    engine::SpriteRenderer* Add(const std::string& sprite, float x, float y, float w, float h, int order) {
        engine::GameObject* go = engine::GameObject::Create(sprite);
        go->transform()->SetPosition({x, y, 0});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->SetSize({w, h});
        sr->SetSortingOrder(order);
        all.push_back(sr);
        return sr;
    }

    Field() {
        engine::ui::Screen::SetSize(1920, 1080);
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        // 18 x 10 units covers the whole view, which is about 17.8 x 10.
        for (int layer = 0; layer < 3; ++layer) Add("Bg_FIRE_" + std::to_string(layer), 0, 0, 18, 10, layer);
        const char* heroes[] = {"Hero_AKASHA", "Hero_LISA", "Hero_PIKA", "Hero_SAKURA", "Hero_SHINOBI"};
        for (int i = 0; i < 30; ++i) {
            const float x = -7.5f + (i % 5) * 1.1f, y = -4.0f + (i / 5) * 1.4f;
            // The first 15 are heroes, three of each picture. The other 15 are novices numbered 1
            // to 11: i = 15 gives Novice_5, i = 22 gives Novice_1.
            Add(i < 15 ? std::string(heroes[i % 5]) : "Novice_" + std::to_string(1 + i % 11), x, y, 1.6f,
                1.6f, 10);
            Add("GlowShoot", x + 0.6f, y + 0.25f, 0.5f, 0.5f, 11);
        }
        // Enemies wear their element's picture on the field, as the game's spawn does.
        const char* enemies[] = {"Enemy_Drone_FIRE", "Enemy_Scout_WATER", "Enemy_Gunner_WOOD",
                                 "Enemy_Bomber_THUNDER", "Enemy_Tank_FIRE"};
        for (int i = 0; i < 40; ++i)
            moving.push_back(
                Add(enemies[i % 5], 2.0f + (i % 8) * 0.8f, -4.0f + (i / 8) * 1.8f, 0.9f, 0.9f, 10)
                    ->gameObject());
        Add("Boss_Phoenix", 6.5f, 0, 3.0f, 3.0f, 10);
        // Forty to a row in 20 rows. Every seventh bullet, starting with the first, uses the enemy
        // picture: 115 of the 800.
        for (int i = 0; i < 800; ++i)
            moving.push_back(Add(i % 7 ? "Bullet_FIRECAT" : "BulletEnemy_FIRE", -4.0f + (i % 40) * 0.3f,
                                 -4.5f + (i / 40) * 0.45f, 0.32f, 0.16f, 12)
                                 ->gameObject());
        for (int i = 0; i < 30; ++i)
            Add(i % 2 ? "Fx_Explosion_Small" : "FxSpawnHero", -6 + i * 0.4f, 3.5f, 0.8f, 0.8f, 13);
        app.Step(1.0f / 60.0f);
    }
};

// A software renderer that draws into a surface in memory, so no window is needed. Declare it
// before whatever draws with it: locals are destroyed in reverse, and textures must go before
// their renderer.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target() {
        engine::sdl::SdlLibraries::Ensure();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target() {
        // The renderer goes first because it draws into the surface's pixels.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The bare program: every sprite's page texture and source rectangle looked
// up once, the list sorted by order once; each frame places every copy from
// its object's position (camera of half height 5 over 1920 x 1080).
class BareDraw {
  public:
    BareDraw(SDL_Renderer* renderer, const std::vector<engine::SpriteRenderer*>& sprites)
        : renderer_(renderer) {
        std::vector<engine::SpriteRenderer*> sorted(sprites);
        // A stable sort leaves sprites of equal order in the sequence they were added.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](auto* a, auto* b) { return a->sortingOrder() < b->sortingOrder(); });
        for (engine::SpriteRenderer* sr : sorted) {
            const engine::SpriteAtlas::Art* art = engine::SpriteAtlas::Find(sr->sprite());
            if (!art) {
                // Keeps the name of the last sprite without a picture. The caller checks it and
                // gives up, since a shorter list would make the comparison uneven.
                missing = sr->sprite();
                continue;
            }
            SDL_Texture* page = Page(art->file);
            const auto& f = art->frames.front();
            const SDL_Rect src{f.x, f.y, f.w, f.h};
            const engine::Vector2 size = sr->size();
            if (!art->tiled) {
                // The whole source rectangle stretched to the sprite's size. The offsets mark its
                // top left corner from the centre: a 3 x 3 sprite gets left -1.5 and top 1.5.
                items_.push_back({page, src, sr->transform(), -size.x * 0.5f, size.y * 0.5f, size.x, size.y});
                continue;
            }
            // Native-size tiles from the top-left corner, the last ones cut.
            const float tw = f.w / engine::SpriteAtlas::kPixelsPerUnit,
                        th = f.h / engine::SpriteAtlas::kPixelsPerUnit;
            // World y points up, so rows run from the top edge downwards. The small margin stops a
            // rounding remainder from adding a sliver of a tile at the far edge.
            for (float top = size.y * 0.5f; top > -size.y * 0.5f + 1e-5f; top -= th)
                for (float left = -size.x * 0.5f; left < size.x * 0.5f - 1e-5f; left += tw) {
                    // What is left before the right and bottom edges limits the last tiles. With
                    // tiles 4 units wide over a width of 18, left runs -9, -5, -1, 3, 7 and the
                    // last tile is 2 wide.
                    const float w = std::min(tw, size.x * 0.5f - left), h = std::min(th, top + size.y * 0.5f);
                    // The source is cut in the same proportion, to whole pixels, so a cut tile
                    // keeps its scale instead of being squeezed: 2 of 4 units takes half the
                    // columns.
                    const SDL_Rect cut{f.x, f.y, static_cast<int>(std::lround(f.w * w / tw)),
                                       static_cast<int>(std::lround(f.h * h / th))};
                    items_.push_back({page, cut, sr->transform(), left, top, w, h});
                }
        }
    }
    ~BareDraw() {
        for (auto& [file, page] : pages_) SDL_DestroyTexture(page);
    }
    void Draw() {
        // SDL clears with the current draw colour, and the other renderer under test shares this
        // SDL_Renderer, so the colour is set each frame.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        constexpr float kPixels = 1080.0f / 10.0f;
        for (const Item& it : items_) {
            const engine::Vector3 p = it.transform->position();
            // Screen y grows downwards, hence the minus. The 3 x 3 boss at (6.5, 0) lands at x 960
            // + 5 * 108 = 1500, y 540 - 1.5 * 108 = 378, and is 324 pixels wide and high.
            const SDL_FRect dst{960.0f + (p.x + it.left) * kPixels, 540.0f - (p.y + it.top) * kPixels,
                                it.w * kPixels, it.h * kPixels};
            SDL_RenderCopyF(renderer_, it.page, &it.src, &dst);
        }
    }
    std::size_t Count() const { return items_.size(); }
    std::string missing;

  private:
    struct Item {
        SDL_Texture* page;
        SDL_Rect src;
        // Not owned and read at every Draw, so movement shows without rebuilding the list; the
        // scene must outlive this object.
        const engine::Transform* transform;
        float left, top, w, h;  // world units from the object's position
    };
    // Pages are kept by path, so sprites sharing a page share one texture and the file is decoded
    // once. The texture has its own copy of the pixels, which is why the surface can be freed at
    // once.
    SDL_Texture* Page(const std::filesystem::path& file) {
        auto it = pages_.find(file.string());
        if (it != pages_.end()) return it->second;
        SDL_Surface* image = IMG_Load(file.string().c_str());
        SDL_Texture* page = image ? SDL_CreateTextureFromSurface(renderer_, image) : nullptr;
        if (image) SDL_FreeSurface(image);
        return pages_[file.string()] = page;
    }
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> pages_;
    std::vector<Item> items_;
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
        // The step alternates between +0.01 and -0.01, so positions change every frame but do not
        // drift, however many iterations run.
        for (engine::GameObject* go : scene.sprites) go->transform()->Translate({dx, 0, 0});
        frame.Draw(1920, 1080);
        // SDL may queue draw commands; flushing makes this iteration pay for its own drawing
        // rather than the next one.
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
        // Each label's number rises by 7 per frame: tick 1 shows Gold 7 to Gold 206, tick 2 Gold
        // 14 to Gold 213. The sprites stay put here.
        for (std::size_t i = 0; i < scene.texts.size(); ++i)
            scene.texts[i]->SetText("Gold " + std::to_string(tick * 7 + static_cast<int>(i)));
        frame.Draw(1920, 1080);
        SDL_RenderFlush(target.renderer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderFrameChangingTexts)->Unit(benchmark::kMillisecond);

void BM_BusyFieldFrame(benchmark::State& state) {
    Field field;
    Target target;
    // The root must be in place before the first Draw and the BareDraw constructor, which both
    // need the pictures; it is cleared only after both have run.
    engine::Resources::SetRoot(Assets());
    engine::SpriteAtlas::Clear();
    engine::sdl::FrameRenderer atlas(target.renderer);
    atlas.Draw(1920, 1080);
    BareDraw bare(target.renderer, field.all);
    engine::Resources::ClearRoot();
    if (!bare.missing.empty()) return state.SkipWithError(("no picture for " + bare.missing).c_str());
    // One untimed pass, matching the untimed atlas.Draw above, so neither side's first use of the
    // pages is measured.
    bare.Draw();
    using Clock = std::chrono::steady_clock;
    double ours = 0, base = 0;
    int tick = 0;
    for (auto _ : state) {
        const float dx = (++tick % 2) ? 0.01f : -0.01f;
        for (engine::GameObject* go : field.moving) go->transform()->Translate({dx, 0, 0});
        // The clock starts after the objects have moved, so that cost falls on neither side. t1
        // closes our frame and opens the bare one, and each side flushes before its closing
        // reading so no queued work leaks into the other.
        const auto t0 = Clock::now();
        atlas.Draw(1920, 1080);
        SDL_RenderFlush(target.renderer);
        const auto t1 = Clock::now();
        bare.Draw();
        SDL_RenderFlush(target.renderer);
        const auto t2 = Clock::now();
        const double d = std::chrono::duration<double>(t1 - t0).count();
        ours += d;
        base += std::chrono::duration<double>(t2 - t1).count();
        // Only our frame counts as the benchmark's time; the bare one reaches the report through
        // the ratio alone.
        state.SetIterationTime(d);
    }
    // Taken from the summed times, so long frames weigh more than in an average of per-frame
    // ratios: 4 ms bare against 5 ms ours gives 0.8.
    state.counters["ratio"] = ours > 0 ? base / ours : 0.0;
    // Counts background tiles one by one, so it can exceed the field's 934 sprites.
    state.counters["copies"] = static_cast<double>(bare.Count());
    state.SetItemsProcessed(state.iterations());
}
// UseManualTime makes the library use the value given to SetIterationTime; otherwise moving the
// objects and the bare draw would count too.
BENCHMARK(BM_BusyFieldFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
#endif
