/*
 * Converts mails to and from JSON. There are two writers, to_json for a JSON value and
 * AppendSavedJson for direct text, and from_json reads what either gives. A new member of MailData
 * therefore has to be added in all three places, or it is lost on saving or the two writers
 * disagree.
 */
#include "game/data/MailData.h"

#include <utility>

#include "game/data/JsonConverters.h"
#include "game/data/JsonText.h"

// Inside the brackets each name is the parameter, which hides the member of the same name; strings
// and lists come by value and are moved on.
MailData::MailData(std::string id, std::vector<std::string> RewardCodeName,
                   std::vector<std::int64_t> RewardQuality, std::string title, std::string content,
                   engine::DateTime timeEnd, int status, bool isOffline)
    : id(std::move(id)),
      RewardCodeName(std::move(RewardCodeName)),
      RewardQuality(std::move(RewardQuality)),
      title(std::move(title)),
      content(std::move(content)),
      timeEnd(timeEnd),
      status(status),
      isOffline(isOffline) {}

void to_json(nlohmann::json& j, const MailData& mail) {
    j = {{"id", mail.id},
         {"RewardCodeName", mail.RewardCodeName},
         {"RewardQuality", mail.RewardQuality},
         {"title", mail.title},
         {"content", mail.content},
         {"timeEnd", mail.timeEnd},
         {"status", mail.status},
         {"isOffline", mail.isOffline}};
}

// Appends without clearing `out`; an empty list gives "[]".
void AppendSavedJson(std::string& out, const std::vector<MailData>& mails) {
    // Members in name order, as the JSON writer sorts them.
    out += '[';
    for (std::size_t i = 0; i < mails.size(); ++i) {
        const MailData& mail = mails[i];
        if (i) out += ',';
        // Name order means byte order, where capitals come before small letters, so both Reward
        // members precede content. A new member must go in its sorted place.
        out += "{\"RewardCodeName\":";
        JsonText::AppendStrings(out, mail.RewardCodeName);
        out += ",\"RewardQuality\":";
        JsonText::AppendInts(out, mail.RewardQuality);
        out += ",\"content\":";
        JsonText::AppendString(out, mail.content);
        out += ",\"id\":";
        JsonText::AppendString(out, mail.id);
        out += ",\"isOffline\":";
        JsonText::AppendBool(out, mail.isOffline);
        out += ",\"status\":";
        JsonText::AppendInt(out, mail.status);
        out += ",\"timeEnd\":";
        // Has to give the same text as the date converter that to_json relies on.
        JsonText::AppendString(out, mail.timeEnd.ToIsoString(false));
        out += ",\"title\":";
        JsonText::AppendString(out, mail.title);
        out += '}';
    }
    out += ']';
}

namespace {

// A member that is absent or null reads as the default, as the server's
// mails may leave members out.
template <typename T>
void Member(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    // A value of the wrong kind makes get throw, which ends the whole read.
    if (it != j.end() && !it->is_null()) out = it->get<T>();
}

}  // namespace

void from_json(const nlohmann::json& j, MailData& mail) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a mail must be an object", &j);
    // Starting from a fresh mail means absent members take the class defaults, not old values of
    // `mail`: {"id":"a"} gives status 0 and no gifts. A throw leaves `mail` unchanged.
    MailData read;
    Member(j, "id", read.id);
    Member(j, "RewardCodeName", read.RewardCodeName);
    Member(j, "RewardQuality", read.RewardQuality);
    Member(j, "title", read.title);
    Member(j, "content", read.content);
    Member(j, "timeEnd", read.timeEnd);
    Member(j, "status", read.status);
    Member(j, "isOffline", read.isOffline);
    mail = std::move(read);
}
