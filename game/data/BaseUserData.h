#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "game/config/enums/DATA_KEY.h"

class SavedFields;

// The stored form of one saved field, as its shadow keeps it: integers,
// booleans and 64-bit values as int64, floats as float, texts, dates and
// JSON as the stored text.
using StoredForm = std::variant<std::int64_t, float, std::string>;

// The shadow of one saved field (see SavedFields): a copy of the value last
// loaded or saved, compared as it is, so an unchanged field is neither
// encoded nor written; a type without == keeps its stored form instead.
struct SavedShadow {
    virtual ~SavedShadow() = default;
    // The part's transaction that last wrote the field (0: none since loaded).
    std::uint64_t writtenIn = 0;
    virtual std::unique_ptr<SavedShadow> Clone() const = 0;
};

// The base of every saved-data part. A part declares its saved fields once,
// in Fields (see SavedFields); Load and Save walk that declaration:
//
//   void CampaignData::Fields(SavedFields& f) {
//       f.Field("CountClaimRewardZone", CountClaimRewardZone, 0);
//       f.Field("TimeEndRanking", TimeEndRanking, [] { return Now().AddMonths(-1); });
//   }
//
// The shadow rule: every field keeps the stored form it had when last loaded
// or saved; Save writes only the fields whose stored form differs, so a part
// loaded and saved unchanged writes nothing. A part made anew and saved
// before any Load has no shadows: its first Save writes every field.
// A Save inside an open store transaction (engine::PrefsTransaction, for
// example UserProfile::SaveAll or a purchase) commits with it; when that
// transaction fails, the fields it wrote lose their shadows and are written
// again by the next Save.
class BaseUserData : private engine::PrefsCommitHook {
  public:
    // The part's tag; it takes no part in key names.
    DATA_KEY DataKey = DATA_KEY::NONE;

    virtual ~BaseUserData();

    // Writes the fields that differ from their shadows, passing pushToServer
    // on, in one store transaction (the caller's, when one is open); then
    // shadows what was written.
    virtual void Save(bool pushToServer);
    // Reads every field with its default and shadows it. A stored value that
    // cannot be decoded gives the default and a warning naming the key; the
    // stored text stays until the field is next written.
    virtual void Load();

    // The part's type name, "_" and keyname (ResourceData_GOLD_Quantity).
    std::string GetDataKey(std::string_view keyname) const;
    // The part's type name (HeroesData).
    std::string_view TypeName() const;

  protected:
    BaseUserData(DATA_KEY dataKey, std::string_view typeName);
    // A copy has copies of the shadows, and no part in an open transaction.
    BaseUserData(const BaseUserData& other);
    BaseUserData& operator=(const BaseUserData& other);

    // The saved fields, in load and save order. None in the base.
    virtual void Fields(SavedFields& fields);
    // Forgets the shadow of one field (its name as Fields gives it, for
    // example "EndTime"), so that the next Save writes it.
    void ForgetShadow(std::string_view name);

  private:
    friend class SavedFields;

    void AfterCommit(engine::PrefsStore& store) override;
    void AfterRollback(engine::PrefsStore& store) override;

    std::string prefix_;  // "<type name>_"
    std::unordered_map<std::string, std::unique_ptr<SavedShadow>> shadows_;
    // The part's open transaction (counted up as each begins) and how many
    // fields it wrote; their shadows carry its number.
    std::uint64_t transaction_ = 0;
    std::size_t writtenCount_ = 0;
    std::string keyBuffer_, entryNameBuffer_;  // where SavedFields builds keys
    StoredForm formBuffer_;                    // and encodes the fields it writes
};
