#pragma once

#include "game/online/KorvaMessages.h"

// Field lists by hand: clang-format lays macro lists out differently on each pass.
// clang-format off
// The public player profile from the backend's login answer (the run's
// public profile, Context::CurrentUserPlayfabProfile).
#define KORVA_PROFILE_MODEL(F)                                                                              \
    F(KorvaText, CountryCode, {})                                                                           \
    F(KorvaText, KorvaId, {}) F(KorvaText, FacebookId, {}) F(KorvaText, GoogleId, {})                       \
        F(KorvaText, GameCenterId, {}) F(int, DataVersion, 0) F(KorvaText, DisplayName, {})                 \
            F(KorvaText, AvatarUrl, {}) F(float, LTVInApp, 0.0f) F(bool, NewlyCreated, false)               \
                F(bool, UploadAll, false) F(::UserRole, UserRole, ::UserRole::Player) F(KorvaAny, Data, {}) \
                    F(KorvaTextList, AllKey, {}) F(KorvaTextList, ProtectedKey, {})                         \
                        F(KorvaAny, Settings, {})
struct ProfileModel {
    KORVA_FIELDS(KORVA_PROFILE_MODEL)
};
// clang-format on
