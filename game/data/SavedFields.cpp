/*
 * Builds the stored keys for a walk over a part's fields in one reused buffer laid out as prefix,
 * scope and name. Two offsets mark where the prefix and the scope end, and moving between names or
 * records only cuts back to an offset and appends.
 */
#include "game/data/SavedFields.h"

#include "engine/platform/Log.h"

// Borrows the owner's buffers, so two such walks over one part must not overlap.
SavedFields::SavedFields(BaseUserData& owner, Mode mode, bool push)
    : owner_(owner), mode_(mode), push_(push), key_(&owner.keyBuffer_), entryName_(&owner.entryNameBuffer_) {
    key_->assign(owner_.prefix_);
    prefixEnd_ = scopeEnd_ = key_->size();
}

SavedFields::SavedFields(BaseUserData& owner, Mode mode, bool push, std::string_view scope)
    : owner_(owner), mode_(mode), push_(push), key_(&ownKey_), entryName_(&ownEntryName_) {
    key_->assign(owner_.prefix_);
    prefixEnd_ = key_->size();
    key_->append(scope);
    scopeEnd_ = key_->size();
}

const std::string& SavedFields::ScopedKey(std::string_view name) {
    // Cuts off the previous name, which is why an earlier returned key does not outlive this call.
    // At the top the name follows the prefix directly; in scope GOLD, Quantity gives GOLD_Quantity
    // after the prefix.
    key_->resize(scopeEnd_);
    if (scopeEnd_ > prefixEnd_ && !name.empty()) key_->push_back('_');
    key_->append(name);
    return *key_;
}

std::string_view SavedFields::Scope() const {
    return std::string_view(*key_).substr(prefixEnd_, scopeEnd_ - prefixEnd_);
}

// Builds a separate string and leaves the shared buffer alone, so a key held from ScopedKey stays
// valid.
std::string SavedFields::KeyOf(std::string_view name) const {
    return owner_.GetDataKey(Join(Scope(), name));
}

std::string SavedFields::Join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out;
    out.reserve(a.size() + 1 + b.size());
    out.append(a).append(1, '_').append(b);
    return out;
}

void SavedFields::Damaged(const std::string& key, const std::string& reason) const {
    engine::LogWarning("[" + std::string(owner_.TypeName()) + "] saved value " + key + " cannot be read (" +
                       reason + "); the default is used and the stored text is kept");
}

// Visit calls this only after a real write, so unchanged fields do not raise the owner's count.
void SavedFields::Written(SavedShadow& shadow) {
    shadow.writtenIn = owner_.transaction_;
    ++owner_.writtenCount_;
}
