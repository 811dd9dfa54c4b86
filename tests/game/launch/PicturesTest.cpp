// Needs the SDL backend (built when SDL2 is found).
#if MS_HAS_SDL
#include <map>
#include <optional>
#include <string>

#include "LaunchFixture.h"
#include "engine/render/RgbImage.h"
#include "engine/sdl/OffscreenBackend.h"
#include "game/config/IAPSystem.h"
#include "game/data/RewardList.h"
#include "game/features/PopupLose.h"
#include "game/features/PopupShowReward.h"
#include "game/features/PopupWin.h"
#include "game/modes/field/PopupMergeHero.h"
#include "game/shop/PopupSaleHero.h"
#include "game/shop/PopupSaleLevelUp.h"
#include "support/LogCapture.h"
#include "support/ShotAssets.h"

namespace launch_test {
namespace {

// Every sprite the main scene and its popups ask for, drawn offscreen, has a
// picture: no "has no picture" warning for any of them.
class PicturesTest : public LaunchTest {
  protected:
    // Draws the screen as it stands and records the sprites drawn without art.
    void Draw(const std::string& what) {
        engine::sdl::OffscreenBackend backend;
        ASSERT_TRUE(backend.ok());
        log.Clear();
        std::optional<engine::RgbImage> frame = backend.CaptureFrame();
        ASSERT_TRUE(frame.has_value()) << what;
        for (const auto& [level, message] : log.Messages())
            if (message.find("has no picture") != std::string::npos) missing.emplace(message, what);
    }
    // Shows a popup past its entrance, draws it, then closes it.
    void DrawPopup(const std::string& what, UIPanel* popup) {
        ASSERT_NE(popup, nullptr) << what;
        app->StepSeconds(1.0);
        Draw(what);
        popup->Close(true);
        app->StepFrames(2);
    }

    testing_support::ShotAssets assets;
    testing_support::LogCapture log;
    std::map<std::string, std::string> missing;  // warning -> where it first showed
};

TEST_F(PicturesTest, TheMainSceneAndItsPopupsDrawEverySpriteFromTheAtlas) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    ASSERT_TRUE(assets.Open());
    TapIntoMainScene();
    FinishAllTutorials();
    // A stand-in main screen until the game has its own, so the popups that
    // need a free main screen open over it.
    if (!PanelInstance::Default().Find(UI_PANEL::MainScreen))
        PanelInstance::Register<PopupProbe<UI_PANEL::MainScreen>>(UI_PANEL::MainScreen);
    GUIManager* gui = GUIManager::Peek();
    ASSERT_NE(gui, nullptr);
    if (!gui->GetCurrentScreen() || gui->GetCurrentScreen()->GetID() != UI_PANEL::MainScreen)
        gui->NewPanel(UI_PANEL::MainScreen)->OnAppear(0);
    app->StepSeconds(20.0);  // enemies of the stage have come in
    ASSERT_TRUE(gui->IsMainScreenFree());
    Draw("main scene");

    RewardList rewards;
    rewards.Add(Reward("GOLD", 1500));
    rewards.Add(Reward("GEM", 20));
    rewards.Add(Reward("LISA", 1, 12));  // a hero past seven stars shows the badge
    DrawPopup("reward popup", PopupShowReward::Show(rewards, "", 5.0f));
    DrawPopup("win popup", PopupWin::Show(3, 0, 95, 1200, 40, true));
    DrawPopup("lose popup", PopupLose::Show());
    const IAPSystem& shop = *UserProfile::Peek()->IAPCfg;
    const ShopPack* levelUp = shop.GetShopSalePack(SHOP_PACK::Sale_Levelup60_2);
    ASSERT_NE(levelUp, nullptr);
    DrawPopup("level-up sale", PopupSaleLevelUp::Show(*levelUp, Now().AddHours(5)));
    const ShopPack* legend = shop.GetShopSalePack(SHOP_PACK::Sale_Legend1);
    ASSERT_NE(legend, nullptr);
    DrawPopup("hero sale", PopupSaleHero::Show(*legend, Now().AddDays(3)));
    for (HERO hero : {HERO::NOVICE5, HERO::AKASHA})
        DrawPopup("merge popup " + std::string(EnumName(hero)),
                  PopupMergeHero::Show(hero, false, 0.3f, nullptr, RESOURCE::NOVICE_PIECE));

    std::string list;
    for (const auto& [message, where] : missing) list += "  " + where + ": " + message + "\n";
    EXPECT_TRUE(missing.empty()) << list << "run tools/gen/sprites.py";
}

}  // namespace
}  // namespace launch_test
#endif
