/*
 * Holds channels and scheduled notifications in one function-local static and mirrors them to a
 * JSON file. SetDataDir loads that file, replacing what is in memory; after that each change
 * rewrites it whole through Save. A channel has to be registered before Schedule accepts it.
 * Nothing here fires a notification or drops one whose time has passed: entries leave through
 * Cancel, CancelAll, a load or Reset.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct NotificationState {
    std::filesystem::path dir;
    std::vector<LocalNotifications::Channel> channels;
    std::vector<LocalNotifications::Notification> scheduled;
    // The highest id given out so far. It is saved with the lists, so a cancelled notification's
    // id is not handed out again after a restart.
    int lastId = 0;
};

NotificationState& State() {
    static NotificationState s;
    return s;
}

std::filesystem::path File() {
    return State().dir / "notifications.json";
}

void Save() {
    NotificationState& s = State();
    if (s.dir.empty()) return;
    nlohmann::json j;
    j["lastId"] = s.lastId;
    j["channels"] = nlohmann::json::array();
    for (const auto& c : s.channels)
        j["channels"].push_back(
            {{"id", c.Id}, {"name", c.Name}, {"description", c.Description}, {"importance", c.Importance}});
    j["scheduled"] = nlohmann::json::array();
    for (const auto& n : s.scheduled)
        j["scheduled"].push_back({{"id", n.Id},
                                  {"channel", n.ChannelId},
                                  {"title", n.Title},
                                  {"text", n.Text},
                                  {"fireTime", n.FireTime.ToIsoString()},
                                  {"smallIcon", n.SmallIcon},
                                  {"largeIcon", n.LargeIcon}});
    // Written beside the real file and renamed over it, so a write error seen below leaves the
    // earlier list in place.
    const std::filesystem::path tmp = File().string() + ".tmp";
    {
        // The inner block destroys the stream, which flushes and closes it before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << j.dump(1);
        if (!out) {
            LogWarning("notifications: cannot write " + tmp.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, File(), ec);
    if (ec) LogWarning("notifications: cannot replace " + File().string() + ": " + ec.message());
}

void Load() {
    NotificationState& s = State();
    s.channels.clear();
    s.scheduled.clear();
    s.lastId = 0;
    std::ifstream in(File(), std::ios::binary);
    // No file means a first run: the lists stay empty, without a warning.
    if (!in) return;
    // With exceptions off, unreadable text gives a discarded value, which is not an object, so it
    // reaches the same handler as a wrongly typed field.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    try {
        if (!j.is_object()) throw std::runtime_error("not an object");
        s.lastId = j.value("lastId", 0);
        for (const auto& c : j.value("channels", nlohmann::json::array()))
            s.channels.push_back({c.at("id").get<std::string>(), c.value("name", ""),
                                  c.value("description", ""), c.value("importance", 0)});
        // An entry needs "id" and "fireTime"; other keys fall back to empty text. One bad entry
        // gives up both lists, not just itself.
        for (const auto& n : j.value("scheduled", nlohmann::json::array())) {
            auto fire = DateTime::ParseIso(n.at("fireTime").get<std::string>());
            if (!fire) throw std::runtime_error("a fire time does not read");
            LocalNotifications::Notification read;
            read.Id = n.at("id").get<int>();
            read.ChannelId = n.value("channel", "");
            read.Title = n.value("title", "");
            read.Text = n.value("text", "");
            read.FireTime = *fire;
            read.SmallIcon = n.value("smallIcon", "");
            read.LargeIcon = n.value("largeIcon", "");
            // Guards against a stored counter behind the entries: with lastId 3 and an entry 7 it
            // becomes 7, and the next Schedule returns 8.
            s.lastId = std::max(s.lastId, read.Id);
            s.scheduled.push_back(std::move(read));
        }
    } catch (const std::exception& e) {
        LogWarning(std::string("notifications: ") + File().string() + " is damaged (" + e.what() +
                   "); starting with none");
        // Drops what was read before the error too, so no half list remains. lastId keeps the
        // value it had reached.
        s.channels.clear();
        s.scheduled.clear();
    }
}

}  // namespace

// Loading clears memory first, even when the folder has no file, so channels registered earlier
// are lost: set the folder before registering. An empty path keeps the lists but stops saving
// them.
void LocalNotifications::SetDataDir(const std::filesystem::path& dir) {
    State().dir = dir;
    if (!dir.empty()) Load();
}

void LocalNotifications::RegisterChannel(const Channel& channel) {
    auto& channels = State().channels;
    auto it =
        std::find_if(channels.begin(), channels.end(), [&](const Channel& c) { return c.Id == channel.Id; });
    // Registering a known id again replaces the channel where it stands, so ids stay unique and
    // the order holds.
    if (it != channels.end()) {
        *it = channel;
    } else {
        channels.push_back(channel);
    }
    Save();
}

const std::vector<LocalNotifications::Channel>& LocalNotifications::Channels() {
    return State().channels;
}

int LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    NotificationState& s = State();
    if (std::none_of(s.channels.begin(), s.channels.end(),
                     [&](const Channel& c) { return c.Id == channelId; })) {
        LogWarning("notifications: channel \"" + channelId + "\" is not registered; nothing scheduled");
        return -1;
    }
    Notification n = notification;
    // Any Id and ChannelId the caller filled in are overwritten; the first id ever given is 1,
    // which keeps -1 free for refusal.
    n.Id = ++s.lastId;
    n.ChannelId = channelId;
    s.scheduled.push_back(std::move(n));
    Save();
    return s.lastId;
}

bool LocalNotifications::Cancel(int id) {
    auto& list = State().scheduled;
    const auto removed = std::erase_if(list, [id](const Notification& n) { return n.Id == id; });
    // The file is rewritten only if something was removed.
    if (removed) Save();
    return removed > 0;
}

void LocalNotifications::CancelAll() {
    // Channels and lastId survive, so scheduling can go on at once with fresh ids.
    State().scheduled.clear();
    Save();
}

// This is the live list: Schedule, Cancel or a load may invalidate iterators into it, so copy the
// list before changing it in a loop.
const std::vector<LocalNotifications::Notification>& LocalNotifications::Scheduled() {
    return State().scheduled;
}

void LocalNotifications::Reset() {
    State() = NotificationState{};
}

}  // namespace engine
