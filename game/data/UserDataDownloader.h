#pragma once

#include <string>

#include "game/data/ServerData.h"
#include "game/data/ServerDataResult.h"

class KorvaSession;
class UserDataServices;

// Applies a download of the player's data from the backend (a login, an
// account link or a server push): the change queues are emptied first and
// put back when the data does not land, so unsent local changes are not
// lost; uploads reopen once it has landed.
class UserDataDownloader {
  public:
    explicit UserDataDownloader(UserDataServices& services) : s_(services) {}

    ServerDataResult HandlePrivateData(const KorvaSession& session, const ServerData& data,
                                       const std::string& localtion);
    ServerDataResult HandleDataChanged(const KorvaSession& session, const std::string& msg,
                                       const ServerData& data, const std::string& localtion);
    ServerDataResult ReplaceWithServerData(const KorvaSession& session, const std::string& clearLocation,
                                           const ServerData& data, const std::string& localtion, bool pushed);
    ServerDataResult ProcessDataD(const KorvaSession& session, const ServerData& data);
    ServerDataResult ApplyDownload(const KorvaSession& session, const ServerData& data,
                                   const std::string& localtion);

  private:
    UserDataServices& s_;
};
