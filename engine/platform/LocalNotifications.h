#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"

namespace engine {

// The device's notification centre as a local stand-in: channels and the
// scheduled notifications, kept in <data dir>/notifications.json so that a
// restart finds what an earlier run scheduled or cancelled. Main thread only.
class LocalNotifications {
  public:
    struct Channel {
        std::string Id;
        std::string Name;
        std::string Description;
        int Importance = 0;
    };
    struct Notification {
        int Id = 0;
        std::string ChannelId;
        std::string Title;
        std::string Text;
        DateTime FireTime;
        std::string SmallIcon;
        std::string LargeIcon;
    };

    // Where the list lives (read at once); empty keeps it in memory only.
    static void SetDataDir(const std::filesystem::path& dir);
    static void RegisterChannel(const Channel& channel);
    static const std::vector<Channel>& Channels();
    // Schedules on a registered channel (an unknown one is refused with a
    // warning: -1); the id to cancel it with.
    static int Schedule(const Notification& notification, const std::string& channelId);
    // False when no notification has the id.
    static bool Cancel(int id);
    static void CancelAll();
    static const std::vector<Notification>& Scheduled();
    // Forgets the list in memory and the folder (tests); the file stays.
    static void Reset();
};

}  // namespace engine
