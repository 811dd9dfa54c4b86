#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "LaunchFixture.h"
#include "engine/net/SocketIoClient.h"
#include "game/core/EventGlobalManager.h"
#include "game/launch/SplashAutoTap.h"
#include "game/launch/StartReport.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaTransport.h"
#include "support/TempDir.h"

using namespace launch_test;

namespace {

// The frames the login's scene load waits before it starts loading.
const int kLoadDelayFrames = static_cast<int>(std::ceil(0.25 / testing_support::HeadlessApp::kFrame));

// A loopback port nothing listens on (bound, then let go).
int ClosedPort() {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(
        io, boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    return acceptor.local_endpoint().port();
}

// A backend connection that is up and never answers (the login waits).
class SilentBackend : public KorvaTransport {
  public:
    void Emit(const std::string&, const nlohmann::json&, Ack) override {}
    void SetEventHandler(EventHandler h) override { handler = std::move(h); }
    EventHandler handler;
};

class StartTest : public LaunchTest {
  protected:
    void TearDown() override {
        KorvaIO::Instance().Reset();  // the next test starts without a backend
        LaunchTest::TearDown();
    }
    // Frames from the first until the main screen stands (the headless tap
    // installed), at most limit.
    int FramesToMainScreen(int limit = 1000) {
        SplashAutoTap::Install(app->app());
        int frames = 1;  // StartRun ran the first
        while (!StartReport::MainScreenStands() && frames < limit) {
            app->Step();
            ++frames;
        }
        return frames;
    }
};

}  // namespace

// Offline the splash opens its tap on its first frame, the headless tap comes
// on the next and the login loads the main scene at once: the main screen
// stands right after the load's own delay, with no wait overlay on the way.
TEST_F(StartTest, AnOfflineLaunchStandsOnTheMainScreenOnTheFirstFramesThatAllowIt) {
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0));
    ASSERT_FALSE(KorvaIO::Instance().HasTransport());
    EXPECT_TRUE(Splash()->TapEnabled());
    const int frames = FramesToMainScreen();
    ASSERT_TRUE(StartReport::MainScreenStands());
    // Frame 2 taps; the scene load waits its delay and stands a few frames later.
    EXPECT_LE(frames, 2 + kLoadDelayFrames + 6);
    EXPECT_TRUE(Splash()->clicked);
    EXPECT_EQ(Splash()->popupLoading, nullptr);
}

// A configured server nobody answers: the failed attempt opens the tap (even
// when it failed before the splash stood), the tap logs in at once and no
// trust store is loaded for a connection that never reached a server.
TEST_F(StartTest, AnUnreachableServerStartsOfflineWithoutWaitingOrLoadingTheTrustStore) {
    const int stores = engine::net::SocketIoClient::TrustStoresLoaded();
    const std::string url = "wss://127.0.0.1:" + std::to_string(ClosedPort()) + "/socket.io/";
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0), [&] { ASSERT_TRUE(KorvaIO::Instance().Connect(url)); });
    ASSERT_TRUE(KorvaIO::Instance().HasTransport());
    const int frames = FramesToMainScreen();
    ASSERT_TRUE(StartReport::MainScreenStands());
    EXPECT_FALSE(KorvaIO::Instance().BackendConnected());
    // Waiting for the model would take 4 s (240 frames).
    EXPECT_LT(frames, 120);
    EXPECT_EQ(Splash()->popupLoading, nullptr);
    EXPECT_EQ(engine::net::SocketIoClient::TrustStoresLoaded(), stores);
}

// Online the splash says "Loading" until the login result, and a tap waits
// for the model (4 s at most) under the wait overlay, logging in once.
TEST_F(StartTest, ATapWhileOnlineWaitsForTheModelThenLogsInOnce) {
    auto backend = std::make_shared<SilentBackend>();
    StartRun(engine::DateTime(2024, 3, 5, 10, 0, 0), [&] {
        KorvaIO::Instance().UseTransport(backend);
        backend->handler("connect", nlohmann::json::object());
    });
    ASSERT_TRUE(KorvaIO::Instance().BackendConnected());
    EXPECT_FALSE(Splash()->TapEnabled());
    EventGlobalManager::Peek()->OnActiveTapToStart.Raise(true);  // the login result
    ASSERT_TRUE(Splash()->TapEnabled());
    int logins = 0;
    auto handler = ScreenSplash::LoginHandler;
    ScreenSplash::LoginHandler = [&] {
        ++logins;
        handler();
    };
    Splash()->Login();
    EXPECT_NE(Splash()->popupLoading, nullptr);
    app->StepSeconds(2.0);
    Splash()->Login();  // a second tap restarts the wait
    app->StepSeconds(3.5);
    EXPECT_EQ(logins, 0);
    app->StepSeconds(1.0);
    EXPECT_EQ(logins, 1);
    Splash()->Login();  // the model is loaded now: at once, but handed over only once
    EXPECT_EQ(logins, 1);
    ScreenSplash::LoginHandler = handler;
}

#ifdef MS_GAME_EXE
// The executable as a player starts it, headless and without a server: the
// start lines it logs for the process benchmark name the main screen's frame.
TEST(StartProcessTest, TheExecutableStandsOnTheMainScreenOnTheFirstFramesThatAllowIt) {
    testing_support::TempDir dir;
    const std::filesystem::path log = dir / "run.log";
    const std::string command = std::string("MS_START_TIMES=1 '") + MS_GAME_EXE +
                                "' --headless --frames 60 --data-dir '" + (dir / "data").string() + "' > '" +
                                log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(log);
    std::string line, first, main;
    while (std::getline(in, line)) {
        if (line.find("start: first frame") != std::string::npos) first = line;
        if (line.find("start: main screen") != std::string::npos) main = line;
    }
    EXPECT_NE(first.find("(frame 1)"), std::string::npos) << first;
    const std::size_t at = main.find("(frame ");
    ASSERT_NE(at, std::string::npos) << "no main screen line in " << log;
    EXPECT_LE(std::atoi(main.c_str() + at + 7), 2 + kLoadDelayFrames + 6) << main;
}
#endif
