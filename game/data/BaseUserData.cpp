/*
 * Loads and saves a part by walking its single field declaration, Fields, with a SavedFields in
 * Load or Save mode. The shadows record what the store holds, and a save marks those it writes
 * with the number in transaction_. A part that wrote something joins the store's transaction,
 * which then calls AfterCommit or AfterRollback to settle the count and the shadows.
 */
#include "game/data/BaseUserData.h"

#include "engine/platform/Log.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/data/SavedFields.h"

BaseUserData::BaseUserData(DATA_KEY dataKey, std::string_view typeName)
    : DataKey(dataKey), prefix_(std::string(typeName) + "_") {}

BaseUserData::~BaseUserData() = default;

BaseUserData::BaseUserData(const BaseUserData& other)
    : engine::PrefsCommitHook(), DataKey(other.DataKey), prefix_(other.prefix_) {
    for (const auto& [key, shadow] : other.shadows_) shadows_.emplace(key, shadow->Clone());
}

BaseUserData& BaseUserData::operator=(const BaseUserData& other) {
    // Without this test, assigning a part to itself would clear the shadows before the loop could
    // copy them.
    if (this == &other) return *this;
    DataKey = other.DataKey;
    prefix_ = other.prefix_;
    shadows_.clear();
    for (const auto& [key, shadow] : other.shadows_) shadows_.emplace(key, shadow->Clone());
    return *this;
}

std::string BaseUserData::GetDataKey(std::string_view keyname) const {
    std::string key;
    key.reserve(prefix_.size() + keyname.size());
    key.append(prefix_).append(keyname);
    return key;
}

std::string_view BaseUserData::TypeName() const {
    // prefix_ ends in "_", so "BuffData_" gives "BuffData". The view points into prefix_ and must
    // not outlive the part.
    return std::string_view(prefix_).substr(0, prefix_.size() - 1);
}

void BaseUserData::Fields(SavedFields&) {}

void BaseUserData::Load() {
    SavedFields fields(*this, SavedFields::Mode::Load, false);
    Fields(fields);
}

void BaseUserData::Save(bool pushToServer) {
    // One transaction for the part (or the caller's, for a save that spans
    // parts): never left half written, its many small writes one commit.
    engine::PrefsStore& store = engine::PrefsStore::Current();
    // A second Save inside a transaction already joined keeps the number and the count, so a
    // rollback covers the fields of both.
    if (!Joined()) {
        writtenCount_ = 0;
        ++transaction_;
    }
    engine::PrefsTransaction tx(store);
    SavedFields fields(*this, SavedFields::Mode::Save, pushToServer);
    Fields(fields);
    // Joined before the commit, so that its outcome reaches this part.
    if (writtenCount_ > 0) store.Join(*this);
    tx.Commit();
}

void BaseUserData::AfterCommit(engine::PrefsStore&) {
    writtenCount_ = 0;
}

// Only shadows with the current number are dropped; those of earlier commits still match the
// store. The fields themselves keep their new values.
void BaseUserData::AfterRollback(engine::PrefsStore&) {
    // Nothing reached the store: without their shadows the fields are
    // written again at the next save.
    if (writtenCount_ > 0)
        std::erase_if(shadows_, [&](const auto& entry) { return entry.second->writtenIn == transaction_; });
    engine::LogError("[" + std::string(TypeName()) + "] saving failed; " + std::to_string(writtenCount_) +
                     " values are kept for the next save");
    writtenCount_ = 0;
}

// Takes the name without prefix; a field that has no shadow is left as it is.
void BaseUserData::ForgetShadow(std::string_view name) {
    shadows_.erase(GetDataKey(name));
}
