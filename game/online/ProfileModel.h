#pragma once

#include <string>

// The public player profile from the backend's login answer. The remaining
// fields (role, data maps, key lists, settings) come with the backend client.
struct ProfileModel {
    std::string CountryCode;
    std::string KorvaId;
    std::string FacebookId;
    std::string GoogleId;
    std::string GameCenterId;
    int DataVersion = 0;
    std::string DisplayName;
    std::string AvatarUrl;
    float LTVInApp = 0.0f;
    bool NewlyCreated = false;
    bool UploadAll = false;
};
