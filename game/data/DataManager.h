#pragma once

#include <string>

// The social identity of the current run, set by the backend client on login
// and on account linking; empty until then.
class DataManager {
  public:
    DataManager() = delete;

    static std::string FacebookID;
    static std::string FbName;  // display name
    static std::string AvatarLink;
};
