// Cost of the saved player model on a large profile: the launch's LoadData
// over a cold cache, a save that writes every field, and the everyday save
// of a profile that did not change.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "BareStore.h"
#include "BenchCompare.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/Application.h"
#include "game/config/ConfigManager.h"
#include "game/data/AcademyData.h"
#include "game/data/BuffData.h"
#include "game/data/CampaignData.h"
#include "game/data/CommanderData.h"
#include "game/data/FormationData.h"
#include "game/data/HeroesData.h"
#include "game/data/LocalSettingData.h"
#include "game/data/OtherData.h"
#include "game/data/ProductData.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/ResourceData.h"
#include "game/data/TutorialData.h"
#include "game/data/UserDataServices.h"
#include "game/data/UserProfile.h"

namespace {

std::filesystem::path ConfigFolder() {
    auto root = engine::Resources::FindDefaultRoot(nullptr);
    return root ? *root / "config" : std::filesystem::path("assets/config");
}

// An application, the shipped tables and a store file of its own, for one
// benchmark; everything goes with it.
class World {
  public:
    explicit World(engine::PrefsSync sync = engine::PrefsSync::Normal)
        : dir_(std::filesystem::temp_directory_path() / ("mergesquad-bench-" + std::to_string(::getpid()))) {
        engine::Logger::SetMinLevel(engine::LogLevel::Error);
        std::filesystem::create_directories(dir_);
        engine::Application::SetDataDir(dir_);
        app_ = std::make_unique<engine::Application>();
        store_ = engine::PrefsStore::Open(dir_ / "prefs.db");
        if (store_) store_->SetSync(sync);
        engine::PrefsStore::SetCurrent(store_);
        auto* cfg = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
        ok_ = store_ && cfg->LoadAll(ConfigFolder()).empty();
        profile_ = engine::GameObject::Create("UserProfile")->AddComponent<UserProfile>();
    }
    ~World() {
        app_.reset();
        engine::PrefsStore::SetCurrent(nullptr);
        store_.reset();
        engine::Application::ClearDataDir();
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return ok_; }
    UserProfile& profile() { return *profile_; }

    // Every built part at its largest: every hero owned with every field
    // set, every resource held.
    void Fill(int variant) {
        UserProfile& p = profile();
        for (RESOURCE code : EnumValuesBeforeTotal<RESOURCE>())
            p.Resources->Data[code] = {code, (std::int64_t{1} << 40) + variant, engine::DateTime(2024, 1, 1),
                                       true};
        p.Heroes->Heroes.clear();
        for (HERO code : HeroesData::LoadableHeroes()) {
            Hero h(code);
            h.Level = 100 + variant;
            h.UpgradeLevel = {1, 2, 3, 4, 5, 6, 7, 8, 9, variant};
            h.Upgrade2Level = {variant, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            h.Star = 7;
            h.ListChannel = {HERO::LISA, HERO::GON};
            h.ListChannelLevel = {3, variant};
            h.Materials = {2, 3, 4, variant};
            h.EvolveRewards = {1, 1, 1, 0};
            p.Heroes->Heroes.push_back(h);
        }
        p.Heroes->FirstClaimReward = variant;

        // A long mail list, a full field, every buff, commander, research and tutorial.
        p.Other->listMail.clear();
        for (int i = 0; i < 200; ++i)
            p.Other->listMail.emplace_back(
                "mail" + std::to_string(i), std::vector<std::string>{"GOLD", "GEM", "LISA"},
                std::vector<std::int64_t>{1000 + variant, 50, 1}, "Title " + std::to_string(i),
                "A mail body of a few words", engine::DateTime(2030, 1, 1), variant % 3, false);
        p.Other->RushRemain = variant;
        p.Formation->CampaignFormation.clear();
        for (HERO code : {HERO::LISA, HERO::GON, HERO::TUYU, HERO::AKASHA, HERO::AGENT_K})
            p.Formation->CampaignFormation.emplace_back(code);
        p.Formation->CampaignFormation[0].Position = engine::Vector3(static_cast<float>(variant), 1.0f);
        p.Formation->CampaignNovices.clear();
        for (int i = 0; i < 30; ++i) {
            NoviceUnit u;
            u.CodeName = static_cast<HERO>(1 + i % 11);
            u.Position = engine::Vector3(static_cast<float>(i), static_cast<float>(variant));
            p.Formation->CampaignNovices.push_back(u);
        }
        for (ZoneData& z : p.Campaign->ListZone) z.MaxStage = 1000 + variant;
        p.Production->CurrentTier = variant;
        p.BuffData->Buffs.clear();
        for (BUFF code : EnumValuesBeforeTotal<BUFF>()) {
            Buff b;
            b.CodeName = code;
            b.ExpiredDate = engine::DateTime(2030, 1, 1).AddDays(variant);
            p.BuffData->Buffs.push_back(b);
        }
        for (AcademyResearch& r : p.Academy->ListResearch) r.Level = variant;
        p.Commander->Commanders.clear();
        for (COMMANDER code : EnumValuesBeforeTotal<COMMANDER>())
            p.Commander->Commanders.emplace_back(code, variant + 1);
        p.LocalSetting->Data[SETTING::AFK] = static_cast<float>(variant);
        for (auto& [tut, step] : p.TutData->Data) step = variant;
    }
    void SaveAll(bool push) { profile().SaveAll(push); }
    const std::filesystem::path& Dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Application> app_;
    std::shared_ptr<engine::PrefsStore> store_;
    UserProfile* profile_ = nullptr;
    bool ok_ = false;
};

// The launch: every part made and loaded from the store, nothing cached yet.
void BM_LoadData(benchmark::State& state) {
    World world;
    if (!world.ok()) return state.SkipWithError("no configuration or store");
    world.profile().LoadData();
    world.Fill(1);
    world.SaveAll(true);
    for (auto _ : state) {
        state.PauseTiming();
        ProtectedPrefs::DeleteAll();
        state.ResumeTiming();
        world.profile().LoadData();
    }
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMillisecond);

// A save that writes every field of the large profile (each iteration
// changes every value), queued for upload.
void BM_SaveFullProfile(benchmark::State& state) {
    World world;
    if (!world.ok()) return state.SkipWithError("no configuration or store");
    world.profile().LoadData();
    int variant = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UserDataServices::Instance().ClearPrivateQueue("bench");
        world.Fill(++variant);
        state.ResumeTiming();
        world.SaveAll(true);
    }
}
BENCHMARK(BM_SaveFullProfile)->Unit(benchmark::kMillisecond);

// The save every feature makes after touching one value.
void BM_SaveUnchangedProfile(benchmark::State& state) {
    World world;
    if (!world.ok()) return state.SkipWithError("no configuration or store");
    world.profile().LoadData();
    world.Fill(1);
    world.SaveAll(true);
    for (auto _ : state) world.SaveAll(true);
}
BENCHMARK(BM_SaveUnchangedProfile)->Unit(benchmark::kMicrosecond);

// The rows a full save stores (after the queue was emptied): every saved
// value and, with queue, the change-queue row that carries them for upload;
// as bare SQLite would write them.
struct Row {
    std::string key;
    std::variant<std::int64_t, double, std::string> value;
};
std::vector<Row> SavedRows(bool queue) {
    engine::Prefs& prefs = engine::Prefs::Protected();
    std::vector<Row> rows;
    for (const std::string& key : prefs.KeysWithPrefix("")) {
        if (key.rfind(UserDataServices::kQueueKey, 0) == 0 && (!queue || key == UserDataServices::kQueueKey))
            continue;
        switch (*prefs.TypeOf(key)) {
            case engine::PrefsType::Int:
                rows.push_back({key, std::int64_t{prefs.GetInt(key, 0)}});
                break;
            case engine::PrefsType::Float:
                rows.push_back({key, static_cast<double>(prefs.GetFloat(key, 0))});
                break;
            case engine::PrefsType::String:
                rows.push_back({key, prefs.GetString(key, "")});
                break;
        }
    }
    return rows;
}

void WriteBare(BareStore& bare, const std::vector<Row>& rows, int variant) {
    bare.Exec("BEGIN");
    for (const Row& row : rows) {
        if (auto* i = std::get_if<std::int64_t>(&row.value))
            bare.UpsertInt(row.key, *i + variant);
        else if (auto* d = std::get_if<double>(&row.value))
            bare.UpsertFloat(row.key, *d + variant);
        else
            bare.UpsertText(row.key, std::get<std::string>(row.value));
    }
    bare.Exec("COMMIT");
}

// The frames after a save: the queue compacted to one entry per key and
// written whole (in the game that write joins the next commit).
void Compact() {
    UserDataServices::Instance().UploadPrivateData();
    UserDataServices::Instance().SaveCachedData();
}

engine::PrefsSync SyncOf(const benchmark::State& state) {
    return state.range(0) == 0 ? engine::PrefsSync::Full : engine::PrefsSync::Normal;
}

// Goal: a save of the large profile that changes every field, queued for
// upload, against the same rows (the values and the queue row carrying
// them) written by bare SQLite in one transaction; ratio at least 0.33.
// ratio_values: against the value rows alone.
void BM_GoalFullSave(benchmark::State& state) {
    World world(SyncOf(state));
    if (!world.ok()) return state.SkipWithError("no configuration or store");
    world.profile().LoadData();
    world.Fill(1);
    world.SaveAll(true);
    Compact();
    world.Fill(2);
    world.SaveAll(true);
    const std::vector<Row> rows = SavedRows(true);
    const std::vector<Row> values = SavedRows(false);
    BareStore bare(world.Dir() / "bare.db", SyncOf(state));
    BareStore bareValues(world.Dir() / "bare-values.db", SyncOf(state));
    WriteBare(bare, rows, 0);
    WriteBare(bareValues, values, 0);
    int variant = 2;
    bench_compare::Timer timer;
    bench_compare::Timer valuesOnly;
    for (auto _ : state) {
        Compact();
        world.Fill(++variant);
        timer.Base([&] { WriteBare(bare, rows, variant); });
        valuesOnly.Base([&] { WriteBare(bareValues, values, variant); });
        double before = timer.OursSeconds();
        timer.Ours([&] { world.SaveAll(true); });
        valuesOnly.AddOurs(timer.OursSeconds() - before);
    }
    timer.Report(state, 1);
    state.counters["ratio_values"] = valuesOnly.Ratio();
    state.counters["rows"] = static_cast<double>(rows.size());
    state.SetLabel(state.range(0) == 0 ? "sync full" : "sync normal");
}
BENCHMARK(BM_GoalFullSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Goal: the everyday save of a profile that did not change against a save
// that changes every field; ratio at least 20.
void BM_GoalUnchangedSave(benchmark::State& state) {
    World world;
    if (!world.ok()) return state.SkipWithError("no configuration or store");
    world.profile().LoadData();
    int variant = 1;
    world.Fill(variant);
    world.SaveAll(true);
    bench_compare::Timer timer;
    for (auto _ : state) {
        Compact();
        world.Fill(++variant);
        timer.Base([&] { world.SaveAll(true); });
        timer.Ours([&] { world.SaveAll(true); });
    }
    timer.Report(state, 1);
}
BENCHMARK(BM_GoalUnchangedSave)->Unit(benchmark::kMillisecond);

}  // namespace
