/*
 * Keeps one user id for the run; UserId() returns a reference, so later changes show through it.
 */
#include "engine/platform/CrashReports.h"

namespace engine {

namespace {

std::string& Id() {
    static std::string id;
    return id;
}

}  // namespace

void CrashReports::SetUserId(const std::string& id) {
    Id() = id;
}

const std::string& CrashReports::UserId() {
    return Id();
}

void CrashReports::Reset() {
    Id().clear();
}

}  // namespace engine
