// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "PngPixels.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/TextLayout.h"
#include "engine/ui/Builder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::ExpectColor;
using testing_support::LogCapture;
using testing_support::Png;
using testing_support::TempDir;

namespace {

// Renders whole frames without a window and checks them pixel by pixel. SetUp provides one
// readable picture, one damaged one and a camera; a test adds its objects and calls Render, which
// steps the app, saves the frame and loads it back.
class OffscreenRenderTest : public testing_support::HeadlessTest {
  protected:
    static constexpr Color kBackground = Color::FromBytes(20, 24, 40);

    void SetUp() override {
        ASSERT_TRUE(sdl::SdlLibraries::Ensure());
        ui::Screen::SetSize(960, 540);  // half the 1920 x 1080 reference: the UI scales by 0.5
        std::filesystem::create_directories(assets.Path() / "sprites");
        // Plain white art, tinted by the renderer; and a file that only looks like a PNG.
        SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(white, nullptr, 0xFFFFFFFF);
        ASSERT_EQ(IMG_SavePNG(white, (assets.Path() / "sprites" / "white.png").string().c_str()), 0);
        SDL_FreeSurface(white);
        std::ofstream broken(assets.Path() / "sprites" / "broken.png", std::ios::binary);
        const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0,  0, 13, 'I', 'H',
                                        'D',  'R', 0,   0,   0,    16,   0,    0,    0, 16, 1, 2,  3,   4};
        broken.write(reinterpret_cast<const char*>(header), sizeof(header));
        // The stream is a named variable, so without this the bytes could stay buffered until the
        // end of SetUp.
        broken.close();
        ASSERT_TRUE(Resources::SetRoot(assets.Path()));
        // Drops entries held from an earlier root, so that lookups see the two files just written.
        SpriteAtlas::Clear();

        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetBackgroundColor(kBackground);  // size 5: 54 pixels per unit
    }
    void TearDown() override {
        Resources::ClearRoot();
        SpriteAtlas::Clear();
        // The capture test installs a factory; removing it here keeps later tests without a
        // renderer, whichever test ran.
        RenderBackend::SetCaptureFactory(nullptr);
        ui::Screen::SetSize(1920, 1080);
    }

    // Saves one stepped frame and reads it back. When loading failed the pointer is still set but
    // its surface is null, so callers assert png->s first.
    std::unique_ptr<Png> Render() {
        app.Step();
        sdl::OffscreenBackend backend;
        std::string error;
        const auto file = out.Path() / "frame.png";
        EXPECT_TRUE(backend.SaveScreenshot(file, &error)) << error;
        auto png = std::make_unique<Png>(file);
        EXPECT_NE(png->s, nullptr) << IMG_GetError();
        if (png->s) {
            EXPECT_EQ(png->s->w, 960);
            EXPECT_EQ(png->s->h, 540);
        }
        return png;
    }

    // Separate folders, so the saved frame never lands among the assets being read.
    TempDir assets;
    TempDir out;
};

TEST_F(OffscreenRenderTest, DrawsSpritesTextsAndCanvasesInSortingOrder) {
    // World: tinted art at (3, 2) and a sprite without art at (-3, 1).
    GameObject* red = GameObject::Create("Red");
    red->transform()->SetPosition({3, 2, 0});
    auto* sr = red->AddComponent<SpriteRenderer>();
    sr->SetSprite("white");
    // One unit is 54 pixels, so the square spans 615..669 around x = 642 and the probe at 602
    // falls beside it.
    sr->SetSize({1, 1});
    sr->SetColor(Color::red());
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform()->SetPosition({-3, 1, 0});
    enemy->AddComponent<SpriteRenderer>()->SetSprite("Enemy_A");

    // The popup is made first: its higher sorting order, not creation, puts it on top.
    ui::Builder::NewCanvas("Popups", 10)
        .Image("Dialog")
        .Size(600, 300)
        .Anchor(ui::Bottom)
        .Pos(0, 50)
        .Color(0x0000FFFF);
    ui::Text* title = nullptr;
    ui::Builder screen = ui::Builder::NewCanvas("Screens", 0);
    // At half scale the panel fills the bottom 200 rows, 340..540. The popup covers 330..630 x
    // 365..515, so (480, 440) lies in both and (100, 440) in the panel alone.
    screen.Image("Panel").Size(1920, 400).Anchor(ui::Bottom).Color(0x00FF00FF);
    screen.Text("Title", &title)
        .Size(600, 120)
        .Anchor(ui::TopLeft)
        .Pos(40, -40)
        .FontSize(60)
        .Label("Merge Squad");
    screen.Image("Bar").Size(400, 40).Anchor(ui::TopRight).Pos(-40, -40).Color(0xFFFF00FF).Fill(0.5f);
    // Covers 430..530 x 220..320 on screen, so the probe at the centre would hit it if the group
    // did not hide it.
    screen.Image("Hidden").Size(200, 200).Anchor(ui::Center).Color(0xFF00FFFF).AddGroup();
    GameObject::Find("Screens/Hidden")->GetComponent<ui::CanvasGroup>()->SetAlpha(0.0f);
    ASSERT_NE(title, nullptr);

    auto png = Render();
    ASSERT_NE(png->s, nullptr);
    // The red sprite's centre: 480 + 3 x 54 across, 270 - 2 x 54 down.
    ExpectColor(png->At(642, 162), Color::red(), "tinted art");
    ExpectColor(png->At(642 - 40, 162), kBackground, "beside the sprite");
    // The stand-in shape, away from its label.
    ExpectColor(png->At(318 - 22, 216 - 22), sdl::FrameRenderer::StandInColor("Enemy_A"),
                "sprite without art");
    // The popup over the screen's panel; the panel around it.
    ExpectColor(png->At(480, 440), Color::blue(), "popup above the screen");
    ExpectColor(png->At(100, 440), Color::green(), "the screen's panel");
    // The title is drawn inside its rect (20..320 x 20..80), not filled solid.
    const int inked = png->CountUnlike(20, 20, 320, 80, kBackground);
    // More than 300 changed pixels show that text was drawn; fewer than 60% of the 300 x 60 rect
    // show that it is glyphs and not a filled box.
    EXPECT_GT(inked, 300);
    EXPECT_LT(inked, 300 * 60 * 6 / 10);
    EXPECT_EQ(png->CountUnlike(20, 90, 320, 120, kBackground), 0) << "nothing below the title's rect";
    // Half a bar (740..940 x 20..40), filled from the left.
    ExpectColor(png->At(760, 30), Color(1, 1, 0), "filled half");
    // The bar is 200 pixels wide and half full, so its colour ends at 740 + 100 = 840 and x = 920
    // is empty.
    ExpectColor(png->At(920, 30), kBackground, "empty half");
    // A canvas group at alpha 0 hides its image.
    ExpectColor(png->At(480, 270), kBackground, "faded out by its group");
}

TEST_F(OffscreenRenderTest, MissingArtAndFontsAreWarnedAndDrawnAnyway) {
    ui::Text* text = nullptr;
    ui::Builder b = ui::Builder::NewCanvas("Screens", 0);
    b.Image("Icon").Size(200, 200).Anchor(ui::Center).Sprite("broken");
    b.Text("Name", &text).Size(600, 120).Anchor(ui::TopLeft).Pos(40, -40).FontSize(60).Label("Fallback");
    text->SetFont("NoSuchFont");
    // Starts before Render because the picture and the font are looked up while the frame is made.
    LogCapture log;
    auto png = Render();
    ASSERT_NE(png->s, nullptr);
    // A header without its pixels is found out when the sprite is looked up.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken.png: the PNG is cut short")) << "the unreadable art";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "font 'NoSuchFont' not found"));
    // The icon spans 430..530 x 220..320; a point near its corner keeps clear of the label in the
    // middle.
    ExpectColor(png->At(480 - 40, 270 - 40), sdl::FrameRenderer::StandInColor("broken"),
                "stand-in for the art");
    EXPECT_GT(png->CountUnlike(20, 20, 320, 80, kBackground), 300) << "the text in the default face";
}

TEST_F(OffscreenRenderTest, DeveloperOverlaysDrawOverEverything) {
    struct Overlay : public Behaviour {
        // The button is issued again on each Update, so the step inside Render is what puts it
        // into the frame. Its rect is in screen pixels: the canvas scale of 0.5 does not apply,
        // and it spans 860..960.
        void Update() override { ui::DebugGui::Button({860, 0, 100, 100}, "Reset"); }
    };
    GameObject::Create("Overlay")->AddComponent<Overlay>();
    auto png = Render();
    ASSERT_NE(png->s, nullptr);
    // The button's fill at the top-right corner; the rest keeps the background.
    EXPECT_GT(png->CountUnlike(870, 10, 950, 30, kBackground), 1000);
    // Left of the button's edge at 860, so nothing may be drawn here.
    EXPECT_EQ(png->CountUnlike(700, 10, 780, 30, kBackground), 0);
}

TEST_F(OffscreenRenderTest, ScreenCaptureWritesTheScreenToTheCacheFolder) {
    // Without a factory there is no renderer to capture from, and the calls below would return
    // empty.
    sdl::SdlPlatform::InstallCaptureFactory();
    GameObject::Create("Red")->AddComponent<SpriteRenderer>()->SetSprite("white");
    app.Step();
    auto image = ScreenCapture::CaptureScreen();
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 960);
    EXPECT_EQ(image->height, 540);
    // The first three bytes of a pixel are taken as red, green and blue.
    ExpectColor(Color::FromBytes(image->at(480, 270)[0], image->at(480, 270)[1], image->at(480, 270)[2]),
                Color::white(), "the sprite at the centre");
    auto file = ScreenCapture::CaptureToCache("mergesquad-share.png");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->parent_path(), Application::CacheDir());
    Png png(*file);
    ASSERT_NE(png.s, nullptr);
    EXPECT_EQ(png.s->w, 960);
    ExpectColor(png.At(10, 10), kBackground, "background");
    // A finished capture leaves no ".part" file next to the picture.
    EXPECT_FALSE(std::filesystem::exists(file->string() + ".part"));
}

TEST(TextLayoutTest, JapaneseFallsBackPerGlyphAndWrapsBetweenCharacters) {
    ASSERT_TRUE(sdl::SdlLibraries::Ensure());
    sdl::TextStyle style;
    style.fontSize = 20.0f;
    auto& fonts = sdl::FontLibrary::Instance();
    // Asked for at the same size and style as the layout below, since the pieces are compared with
    // these very font pointers.
    TTF_Font* latin = fonts.Primary("", 20, false, false);
    TTF_Font* japanese = fonts.Fallback(20, false, false);
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(japanese, nullptr) << "fonts-droid-fallback is installed by scripts/setup";

    auto block = sdl::TextLayout::Layout({{"Lv 5 ヒーロー", std::nullopt, std::nullopt, false, false}}, style,
                                         0, 0, 0, 1);
    // One run becomes two pieces because the face changes: the Latin part keeps its trailing
    // space, and the kana follow it in the fallback face.
    ASSERT_EQ(block.pieces.size(), 2u);
    EXPECT_EQ(block.pieces[0].font, latin);
    EXPECT_EQ(block.pieces[0].text, "Lv 5 ");
    EXPECT_EQ(block.pieces[1].font, japanese);
    EXPECT_GT(block.pieces[1].x, block.pieces[0].x);

    // A narrow box: words move to new lines whole, Japanese breaks between characters.
    auto words = sdl::TextLayout::Layout({{"Merge Squad", std::nullopt, std::nullopt, false, false}}, style,
                                         80, 80, 0, 1);
    // The box is too narrow for both words, so the second becomes a piece of its own on a lower
    // line.
    ASSERT_EQ(words.pieces.size(), 2u);
    EXPECT_GT(words.pieces[1].y, words.pieces[0].y);
    auto kana = sdl::TextLayout::Layout({{"ヒーローヒーロー", std::nullopt, std::nullopt, false, false}},
                                        style, 50, 50, 0, 1);
    // The text has no spaces, so it can wrap only between characters. More than 2.5 line heights
    // means at least three lines.
    EXPECT_GT(kana.height, 2.5f * TTF_FontLineSkip(japanese));
    // Colour tags split runs into pieces of their colour.
    auto tagged = sdl::TextLayout::Layout({{"Gold ", std::nullopt, std::nullopt, false, false},
                                           {"+5", Color::yellow(), std::nullopt, false, false}},
                                          style, 0, 0, 0, 1);
    // Both runs use Latin characters in the same style, so the colour alone causes the split.
    ASSERT_EQ(tagged.pieces.size(), 2u);
    EXPECT_EQ(tagged.pieces[1].color, Color::yellow());
}

// Clears both display variables for the check and puts them back afterwards. The check is an
// EXPECT, which goes on after a failure, so the restoring lines still run.
TEST(SdlPlatformTest, NoDisplayMeansNoWindow) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // The values are copied because unsetenv may invalidate the pointers from getenv; after that
    // the pointers serve just as "was set" flags.
    std::string saved = display ? display : "", savedW = wayland ? wayland : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(sdl::SdlPlatform::HasDisplay());
    // A variable that was not set before stays unset, instead of coming back as an empty one.
    if (display) setenv("DISPLAY", saved.c_str(), 1);
    if (wayland) setenv("WAYLAND_DISPLAY", savedW.c_str(), 1);
}

}  // namespace

#endif  // MS_HAS_SDL
