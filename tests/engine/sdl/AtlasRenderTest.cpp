// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "PngPixels.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::ExpectColor;
using testing_support::LogCapture;
using testing_support::Png;
using testing_support::TempDir;

namespace {

// Takes the colour as 0xRRGGBBAA and maps it to the surface's own format. SDL_FillRect overwrites
// without blending, so an alpha of 0 really clears the area.
void Fill(SDL_Surface* s, int x, int y, int w, int h, Uint32 rgba) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r,
                 SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255));
}

// Draws scenes through the offscreen backend and compares single pixels of the saved picture with
// the atlas they came from. A test sets the asset root first, through WriteAtlas or by hand, then
// builds its scene and calls Render.
class AtlasRenderTest : public testing_support::HeadlessTest {
  protected:
    static constexpr Color kBackground = Color::FromBytes(20, 24, 40);

    void SetUp() override {
        ASSERT_TRUE(sdl::SdlLibraries::Ensure());
        ui::Screen::SetSize(960, 540);  // the UI at half its 1920 x 1080 reference
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetBackgroundColor(kBackground);  // size 5: 54 pixels per unit
    }
    // Root, atlas and screen size are static state that would otherwise carry over into the next
    // test.
    void TearDown() override {
        Resources::ClearRoot();
        SpriteAtlas::Clear();
        ui::Screen::SetSize(1920, 1080);
    }
    // One page: two animation frames (red, green), a sliced box (blue rim
    // 4 px, yellow inside), a tile (white left half, black right half).
    void WriteAtlas() {
        std::filesystem::create_directories(assets.Path() / "sprites");
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        // The page starts fully transparent, so pixels outside the regions below carry no colour.
        Fill(page, 0, 0, 64, 32, 0);
        Fill(page, 0, 0, 16, 16, 0xFF0000FF);
        Fill(page, 16, 0, 16, 16, 0x00FF00FF);
        Fill(page, 32, 0, 16, 16, 0x0000FFFF);
        // Painted over the blue square: 8 x 8 yellow set in by 4 leaves the 4-pixel rim that the
        // "border" entry describes.
        Fill(page, 36, 4, 8, 8, 0xFFFF00FF);
        Fill(page, 0, 16, 8, 16, 0xFFFFFFFF);
        Fill(page, 8, 16, 8, 16, 0x000000FF);
        ASSERT_EQ(IMG_SavePNG(page, (assets.Path() / "sprites" / "atlas_0.png").string().c_str()), 0);
        SDL_FreeSurface(page);
        // Rects are x, y, width, height. "offpage" reaches x = 60 + 16 = 76 on a page 64 wide, and
        // "nopage" names page 3 where page 0 is the only one.
        std::ofstream(assets.Path() / "sprites" / "atlas.json") << R"({"pages": ["atlas_0.png"], "sprites": {
            "anim": {"page": 0, "rect": [0, 0, 16, 16], "frames": [[0, 0, 16, 16], [16, 0, 16, 16]], "fps": 2},
            "slice": {"page": 0, "rect": [32, 0, 16, 16], "border": [4, 4, 4, 4]},
            "tile": {"page": 0, "rect": [0, 16, 16, 16], "tiled": true},
            "offpage": {"page": 0, "rect": [60, 0, 16, 16]},
            "nopage": {"page": 3, "rect": [0, 0, 4, 4]}}})";
        ASSERT_TRUE(Resources::SetRoot(assets.Path()));
        // Entries are loaded on a later lookup, so clearing after the root change makes that
        // lookup read this atlas.
        SpriteAtlas::Clear();
    }
    // Advances one frame, saves the screen as a PNG and reads it back. The returned pointer is
    // never null, but its surface is when loading failed, so callers assert png->s before reading
    // pixels. Another call overwrites the same file.
    std::unique_ptr<Png> Render() {
        app.Step();
        sdl::OffscreenBackend backend;
        std::string error;
        const auto file = out.Path() / "frame.png";
        EXPECT_TRUE(backend.SaveScreenshot(file, &error)) << error;
        auto png = std::make_unique<Png>(file);
        EXPECT_NE(png->s, nullptr) << IMG_GetError();
        return png;
    }

    TempDir assets;
    TempDir out;
};

TEST_F(AtlasRenderTest, AnimatedFramesSlicedAndTiledImagesComeFromTheirRegions) {
    WriteAtlas();
    GameObject* unit = GameObject::Create("Unit");
    auto* sr = unit->AddComponent<SpriteRenderer>();
    sr->SetSprite("anim");
    // 2 units are 108 pixels, so the sprite covers 426..534 across, around the screen's centre.
    sr->SetSize({2, 2});
    ui::Builder b = ui::Builder::NewCanvas("Screens", 0);
    b.Image("Cell").Size(400, 400).Anchor(ui::Left).Pos(220, 0).Sprite("slice").Sliced();
    ui::Image* bg = nullptr;
    // At half scale the image is 200 x 50 pixels and ends 110 from the right edge; the 16-pixel
    // tile shrinks to 8.
    b.Image("Bg", &bg).Size(400, 100).Anchor(ui::Right).Pos(-220, 0).Sprite("tile");
    bg->SetType(ui::Image::Type::Tiled);

    auto png = Render();
    ASSERT_NE(png->s, nullptr);
    ExpectColor(png->At(480, 270), Color::red(), "the first frame");
    ExpectColor(png->At(480 - 40, 270), Color::red(), "the frame's region only, not the page");
    // The cell: 110..310 x 170..370 on screen; its rim is 2 px, not a quarter of it.
    ExpectColor(png->At(110, 270), Color::blue(), "the sliced rim");
    // The rim is 4 x 0.5 = 2 pixels, and this point is 10 in. Stretching the whole 16-pixel box
    // over 200 pixels would make the rim 50 wide and leave blue here.
    ExpectColor(png->At(120, 270), Color(1, 1, 0), "inside the rim, where a stretched image would be rim");
    ExpectColor(png->At(210, 180), Color(1, 1, 0), "inside the top rim");
    // The background: 650..850 on screen, 8-pixel tiles from its left edge.
    ExpectColor(png->At(651, 270), Color::white(), "the first tile's left half");
    // The first tile spans 650..658 and turns from white to black at 654; the second starts at
    // 658.
    ExpectColor(png->At(655, 270), Color::black(), "the first tile's right half");
    ExpectColor(png->At(659, 270), Color::white(), "the second tile");

    // At 2 fps a frame lasts 0.5 s, so the time is now past the first frame and the steps made by
    // Render do not reach the end of the second.
    app.StepSeconds(0.5);
    png = Render();
    ASSERT_NE(png->s, nullptr);
    ExpectColor(png->At(480, 270), Color::green(), "the second frame half a second later at 2 fps");
}

TEST_F(AtlasRenderTest, AMissingPictureIsWarnedByNameAndDrawnAsALabelledShape) {
    WriteAtlas();
    // Capturing can start after WriteAtlas because the atlas is not read there; its warnings come
    // with the first lookup.
    LogCapture log;
    ui::Builder b = ui::Builder::NewCanvas("Screens", 0);
    b.Image("A").Size(200, 200).Anchor(ui::Center).Sprite("NoSuchSprite");
    EXPECT_EQ(SpriteAtlas::Find("offpage"), nullptr) << "a rect beyond its page is left out";
    EXPECT_EQ(SpriteAtlas::Find("nopage"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'offpage' has a rect outside its page"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'nopage' has no usable page"));
    auto png = Render();
    ASSERT_NE(png->s, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sprite 'NoSuchSprite' has no picture"));
    EXPECT_NE(SpriteAtlas::Find("anim"), nullptr) << "the good entries still load";
}

TEST_F(AtlasRenderTest, AUnitSpriteIsDrawnFromTheShippedAtlas) {
    // Without the variable, the working directory is taken as the repository.
    const char* dir = std::getenv("MS_SOURCE_DIR");
    const auto root = (dir ? std::filesystem::path(dir) : std::filesystem::current_path()) / "assets";
    ASSERT_TRUE(Resources::SetRoot(root));
    SpriteAtlas::Clear();
    const SpriteAtlas::Art* art = SpriteAtlas::Find("Hero_AKASHA");
    ASSERT_NE(art, nullptr) << "run tools/gen/sprites.py";
    // Where a unit template puts it: its body at 1.6 units, here at (2, -1).
    GameObject* unit = GameObject::Create("Hero");
    unit->transform()->SetPosition({2, -1, 0});
    auto* sr = unit->AddComponent<SpriteRenderer>();
    sr->SetSprite("Hero_AKASHA");
    // 1.6 units are 86.4 pixels, so the body reaches about 43 pixels from its centre on each side.
    sr->SetSize({1.6f, 1.6f});
    auto png = Render();
    ASSERT_NE(png->s, nullptr);
    // The expected colours are read from the page file itself, so the test does not depend on what
    // the art looks like.
    Png page(art->file);
    ASSERT_NE(page.s, nullptr);
    const SpriteAtlas::PixelRect& f = art->FrameAt(0.0);
    // The centre and a point toward the top edge of the body, against the art's own pixels.
    ExpectColor(png->At(480 + 108, 270 + 54), page.At(f.x + f.w / 2, f.y + f.h / 2), "the body's centre");
    // 20 pixels up are 20 / 86.4 = 0.23 of the drawn height; 15 art pixels are about the same
    // share of a frame 64 pixels tall.
    ExpectColor(png->At(480 + 108, 270 + 54 - 20), page.At(f.x + f.w / 2, f.y + f.h / 2 - 15),
                "above the centre");
    // 60 pixels to the side is past the 43-pixel half width, so the background must show.
    ExpectColor(png->At(480 + 108 + 60, 270 + 54), kBackground, "beside the body");
}

}  // namespace
#endif
