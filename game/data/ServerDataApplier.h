#pragma once

#include "game/data/ServerData.h"
#include "game/data/ServerDataResult.h"

class KorvaSession;

// Overwrites the local store with the backend's data, in one store
// transaction: the listed protected and plain keys are deleted, every value
// of Data is written to the namespace its key belongs to (bypassing the
// caches and the change queues), and "DATA_CHANGE_COUNT" takes the server's
// version. An entry with an unknown type tag or a value that cannot be
// stored is skipped with a warning and counted; a failing store write undoes
// everything.
class ServerDataApplier {
  public:
    ServerDataApplier() = delete;
    static ServerDataResult Apply(const KorvaSession& session, const ServerData& data);
};
