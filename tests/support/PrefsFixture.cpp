/*
 * Makes a store file in a temporary folder the current store and restores the earlier one
 * afterwards. Only the constructor saves that earlier store, so closing and reopening do not lose
 * it.
 */
#include "support/PrefsFixture.h"

#include <stdexcept>
#include <string>

namespace testing_support {

PrefsFixture::PrefsFixture() : file_(dir_ / "prefs.db") {
    std::string error;
    store_ = engine::PrefsStore::Open(file_, &error);
    if (!store_) throw std::runtime_error(error);
    previous_ = engine::PrefsStore::SetCurrent(store_);
}

PrefsFixture::~PrefsFixture() {
    engine::PrefsStore::SetCurrent(std::move(previous_));
    store_.reset();
}

void PrefsFixture::Close() {
    // The memory store takes over first, so there is a current store throughout.
    engine::PrefsStore::SetCurrent(engine::PrefsStore::OpenInMemory());
    store_.reset();
}

void PrefsFixture::Reopen() {
    Close();
    std::string error;
    store_ = engine::PrefsStore::Open(file_, &error);
    if (!store_) throw std::runtime_error(error);
    engine::PrefsStore::SetCurrent(store_);
}

}  // namespace testing_support
