/*
 * Turns the backend's loosely typed JSON for mail, rankings, leaderboards and gift codes into
 * typed results, with JSON parsing set not to throw. A reply is first brought to a JSON value,
 * then its members are read through small helpers that replace a missing or wrong-typed member
 * with a default or nothing. How much one bad entry costs differs: a mail list loses that mail, a
 * gift code loses all its rewards.
 */
#include "game/online/SocialReplies.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "game/config/enums/REWARD.h"
#include "game/core/RemoteText.h"

using nlohmann::json;

namespace {

void Warn(const std::string& what) {
    engine::LogLimited(engine::LogLevel::Warning, "social-reply", "Backend: " + what);
}

// Absent, null and wrong-typed members all read as empty text; only the last is logged.
std::string Text(const json& j, const char* key, int max) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string()) {
        Warn(std::string("\"") + key + "\" is not a text");
        return {};
    }
    return RemoteText::Plain(it->get<std::string>(), max);
}

// An integer member; fallback (logged when present but not an integer).
int Int(const json& j, const char* key, int fallback = 0) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    // Checked at 64 bits before narrowing: 3000000000 does not fit an int, so it is logged and
    // gives the fallback.
    if (it->is_number_integer() && it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
        it->get<std::int64_t>() <= std::numeric_limits<int>::max())
        return it->get<int>();
    Warn(std::string("\"") + key + "\" is not a whole number");
    return fallback;
}

// A whole number written as text (or sent as a number).
std::optional<std::int64_t> WholeNumber(const json& v) {
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (!v.is_string()) return std::nullopt;
    const std::string s = v.get<std::string>();
    std::int64_t out = 0;
    // The whole text must be the number: "42" gives 42, while "42x", " 42" and a number too large
    // for 64 bits give nullopt.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return out;
}

std::optional<float> Decimal(const std::string& s) {
    float out = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also accepts "inf" and "nan", which isfinite turns away; "0.5" passes, "0,5"
    // stops at the comma and fails.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(out))
        return std::nullopt;
    return out;
}

// The result points into j, so j must outlive it; callers here hold the parsed body in a local
// while they use the list.
const json* List(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    if (!it->is_array()) {
        Warn(std::string("\"") + key + "\" is not a list");
        return nullptr;
    }
    return &*it;
}

}  // namespace

// A reply may be JSON itself or text holding JSON. Text that does not parse gives a discarded
// value, not an exception, and that fails the callers' is_object checks.
json SocialReplies::Body(const json& body) {
    if (body.is_string()) return json::parse(body.get<std::string>(), nullptr, false);
    return body;
}

// nullopt means the reply itself was unreadable; an empty "MailList" gives an empty vector.
std::optional<std::vector<MailData>> SocialReplies::MailList(const json& raw) {
    const json body = Body(raw);
    const json* list = body.is_object() ? List(body, "MailList") : nullptr;
    if (!list) {
        Warn("a mail reply without \"MailList\"");
        return std::nullopt;
    }
    std::vector<MailData> out;
    for (const json& e : *list) {
        if (out.size() == kListMax) {
            Warn("more mail than the mailbox shows; the rest is left out");
            break;
        }
        if (!e.is_object()) {
            Warn("a mail that is not an object was left out");
            continue;
        }
        MailData m;
        m.isOffline = false;
        m.id = Text(e, "_id", 64);
        const auto expired = e.find("Expired");
        // Unix milliseconds as a number or as digits: 86400000 and "86400000" are both one day
        // after the epoch.
        const std::optional<std::int64_t> ms = expired == e.end() ? std::nullopt : WholeNumber(*expired);
        // Years 1 to 9999 only.
        if (m.id.empty() || !ms || *ms < -62135596800000LL || *ms > 253402300799000LL) {
            Warn("a mail without an id or a readable \"Expired\" was left out");
            continue;
        }
        m.timeEnd = engine::DateTime::FromUnixMilliseconds(*ms);
        m.title = Text(e, "Title", kTitleMax);
        m.content = Text(e, "Content", kContentMax);
        m.status = std::clamp(Int(e, "Status"), 0, 2);
        bool good = true;
        if (const json* gifts = List(e, "Gifts"))
            for (const json& g : *gifts) {
                // For a gift that is not an object both iterators are g.end(), so the test below
                // rejects it before anything is dereferenced. A 21st gift fails the whole mail
                // too; the list is not cut short.
                const auto value = g.is_object() ? g.find("value") : g.end();
                const auto title = g.is_object() ? g.find("title") : g.end();
                if (value == g.end() || !value->is_number_integer() || title == g.end() ||
                    !title->is_string() || m.RewardCodeName.size() == 20) {
                    good = false;
                    break;
                }
                // Pushed in pairs, so one index in both lists means the same gift.
                m.RewardCodeName.push_back(RemoteText::Plain(title->get<std::string>(), 40));
                m.RewardQuality.push_back(value->get<std::int64_t>());
            }
        if (!good) {
            Warn("mail " + m.id + " has a gift without a whole \"value\" or a \"title\"; left out");
            continue;
        }
        out.push_back(std::move(m));
    }
    return out;
}

// Keeps the reply's order, stops silently at kListMax and gives an empty list for anything but an
// array.
std::vector<SocialReplies::RankEntry> SocialReplies::RankList(const json& list) {
    std::vector<RankEntry> out;
    if (!list.is_array()) return out;
    for (const json& e : list) {
        if (out.size() == kListMax) break;
        if (!e.is_object()) continue;
        RankEntry r;
        r.rank = Int(e, "RankNumber");
        r.userId = Text(e, "UserId", 64);
        r.score = Int(e, "Score");
        // Without "PlayerData" the entry stays, with name and zone at their defaults.
        if (const auto pd = e.find("PlayerData"); pd != e.end() && pd->is_object()) {
            r.name = Text(*pd, "DisplayName", kNameMax);
            r.zone = Int(*pd, "Zone");
        }
        out.push_back(std::move(r));
    }
    return out;
}

std::optional<SocialReplies::RankingInfo> SocialReplies::Info(const json& raw) {
    const json body = Body(raw);
    if (!body.is_object()) {
        Warn("a ranking reply that is not an object");
        return std::nullopt;
    }
    RankingInfo info;
    const auto end = body.find("TimeEnd");
    const std::optional<engine::DateTime> t = end != body.end() && end->is_string()
                                                  ? engine::DateTime::ParseIso(end->get<std::string>())
                                                  : std::nullopt;
    const auto userNew = body.find("UserNew");
    const std::optional<std::int64_t> u = userNew == body.end() ? std::nullopt : WholeNumber(*userNew);
    if (!t || !u) {
        Warn("a ranking reply without a readable \"TimeEnd\" or \"UserNew\"");
        return std::nullopt;
    }
    info.timeEnd = *t;
    // Clamped while still 64 bits wide, so a huge number cannot wrap in the cast: 9 becomes 3, -7
    // becomes -1.
    info.userNew = static_cast<int>(std::clamp<std::int64_t>(*u, -1, 3));
    if (const json* groups = List(body, "RankingList"))
        for (const json& g : *groups)
            if (g.is_string() && info.groups.size() < 20)
                info.groups.push_back(RemoteText::Plain(g.get<std::string>(), 32));
    if (const json* results = List(body, "RankingReward"))
        for (const json& r : *results) {
            if (!r.is_object() || info.results.size() >= 20) continue;
            RankResult one;
            one.type = Text(r, "type", 32);
            const auto v = r.find("result");
            if (v != r.end() && v->is_number() && std::isfinite(v->get<double>()))
                one.result = v->get<float>();
            else if (v != r.end() && v->is_string() && Decimal(v->get<std::string>()))
                one.result = *Decimal(v->get<std::string>());
            else
                Warn("a ranking result without a number \"result\" counts as 0");
            info.results.push_back(one);
        }
    const auto cur = body.find("CurrLeaderBoard");
    // Absent, null, "", [] and {} mean no current board; other values count as running, even 0 or
    // false.
    info.running = cur != body.end() && !cur->is_null() &&
                   !(cur->is_string() && cur->get<std::string>().empty()) &&
                   !(cur->is_array() && cur->empty()) && !(cur->is_object() && cur->empty());
    info.rankType = Text(body, "RankType", 32);
    return info;
}

// Unlike MailList and Info, an unreadable reply gives a default Leaderboard, not nullopt.
SocialReplies::Leaderboard SocialReplies::Board(const json& raw) {
    const json body = Body(raw);
    Leaderboard b;
    if (!body.is_object()) {
        Warn("a leaderboard reply that is not an object");
        return b;
    }
    if (const json* top = List(body, "TopUser")) b.top = RankList(*top);
    if (const json* board = List(body, "LeaderBoard")) b.board = RankList(*board);
    if (const auto my = body.find("MyData"); my != body.end() && my->is_object()) {
        b.mine.zone = Int(*my, "Zone");
        b.mine.score = Int(*my, "Score");
        b.mine.valueText = Text(*my, "Value", 12);
        // The text is kept either way: "0.25" sets value to 0.25, "abc" is logged and leaves value
        // at its default.
        if (const std::optional<float> v = Decimal(b.mine.valueText))
            b.mine.value = *v;
        else if (!b.mine.valueText.empty())
            Warn("\"Value\" is not a decimal number; 0 is used");
    }
    return b;
}

// All or nothing: one bad entry discards the rewards gathered so far. Both failures return
// nullopt; badEntry, when given, is true for a bad entry and false for an answer without the list.
std::optional<RewardList> SocialReplies::GiftRewards(const std::string& text, bool* badEntry) {
    if (badEntry) *badEntry = false;
    const json body = json::parse(text, nullptr, false);
    const json* list = body.is_object() ? List(body, "Rewards") : nullptr;
    if (!list) {
        Warn("a gift-code answer without \"Rewards\"");
        return std::nullopt;
    }
    RewardList out;
    for (const json& e : *list) {
        std::int64_t key = -1;
        std::int64_t value = 0;
        // operator[] on a const object needs the key to exist, so contains comes first.
        bool good = e.is_object() && e.contains("key") && e.contains("value");
        if (good) {
            const std::optional<std::int64_t> k = WholeNumber(e["key"]);
            const std::optional<std::int64_t> v = WholeNumber(e["value"]);
            good = k.has_value() && v.has_value();
            key = k.value_or(-1);
            value = v.value_or(0);
        }
        if (!good || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max() || key < 0 || key > 100000) {
            Warn("a gift-code reward whose \"key\" or \"value\" is not an integer; nothing is granted");
            if (badEntry) *badEntry = true;
            return std::nullopt;
        }
        bool known = false;
        const REWARD r = EnumFromInt<REWARD>(key, &known);
        // A key the enum lacks is kept under its digits, such as "4321", not dropped.
        out.Add(known ? EnumToString(r) : std::to_string(key), value);
    }
    return out;
}
