// The saved model's value decoding: the first byte picks the decoder, the
// rest is the stored text (JSON records and lists, "dd/MM/yyyy HH:mm:ss"
// dates) or, for the 64-bit pair, the two stored 32-bit halves. A value
// that decodes must encode to a text that decodes to the same text again.
#include <cstdlib>
#include <cstring>
#include <functional>

#include "FuzzSupport.h"
#include "engine/storage/Prefs.h"
#include "game/data/Database.h"
#include "game/data/DroneRewardData.h"
#include "game/data/ElementTeamData.h"
#include "game/data/EventStreamData.h"
#include "game/data/FormationUnit.h"
#include "game/data/IAPData.h"
#include "game/data/LocalSettingData.h"
#include "game/data/MailData.h"
#include "game/data/MissionActive.h"
#include "game/data/NoviceUnit.h"
#include "game/data/OtherData.h"
#include "game/data/PrefsExtensions.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/PushNotiData.h"
#include "game/data/Reward.h"
#include "game/data/SaleLegendData.h"
#include "game/data/TutorialData.h"

namespace {

const std::string kKey = "Fuzz_Value";

// Puts the text behind the layer's memory cache, as a fresh launch reads it.
void Store(std::string_view text) {
    engine::Prefs::Protected().SetString(kKey, text);
    ProtectedPrefs::DeleteAll();
}

template <typename T>
void Record(std::string_view text) {
    Store(text);
    T value{};
    if (!Database::TryGetCustomData(kKey, T{}, value)) return;
    const std::string once = Database::ToJsonText(nlohmann::json(value));
    Store(once);
    T again{};
    if (!Database::TryGetCustomData(kKey, T{}, again)) std::abort();
    if (Database::ToJsonText(nlohmann::json(again)) != once) std::abort();
}

void Date(std::string_view text) {
    Store(text);
    engine::DateTime value;
    if (!Database::TryGetDateTime(kKey, engine::DateTime(), value)) return;
    // Whole seconds only: what was read writes back as the same text.
    const std::string once = value.ToString();
    Store(once);
    engine::DateTime again;
    if (!Database::TryGetDateTime(kKey, engine::DateTime(), again) || again.ToString() != once) std::abort();
}

void LongPair(std::string_view bytes) {
    std::int32_t halves[2] = {0, 0};
    std::memcpy(halves, bytes.data(), std::min(bytes.size(), sizeof(halves)));
    engine::Prefs::Protected().SetInt(kKey + "_lowBits", halves[0]);
    engine::Prefs::Protected().SetInt(kKey + "_highBits", halves[1]);
    ProtectedPrefs::DeleteAll();
    const std::int64_t value = PrefsExtensions::GetLong(kKey, 0);
    std::int32_t low = 0, high = 0;
    PrefsExtensions::SplitLong(value, low, high);
    if (low != halves[0] || high != halves[1]) std::abort();
}

void Lists(std::string_view text) {
    Store(text);
    const int length = text.empty() ? 0 : static_cast<unsigned char>(text.front()) % 16;
    try {
        (void)Database::GetListString(kKey);
        (void)Database::GetListInt(kKey, {});
        (void)Database::GetArrayBool(kKey, length);
        (void)Database::GetArrayInt(kKey, length);
        (void)Database::GetVector3(kKey, {});
    } catch (const SavedDataError&) {
        // The refusal the parts turn into a damaged value.
    }
}

const std::function<void(std::string_view)> kDecoders[] = {
    Date,
    LongPair,
    Lists,
    Record<std::vector<int>>,
    Record<std::vector<std::string>>,
    Record<std::vector<bool>>,
    Record<std::vector<std::int64_t>>,
    Record<std::vector<HERO>>,
    Record<std::vector<SHOP_PACK>>,
    Record<std::vector<CLAIM_STATE>>,
    Record<std::vector<std::array<int, 2>>>,
    Record<std::vector<FormationUnit>>,
    Record<std::vector<SaleLegendData>>,
    Record<std::vector<Reward>>,
    Record<std::vector<NoviceUnit>>,
    Record<std::vector<MissionActive>>,
    Record<std::vector<MailData>>,
    Record<std::vector<DroneRewardData>>,
    Record<std::map<ZONE, std::vector<FormationUnit>>>,
    Record<std::map<ZONE, int>>,
    Record<std::map<SHOP_PACK, engine::DateTime>>,
    Record<std::map<SETTING, float>>,
    Record<std::map<::Tutorial, int>>,
    Record<std::map<PushNotificationType, std::vector<PushNotification>>>,
    Record<std::map<std::string, EventStreamData>>,
    Record<engine::Vector3>,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PickByFirstByte(kDecoders, data, size);
    return 0;
}
