/*
 * Builds the message classes of the backend protocol from macro lists. A list calls its parameter
 * F once per field with a type, a name and a starting value, and KORVA_FIELDS turns the list into
 * the body of a class. To send, a caller fills the public members of a request; Name then gives
 * its wire name, and Fields walks the members with a KorvaFieldWriter into a JSON object. Records
 * are plain structs that can nest, so a record has to come before the struct that holds it. The
 * reply types at the end add methods that read raw text as dates, numbers or flags on demand.
 */
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/online/MessageFields.h"
#include "game/online/MessageRequest.h"

// The backend's message catalogue: every request with its wire name and
// fields, every reply and push body and the records inside them. Each is
// declared once as a field list; its members, its JSON writer and its
// reader come from that list, under the exact wire names.

// Field lists by hand: clang-format lays macro lists out differently on each pass.
// clang-format off
// A request class: members from LIST, "Name" = wire, "Log" = true.
#define KORVA_REQUEST(Class, wire, LIST)                         \
    class Class : public MessageRequest {                        \
      public:                                                    \
        static constexpr std::string_view kName = wire;          \
        KORVA_FIELDS(LIST)                                       \
        std::string_view Name() const override { return kName; } \
                                                                 \
      protected:                                                 \
        nlohmann::json Fields() const override {                 \
            nlohmann::json j = nlohmann::json::object();         \
            KorvaFieldWriter w{j};                               \
            Walk(w);                                             \
            return j;                                            \
        }                                                        \
    };
// A record or reply body: members from LIST.
#define KORVA_RECORD(Class, LIST) \
    struct Class {                \
        KORVA_FIELDS(LIST)        \
    };

// LinkResponse starts out with FirstLink, the value 0. The numbers are written out, so adding or
// reordering names cannot shift the existing ones.
enum class LinkFBType { FirstLink = 0, LinkNewDevice = 1, ReLogin = 2 };
// Neither name is 0, so a value-initialised AggregateType{} would match none of them. The lists
// that use it therefore give a named starting value: UpdateLeaderBoardRequest starts with ADDED
// and UpdateCloudDataRequest with OVERRIDE. A new list needs the same care.
enum class AggregateType { ADDED = 1, OVERRIDE = 2 };
// The values jump from 2 to 99, so they cannot serve as array indexes or be looped over one by
// one.
enum class UserRole { Player = 0, Tester = 1, Manager = 2, Admin = 99 };
// Values travel as plain numbers.
enum class GiftType : int {};

// ---- requests the game sends -----------------------------------------------

// DeviceSecret: a random secret made once per install; the backend binds it
// to the account, so knowing the device id alone does not open the account.
#define KORVA_MOBILE_LOGIN(F)                                                                    \
    F(KorvaText, DeviceId, {})                                                                   \
    F(int, AppVersion, 0) F(KorvaText, OS, {}) F(KorvaText, DeviceModel, {}) F(int, Platform, 0) \
        F(KorvaText, AppsflyerId, {}) F(KorvaText, AdvertisingId, {}) F(bool, FirstOpen, false)  \
            F(KorvaText, AccessToken, {}) F(KorvaText, PackageName, {}) F(int, DataVersion, 0)   \
                F(KorvaText, DeviceSecret, {})
// KorvaLogin::LoginRequest fills this for each login it sends. It leaves AdvertisingId at its
// starting value, and also OS and DeviceModel when uname fails, PackageName when the settings hold
// no text for it, and AccessToken when there is no Facebook token. A field added to the list
// becomes a member and is walked by Fields with no further code, so LoginRequest is the place left
// to set it.
KORVA_REQUEST(MobileLoginRequest, "MOBILE_LOGIN_REQUEST", KORVA_MOBILE_LOGIN)
#define KORVA_FB_LINK(F)                                                                              \
    F(KorvaText, AccessToken, {})                                                                     \
    F(KorvaText, DeviceId, {}) F(KorvaText, OS, {}) F(KorvaText, DeviceModel, {}) F(int, Platform, 0) \
        F(int, DataVersion, 0)
KORVA_REQUEST(FBLinkRequest, "FB_LINK_REQUEST_V2", KORVA_FB_LINK)
// IdToken: the sign-in's signed token naming GoogleId; the backend refuses
// a link whose token does not verify, so a claimed id alone opens nothing.
#define KORVA_GOOGLE_LOGIN(F)  \
    F(KorvaText, GoogleId, {}) \
    F(KorvaText, DisplayName, {}) F(KorvaText, AvatarUrl, {}) F(int, DataVersion, 0) F(KorvaText, IdToken, {})
KORVA_REQUEST(GoogleLoginRequest, "GOOGLE_LOGIN_REQUEST", KORVA_GOOGLE_LOGIN)
// The identity signature covers GameCenterId, BundleId, IdentityTimestamp
// and IdentitySalt; the backend checks it before linking.
#define KORVA_GAMECENTER_LOGIN(F)                                                                   \
    F(KorvaText, GameCenterId, {}) F(KorvaText, DisplayName, {}) F(int, DataVersion, 0)             \
        F(KorvaText, IdentitySignature, {}) F(KorvaText, IdentitySalt, {})                          \
            F(std::int64_t, IdentityTimestamp, 0) F(KorvaText, BundleId, {})
KORVA_REQUEST(GameCenterLoginRequest, "GAMECENTER_LOGIN_REQUEST", KORVA_GAMECENTER_LOGIN)
#define KORVA_DEVICE_DATA(F) F(int, DataVersion, 0) F(KorvaDataMap, Data, {})
KORVA_REQUEST(DeviceDataRequest, "DEVICE_UPLOAD_REQUEST", KORVA_DEVICE_DATA)
#define KORVA_UPDATE_PRIVATE(F) F(KorvaDataMap, Data, {})
KORVA_REQUEST(UpdatePrivateDataV1Request, "UPDATE_PRIVATE_DATA_V1", KORVA_UPDATE_PRIVATE)
#define KORVA_EVENT_STREAM(F) F(KorvaText, Event_ID, {}) F(KorvaText, Event_Name, {}) F(KorvaAny, Data, {})
KORVA_REQUEST(EventStreamRequest, "EVENT_STREAM_REQUEST", KORVA_EVENT_STREAM)
#define KORVA_NO_FIELDS(F)
KORVA_REQUEST(RemoteConfigRequest, "GET_REMOTE_CONFIG", KORVA_NO_FIELDS)
#define KORVA_LOG_DONGBO(F) F(KorvaText, Reason, {}) F(KorvaText, Action, {}) F(KorvaText, Note, {})
KORVA_REQUEST(LogDongbo, "LOG_DONG_BO", KORVA_LOG_DONGBO)
#define KORVA_SET_NAME(F) F(KorvaText, DisplayName, {})
KORVA_REQUEST(SetNameRequest, "SET_NAME", KORVA_SET_NAME)
KORVA_REQUEST(LoadMailRequest, "USER_LOAD_MAIL", KORVA_NO_FIELDS)
#define KORVA_READ_MAIL(F) F(KorvaText, mail, {}) F(int, status, 0)
KORVA_REQUEST(ReadMailRequest, "USER_UPDATE_MAIL", KORVA_READ_MAIL)
#define KORVA_READ_ALL_MAIL(F) F(KorvaTextList, mails, {}) F(int, status, 0)
KORVA_REQUEST(ReadAllMailRequest, "USER_UPDATE_MAIL_ALL", KORVA_READ_ALL_MAIL)
#define KORVA_JOIN_LEADERBOARD(F) F(int, MaxStage, 0) F(int, Zone, 0) F(KorvaText, LeaderBoardType, {})
KORVA_REQUEST(JoinLeaderboardRequest, "USER_JOIN_LEADERBOARD", KORVA_JOIN_LEADERBOARD)
#define KORVA_UPDATE_MAXSTAGE(F) F(int, MaxStage, 0) F(int, Zone, 0) F(bool, NeedUpdate, false)
KORVA_REQUEST(UpdateMaxStageRankingRequest, "UPDATE_MAXSTAGE_RANKING", KORVA_UPDATE_MAXSTAGE)
KORVA_REQUEST(GetMaxStageRankingRequest, "GET_MAXSTAGE_RANKING", KORVA_NO_FIELDS)
KORVA_REQUEST(GetRankingInfoRequest, "GET_RANKING_INFO", KORVA_NO_FIELDS)
KORVA_REQUEST(ClaimRankResultRequest, "CLAIM_RANK_RESULT", KORVA_NO_FIELDS)
#define KORVA_RANKING_LAST_SEASON(F) F(KorvaText, LeaderBoardType, {})
KORVA_REQUEST(GetRankingLastSeasonRequest, "GET_RANKING_LAST_SEASON", KORVA_RANKING_LAST_SEASON)

// ---- requests offered to a backend that implements them --------------------

#define KORVA_UPDATE_SCORE(F) F(KorvaText, Key, {}) F(int, Value, 0)
KORVA_REQUEST(UpdateScoreRequest, "UPDATE_SCORE_REQUEST", KORVA_UPDATE_SCORE)
#define KORVA_DEVICE_TOKEN(F) F(KorvaText, PushToken, {})
KORVA_REQUEST(UpdateDeviceToken, "UPDATE_DEVICE_TOKEN", KORVA_DEVICE_TOKEN)
#define KORVA_CLOUD_DATA(F) F(KorvaText, Key, {}) F(KorvaAny, Default, {})
KORVA_REQUEST(ClouDataRequest, "GET_CLOUD_DATA_REQUEST", KORVA_CLOUD_DATA)
#define KORVA_CONVERSION(F)     \
    F(KorvaText, Af_status, {}) \
    F(KorvaText, Media_source, {}) F(KorvaText, Campaign, {}) F(int, Cost_cents_USD, 0)
KORVA_REQUEST(ConversionRequest, "CONVERSION_REQUEST", KORVA_CONVERSION)
#define KORVA_LEADERBOARD(F) \
    F(KorvaText, LeaderBoardName, {}) F(int, StartPosition, 0) F(bool, Country, false)
KORVA_REQUEST(LeaderBoardRequest, "TOP_LEADERBOARD_REQUEST", KORVA_LEADERBOARD)
#define KORVA_LEADERBOARD_NAME(F) F(KorvaText, LeaderBoardName, {})
KORVA_REQUEST(LeaderBoardAroundMeRequest, "LEADERBOARD_AROUNDME_REQUEST", KORVA_LEADERBOARD_NAME)
#define KORVA_UPDATE_LEADERBOARD(F) \
    F(KorvaText, LeaderBoardName, {}) F(int, Score, 0) F(AggregateType, Aggregate, AggregateType::ADDED)
KORVA_REQUEST(UpdateLeaderBoardRequest, "UPDATE_LEADERBOARD_REQUEST", KORVA_UPDATE_LEADERBOARD)
#define KORVA_PUBLIC_DATA(F) F(KorvaAny, Data, {})
KORVA_REQUEST(UpdatePublicDataRequest, "UPDATE_PUBLIC_DATA", KORVA_PUBLIC_DATA)
KORVA_REQUEST(LeaderBoardMyScoreRequest, "MY_SCORE_REQUEST", KORVA_LEADERBOARD_NAME)
#define KORVA_MY_RANK(F) F(KorvaText, LeaderBoardName, {}) F(std::optional<int>, Version, {})
KORVA_REQUEST(LeaderBoardMyRankRequest, "MY_RANK_REQUEST", KORVA_MY_RANK)
KORVA_REQUEST(LeaderBoardMyCurrentRankRequest, "MY_CURRENT_RANK_REQUEST", KORVA_LEADERBOARD_NAME)
#define KORVA_REVIEWS(F) F(KorvaText, content, {})
KORVA_REQUEST(ReviewsBoxRequest, "REVIEWS_BOX", KORVA_REVIEWS)
#define KORVA_ADD_KEY(F) F(KorvaText, Key, {}) F(bool, Encrypt, false)
KORVA_REQUEST(AddKeyRequest, "ADD_KEY_REQUEST", KORVA_ADD_KEY)
KORVA_REQUEST(AllKeyRequest, "ALL_KEY_REQUEST", KORVA_NO_FIELDS)
KORVA_REQUEST(GetServerTimeRequest, "GET_SERVER_TIME_REQUEST", KORVA_NO_FIELDS)
KORVA_REQUEST(UpdateUserProfileRequest, "UPDATE_DISPLAY_NAME", KORVA_SET_NAME)
#define KORVA_PVP_REPORT(F) F(KorvaText, Comment, {}) F(KorvaText, ReporteeId, {})
KORVA_REQUEST(PvpUserReportRequest, "PVP_USER_REPORT_REQUEST", KORVA_PVP_REPORT)
#define KORVA_BANNED(F) F(KorvaText, KorvaId, {})
KORVA_REQUEST(BannedRequest, "BANNED_REQUEST", KORVA_BANNED)
#define KORVA_BEAT_SCORE(F)                                                                         \
    F(KorvaText, LevelName, {})                                                                     \
    F(KorvaText, MyAvatar, {}) F(int, MyScore, 0) F(int, MyRank, 0) F(KorvaText, FriendKorvaId, {}) \
        F(KorvaText, FriendAvatar, {}) F(int, FriendScore, 0) F(int, FriendRank, 0)                 \
            F(KorvaTextList, FriendIds, {})
KORVA_REQUEST(BeatScoreRequest, "BEAT_SCORE_REQUEST", KORVA_BEAT_SCORE)
#define KORVA_ACHIEVEMENT(F) F(KorvaText, EventName, {})
KORVA_REQUEST(AchivementRequest, "ACHIEVEMENT_REQUEST", KORVA_ACHIEVEMENT)
// An empty map unless filled, never null.
#define KORVA_SETTINGS(F) F(KorvaAny, settings, nlohmann::json::object())
KORVA_REQUEST(SettingsRequest, "SETINGS_REQUEST", KORVA_SETTINGS)
#define KORVA_UPDATE_CLOUD(F) \
    F(KorvaText, Key, {}) F(KorvaAny, Value, {}) F(AggregateType, UpdateType, AggregateType::OVERRIDE)
KORVA_REQUEST(UpdateCloudDataRequest, "UPDATE_CLOUD_DATA_REQUEST", KORVA_UPDATE_CLOUD)

// ---- records inside replies -------------------------------------------------

#define KORVA_MAIL_GIFT(F) F(int, key, 0) F(int, value, 0) F(KorvaText, title, {})
KORVA_RECORD(MailGift, KORVA_MAIL_GIFT)
#define KORVA_PLAYER_DATA(F) F(KorvaText, DisplayName, {}) F(KorvaText, Avatar, {}) F(int, Zone, 0)
KORVA_RECORD(PlayerData, KORVA_PLAYER_DATA)
#define KORVA_RANKING_DATA(F) \
    F(int, RankNumber, 0)     \
    F(KorvaText, UserId, {}) F(int, Score, 0) F(std::optional<::PlayerData>, PlayerData, {})
KORVA_RECORD(RankingData, KORVA_RANKING_DATA)
#define KORVA_MY_DATA(F)          \
    F(KorvaText, DisplayName, {}) \
    F(KorvaText, Avatar, {}) F(int, Zone, 0) F(int, Score, 0) F(int, Rank, 0) F(KorvaText, Value, {})
KORVA_RECORD(MyData, KORVA_MY_DATA)
using GiftAmounts = std::optional<std::map<int, int>>;
// GiftAmounts has a name of its own because of the comma in std::map<int, int>. The preprocessor
// does not treat angle brackets as grouping, so the type written out inside F would split in two
// and F would get four arguments, not three. Give any other field type with such a comma an alias
// too. Notes on a field belong above the list: lines ending in a backslash are joined before
// comments are removed, so a line comment inside would swallow the fields after it.
#define KORVA_LEADERBOARD_ENTRY(F)                                                           \
    F(KorvaText, KorvaId, {})                                                                \
    F(int, Rank, 0) F(int, Score, 0) F(KorvaText, DisplayName, {}) F(KorvaText, Country, {}) \
        F(KorvaText, AvatarUrl, {}) F(GiftAmounts, Rewards, {})
// Has to be complete before the leaderboard replies below expand, because KORVA_AROUND_ME holds a
// vector of it. Rewards is an optional around the map, so no rewards at all (nullopt) and an empty
// map are different values; test the optional before reading the map.
KORVA_RECORD(LeaderboardEntry, KORVA_LEADERBOARD_ENTRY)
#define KORVA_NOTI_GIFT(F) F(GiftType, type, GiftType{}) F(int, amount, 0)
KORVA_RECORD(NotiGift, KORVA_NOTI_GIFT)
#define KORVA_LEADERBOARD_RESULT(F) F(int, Score, 0) F(int, Version, 0)
KORVA_RECORD(LeaderBoardResult, KORVA_LEADERBOARD_RESULT)
#define KORVA_DEVICE_INFO(F)                                                                     \
    F(KorvaText, DeviceId, {})                                                                   \
    F(int, AppVersion, 0) F(KorvaText, OS, {}) F(KorvaText, DeviceModel, {}) F(int, Platform, 0) \
        F(KorvaText, AppsflyerId, {}) F(KorvaText, AdvertisingId, {}) F(KorvaText, PushToken, {})
KORVA_RECORD(DeviceInfo, KORVA_DEVICE_INFO)

// ---- reply and push bodies ----------------------------------------------------

#define KORVA_LINK_RESPONSE(F)                                                                               \
    F(KorvaText, KorvaId, {})                                                                                \
    F(LinkFBType, LinkType, LinkFBType::FirstLink) F(KorvaText, DisplayName, {}) F(KorvaText, AvatarUrl, {}) \
        F(KorvaText, FacebookId, {}) F(KorvaText, GoogleId, {}) F(KorvaText, GameCenterId, {})               \
            F(KorvaAny, Data, {}) F(KorvaTextList, AllKey, {}) F(bool, UploadAll, false)                     \
                F(int, DataVersion, 0) F(KorvaTextList, ProtectedKey, {})
KORVA_RECORD(LinkResponse, KORVA_LINK_RESPONSE)
#define KORVA_REMOTE_CONFIG(F) F(KorvaTextMap, Data, {})
KORVA_RECORD(RemoteConfigResponse, KORVA_REMOTE_CONFIG)
#define KORVA_DATA_CHANGED(F)                                                    \
    F(int, DataVersion, 0)                                                       \
    F(KorvaText, Message, {}) F(KorvaAny, Data, {}) F(KorvaTextList, AllKey, {}) \
        F(KorvaAny, DataProtected, {}) F(KorvaTextList, ProtectedKey, {})
KORVA_RECORD(DataChangedResponse, KORVA_DATA_CHANGED)
#define KORVA_ON_USER_LOGIN(F) F(bool, FirstLoginToDay, false)
KORVA_RECORD(OnUserLogin, KORVA_ON_USER_LOGIN)
#define KORVA_LOAD_MAIL(F)                                                                            \
    F(std::optional<std::vector<MailGift>>, Gifts, {})                                                \
    F(KorvaText, _id, {}) F(KorvaText, Title, {}) F(KorvaText, Content, {}) F(KorvaText, Expired, {}) \
        F(bool, Active, false) F(int, MailType, 0)
KORVA_RECORD(LoadMailResponse, KORVA_LOAD_MAIL)
#define KORVA_ALL_KEY(F) F(KorvaTextList, AllKey, {}) F(KorvaTextList, ProtectedKey, {})
KORVA_RECORD(AllKeyResponse, KORVA_ALL_KEY)
#define KORVA_MY_SCORE(F) F(int, Score, 0) F(int, Version, 0) F(KorvaText, nextReset, {})
#define KORVA_MY_RANK_RESPONSE(F)                                                   \
    F(KorvaText, KorvaId, {})                                                       \
    F(KorvaText, AvatarUrl, {}) F(int, Score, 0) F(int, Rank, 0) F(int, Version, 0) \
        F(KorvaText, nextReset, {})
#define KORVA_AROUND_ME(F) \
    F(std::optional<std::vector<LeaderboardEntry>>, Data, {}) F(int, Version, 0) F(KorvaText, nextReset, {})
using RewardTiers = std::optional<std::vector<std::vector<NotiGift>>>;
// Hands its own F on to KORVA_AROUND_ME, so the list expands to four fields: Rewards, Data,
// Version and nextReset. A field added to KORVA_AROUND_ME therefore appears in both
// LeaderBoardResponse and LeaderBoardAroundMeResponse. RewardTiers nests two levels: an outer list
// with two inner lists of 3 and 1 gifts holds 4 NotiGift records in all.
#define KORVA_LEADERBOARD_RESPONSE(F) F(RewardTiers, Rewards, {}) KORVA_AROUND_ME(F)
// Data is raw JSON because the value stored under a cloud key can be a text, a number, an object
// or null; the type is settled only when one of CloudDataResponse's getters is called.
#define KORVA_CLOUD_RESPONSE(F) F(KorvaAny, Data, {})
// The time stays the text that arrived; TimeServer parses it anew on each call.
#define KORVA_SERVER_TIME(F) F(KorvaText, timeServer, {})

// A date and time of a reply: ISO 8601 or "dd/MM/yyyy HH:mm:ss"; nullopt
// when it does not read.
std::optional<engine::DateTime> KorvaReadDate(const KorvaText& text);

// Written out by hand, not with KORVA_RECORD, because that macro closes the struct right after its
// fields and leaves no room for a method. The three leaderboard replies after it do the same for
// the same reason. NextReset returns nullopt both when the text is absent and when it is in
// neither known format, so callers must test it before use.
struct LeaderBoardResponse {
    // The field nextReset and the method NextReset differ only in the case of one letter: the
    // field is the text under its wire name, the method its parsed date. Renaming the field to
    // tidy this up would change the name read from the JSON.
    KORVA_FIELDS(KORVA_LEADERBOARD_RESPONSE)
    std::optional<engine::DateTime> NextReset() const { return KorvaReadDate(nextReset); }
};
// The same fields as LeaderBoardResponse without the reward tiers. The two are separate types with
// no common base, so code that should take either has to be a template or an overload.
struct LeaderBoardAroundMeResponse {
    // Data is an optional list: nullopt and an empty list are different values, and a loop over
    // the entries has to test the optional first.
    KORVA_FIELDS(KORVA_AROUND_ME)
    std::optional<engine::DateTime> NextReset() const { return KorvaReadDate(nextReset); }
};
// Carries the player's score with no rank or identity; LeaderBoardMyRankResponse is the reply type
// that has those.
struct LeaderBoardMyScoreResponse {
    // Score starts at 0, so a score of 0 looks the same as one that was not filled in.
    KORVA_FIELDS(KORVA_MY_SCORE)
    std::optional<engine::DateTime> NextReset() const { return KorvaReadDate(nextReset); }
};
// Version is a plain int here but optional in LeaderBoardMyRankRequest. Copying it into that
// request sets the field even when it is 0; to leave the version open, the request's field has to
// stay nullopt.
struct LeaderBoardMyRankResponse {
    // A rank of 0 is also the starting value, so by itself it does not show that the backend sent
    // a rank.
    KORVA_FIELDS(KORVA_MY_RANK_RESPONSE)
    std::optional<engine::DateTime> NextReset() const { return KorvaReadDate(nextReset); }
};
// One value from the cloud, whatever its JSON type. The typed getters all go through Value, so the
// number 5 and the text "5" both give 5 from IntValue. The detour through text also sets their
// limits: a JSON 5.0 becomes "5.0" and gives 0 as a whole number, and a JSON true becomes "true",
// which BoolValue does not accept because it compares with "True", capital included.
struct CloudDataResponse {
    // When Data is null, Value gives an empty text, and so the numeric getters give 0 and
    // BoolValue gives false.
    KORVA_FIELDS(KORVA_CLOUD_RESPONSE)
    // Data as text (a text as it is, another value as its JSON).
    std::string Value() const;
    // Value read as a whole number or a number; 0 when it does not read.
    int IntValue() const;
    // The whole text has to be a number: "2.5" gives 2.5 and "1e3" gives 1000, but "2.5x" and
    // "2,5" give 0. The decimal mark is a point whatever the device's locale, as from_chars
    // ignores it. A stored 0 and an unreadable value look the same here; a caller that must tell
    // them apart has to look at Value or Data.
    float FloatValue() const;
    // Value is exactly "True".
    bool BoolValue() const { return Value() == "True"; }
};
// TimeServer always returns a date, so its result does not show whether it came from the backend
// or from the device's clock. Code that must not rely on the device's clock, which the player can
// change, should call KorvaReadDate on timeServer itself and handle nullopt.
struct GetServerTimeResponse {
    // With the fallback in use, two calls can return different times, since each asks the clock
    // again; keep the result when several steps must agree on one moment.
    KORVA_FIELDS(KORVA_SERVER_TIME)
    // timeServer as a date and time; the device's local now when it does not read.
    engine::DateTime TimeServer() const;
};
// clang-format on
