// What the backend sends, as the client reads it: the first byte picks the
// reader, the rest is the JSON text of the server's frame (or of a reply
// body). The pushes and the login reply go through the backend client and
// the saved-data services on a memory store (so the server-data applier
// runs on them); the message catalogue's reply bodies must write back to
// JSON that reads to the same JSON again.
#include <cstdlib>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/time/Application.h"
#include "engine/ui/Utf8.h"
#include "game/data/UserDataServices.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "game/online/KorvaTransport.h"
#include "game/online/MessageResponse.h"
#include "game/online/ProfileModel.h"
#include "game/online/SocialReplies.h"

namespace {

using nlohmann::json;

// The connection: keeps the last acknowledgement the client waits for.
class Transport : public KorvaTransport {
  public:
    void Emit(const std::string&, const json&, Ack ack) override { last = std::move(ack); }
    void SetEventHandler(EventHandler h) override { handler = std::move(h); }
    Ack last;
    EventHandler handler;
};

struct World {
    engine::Application app;
    std::shared_ptr<Transport> transport = std::make_shared<Transport>();
};
World* world = nullptr;

// The frame as the socket hands it on: JSON when it reads, else the text.
json Frame(std::string_view text) {
    json j = json::parse(text, nullptr, false);
    return j.is_discarded() ? json(std::string(text)) : j;
}

// A fresh connection of a logged-in client for each input: nothing pending
// from the one before.
KorvaIO& Connected(bool loggedIn) {
    KorvaIO& io = KorvaIO::Instance();
    io.Reset();
    io.UseTransport(world->transport);
    UserDataServices::Instance().Init();
    if (loggedIn) io.SetLoginState(KorvaIO::ELoginState::LOGINED);
    return io;
}

void Settle() {
    world->app.Step(1.0f / 60.0f);
}

void Push(std::string_view text) {
    Connected(true);
    world->transport->handler("msgAsync", Frame(text));
    Settle();
}

// A body under one of the names the client acts on.
template <const char* Name>
void NamedPush(std::string_view text) {
    Connected(true);
    world->transport->handler("msgAsync", {{"Name", Name}, {"Status", 1}, {"Body", Frame(text)}});
    Settle();
}
constexpr char kDataChanged[] = "DATA_CHANGED_RESPONSE";
constexpr char kRemoteConfig[] = "REMOTECONFIG_RESPONSE";

// The acknowledgement of the login the client sends on connecting.
void LoginReply(std::string_view text) {
    Connected(false);
    world->transport->last = nullptr;
    world->transport->handler("connect", nullptr);
    if (auto ack = std::move(world->transport->last)) ack(Frame(text));
    Settle();
}

template <class T>
void Body(std::string_view text) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return;
    auto value = KorvaFromJson<T>(j);
    if (!value) return;
    const json once = KorvaToJson(*value);
    auto again = KorvaFromJson<T>(once);
    if (!again || KorvaToJson(*again) != once) std::abort();
}

void Response(std::string_view text) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return;
    auto r = MessageResponse::FromJson(j);
    if (r.has_value() != j.is_object()) std::abort();
}

// The mail, ranking and gift-code readers: any input reads to bounded plain texts.
void Social(std::string_view text) {
    const json j = Frame(text);
    if (auto mails = SocialReplies::MailList(j))
        for (const MailData& m : *mails)
            if (engine::ui::utf8::Count(m.title) > SocialReplies::kTitleMax ||
                engine::ui::utf8::Count(m.content) > SocialReplies::kContentMax || m.status < 0 ||
                m.status > 2)
                std::abort();
    SocialReplies::Info(j);
    for (const auto& e : SocialReplies::Board(j).board)
        if (engine::ui::utf8::Count(e.name) > SocialReplies::kNameMax) std::abort();
    SocialReplies::GiftRewards(std::string(text));
}

const std::function<void(std::string_view)> kReaders[] = {
    Push,
    NamedPush<kDataChanged>,
    NamedPush<kRemoteConfig>,
    LoginReply,
    Response,
    Body<ProfileModel>,
    Body<DataChangedResponse>,
    Body<RemoteConfigResponse>,
    Body<LinkResponse>,
    Body<OnUserLogin>,
    Body<LoadMailResponse>,
    Body<AllKeyResponse>,
    Body<LeaderBoardResponse>,
    Body<LeaderBoardAroundMeResponse>,
    Body<LeaderBoardMyScoreResponse>,
    Body<LeaderBoardMyRankResponse>,
    Body<CloudDataResponse>,
    Body<GetServerTimeResponse>,
    Social,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    world = new World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int inputs = 0;
    // The memory store starts over now and then, so applied keys do not pile up.
    if (++inputs % 512 == 0) fuzz::Quiet();
    fuzz::PickByFirstByte(kReaders, data, size);
    return 0;
}
