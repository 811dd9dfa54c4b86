// Upload throughput of the backend client: changes per second from a saved
// change (the change queue's entry) to the test backend's acknowledgement,
// over loopback. Baseline: the same number of changes sent as one
// "UPDATE_PRIVATE_DATA_V1" straight through a bare socket.io client and
// acknowledged, so `ratio` shows what the queue, the store and the frame
// loop cost on top of the wire.

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/net/SecureRandom.h"
#include "engine/net/SocketIoClient.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/Application.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/UserDataServices.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "support/TempDir.h"
#include "support/TestBackend.h"
#include "tests/engine/net/MainQueue.h"

namespace {

// Changes per batch on both sides; the ratio compares seconds per batch, so the two must use the
// same number.
constexpr int kBatch = 50;

// Steps the application on the calling thread until `done` holds, and returns false after 60
// seconds of wall time. `done` is tested first, so a condition that already holds costs no frame.
// The deadline is only looked at between steps.
bool Pump(engine::Application& app, const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        app.Step(1.0f / 60.0f);
    }
    return true;
}

// Seconds per batch through a bare client: login once, then batches of
// kBatch changes in one request, each waiting for its acknowledgement.
double BareSeconds(const testing_support::TestBackend& backend, int batches) {
    // Declared before the client, so it is destroyed after it and the poster handed over in
    // `options` keeps its queue for the client's whole life.
    MainQueue main;
    engine::net::SocketIoOptions options;
    options.post = main.Poster();
    engine::net::SocketIoClient client(*engine::net::SocketIoEndpoint::Parse(backend.Url()), options);
    auto run = [&](const std::function<bool()>& done) { main.RunUntil(done); };
    client.Open();
    run([&] { return client.Connected(); });
    bool answered = false;
    nlohmann::json login = {
        {"Name", "MOBILE_LOGIN_REQUEST"},
        {"Log", false},
        {"Body", {{"DeviceId", "bench-bare"}, {"DeviceSecret", engine::net::SecureRandom::Hex(32)}}}};
    client.Emit("msg", nlohmann::json::array({login}), [&](const nlohmann::json&) { answered = true; });
    run([&] { return answered; });
    // Started after the login is answered, so connecting and logging in stay out of the baseline.
    auto start = std::chrono::steady_clock::now();
    // Runs on across batches, so entry keys do not repeat: the first batch uses 1 to 50, the
    // second 51 to 100, while the field names start again at Key0.
    int number = 0;
    for (int b = 0; b < batches; ++b) {
        UpdatePrivateDataV1Request request;
        request.Data.emplace();
        for (int i = 0; i < kBatch; ++i)
            request.Data->emplace(std::to_string(++number), DataField{"Key" + std::to_string(i), number});
        // Cleared before the request goes out; otherwise the previous batch's answer would end the
        // wait below at once.
        answered = false;
        client.Emit("msg", nlohmann::json::array({KorvaIO::Envelope(request)}),
                    [&](const nlohmann::json&) { answered = true; });
        run([&] { return answered; });
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / batches;
}

void BM_UploadThroughput(benchmark::State& state) {
    engine::Logger::SetSink([](engine::LogLevel, const std::string&) {});
    // Declared ahead of the store and the backend, which keep their files in it, so it is
    // destroyed after both.
    testing_support::TempDir dir;
    auto store = engine::PrefsStore::Open(dir / "prefs.db");
    engine::PrefsStore::SetCurrent(store);
    testing_support::TestBackend backend(dir / "backend.json");
    if (!backend.Running()) {
        state.SkipWithError("the test backend did not start");
        return;
    }
    // Measured before the application exists, so no frame loop runs beside the baseline.
    double bare = BareSeconds(backend, 20);

    engine::Application app;
    engine::DeviceInfo::SetUniqueIdentifier("bench-device");
    UserDataServices& services = UserDataServices::Instance();
    KorvaIO& korva = KorvaIO::Instance();
    korva.Reset();
    services.Init();
    korva.Connect(backend.Url());
    // Waits for the login here, so the timed loop begins with uploads already allowed.
    if (!Pump(app, [&] { return services.UploadAllowed(); })) {
        state.SkipWithError("no login");
        return;
    }
    int value = 0;
    double ours = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // `value` keeps growing, so a key gets a different number in each batch: Key0 is set to 1,
        // then 51, then 101.
        for (int i = 0; i < kBatch; ++i) ProtectedPrefs::SetInt("Key" + std::to_string(i), ++value, true);
        // The batch ends when the queue has drained, so one batch's changes never overlap the next
        // one's timing.
        if (!Pump(app, [&] { return services.PrivateDataQueue().Empty(); })) {
            state.SkipWithError("the uploads stalled");
            break;
        }
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    // Guards the division when no iteration ran. With 0.02 s per bare batch and 0.5 s for 10
    // batches here, the ratio is 0.02 / 0.05 = 0.4; below 1 means the full path is slower than the
    // wire.
    if (state.iterations() > 0)
        state.counters["ratio"] = bare / (ours / static_cast<double>(state.iterations()));
    korva.Reset();
    engine::DeviceInfo::SetUniqueIdentifier("");
    engine::PrefsStore::SetCurrent(nullptr);
    engine::Logger::SetSink(nullptr);
}
// Wall time sets the rate, because CPU time would leave out the time spent waiting for the
// backend.
BENCHMARK(BM_UploadThroughput)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
