#!/usr/bin/env python3
"""A scripted game backend on a real Socket.IO server (python-socketio on aiohttp).

It speaks the game's session flow: the device login with its outcomes, an
acknowledgement for every "msg", the replies the message catalogue needs, and
pushes on "msgAsync". Tests drive it through JSON lines on stdin (one reply
line on stdout per command, matched by "id"); its first stdout line is
{"event": "listening", "port": N}. With --state FILE the accounts survive a
restart of the server.

Commands ({"id": any, "cmd": name, ...}):
  account  device, [data, allKey, protectedKey, dataVersion, uploadAll,
           newlyCreated, error{Error, ErrorMessage, ClearData}]: script the
           next logins of that device (error: refuse every login with it)
  switch   name, [drop N, delay SECONDS, refuse {Error...}, close true,
           raw VALUE]: how the next "msg" requests of that name are answered
           (drop: no ack for the next N; raw: the ack argument as given)
  reply    name, body: the Body of the replies to that message name
  config   data: the remote settings pushed after "GET_REMOTE_CONFIG"
  push     name, body, [device] | raw: a "msgAsync" push to one device or all
  state    -> {"accounts": {...}, "received": [{"sid", "device", "name", "body"}]}
  kick     [device]: closes the connections (of one device)
  issuer   name ("social", "google" or "gamecenter"), key (hex): the signing key
           of the platform stand-in that issues that kind of sign-in; a link
           whose token or identity signature does not verify under it (or
           arrives before its key) is refused with 1004
  link     kind, socialId, device: the social account is already linked to that
           device's account (a link from another device then moves there)
  mail     device, mails: the server mail of that device ("_id", "Title",
           "Content", "Gifts", "Expired", "Status", ...); claims mark it
  ranking  device, [info, leaderboard, groups {name: TopUser list}, results
           [{type, result}]]: the ranking state of that device; a result is
           claimed once, a join puts the device in its group
  giftcode code, [status, body]: the answer of the gift-code form to that code
  picture  name, base64: the bytes served at GET /pictures/<name> (avatars)
  quit
"""

import argparse
import asyncio
import hashlib
import hmac
import json
import os
import sys
import threading
import traceback

import socketio
from aiohttp import web

MAX_BODY = 4 * 1024 * 1024


class Backend:
    def __init__(self, state_file):
        self.state_file = state_file
        self.accounts = {}  # device id -> account
        self.received = []  # every "msg"/"msgAsync" in arrival order
        self.switches = {}  # message name -> switch
        self.replies = {}  # message name -> body
        self.config = {"log_client_data_handle": "1"}
        self.sessions = {}  # sid -> device id
        self.issuers = {}  # stand-in name -> signing key (bytes)
        self.links = {}  # "facebook:<id>" -> device id of the account it is linked to
        self.salts = set()  # identity salts already used (a signature is good once)
        self.forever = asyncio.Event()
        self.giftcodes = {}  # code -> {"status", "body"}
        self.forms = []  # every gift-code form in arrival order (decoded fields)
        self.pictures = {}  # name -> bytes served on /pictures/
        if state_file and os.path.exists(state_file):
            with open(state_file) as f:
                saved = json.load(f)
            self.accounts = saved.get("accounts", {})
            self.received = saved.get("received", [])
            self.links = saved.get("links", {})

    def save(self):
        if not self.state_file:
            return
        tmp = self.state_file + ".tmp"
        with open(tmp, "w") as f:
            json.dump({"accounts": self.accounts, "received": self.received, "links": self.links}, f)
        os.replace(tmp, self.state_file)

    def account(self, device):
        acc = self.accounts.get(device)
        if acc is None:
            acc = {"KorvaId": "k-" + device, "secret": None, "copy": {}, "protected": {},
                   "DataVersion": 0, "script": None, "logins": 0}
            self.accounts[device] = acc
        return acc


def ok(body=None):
    return {"Status": 1, "Msg": "", "Body": body, "Error": None}


def refused(code, message, clear=False):
    return {"Status": 0, "Msg": message, "Body": None,
            "Error": {"Error": code, "ErrorMessage": message, "ClearData": clear,
                      "ErrorDetails": None, "CustomData": None}}


def make_app(backend):
    sio = socketio.AsyncServer(async_mode="aiohttp", transports=["websocket"],
                               ping_interval=5, ping_timeout=10,
                               max_http_buffer_size=MAX_BODY, logger=False, engineio_logger=False)
    app = web.Application()
    sio.attach(app, socketio_path="socket.io")

    def login(sid, body):
        device = body.get("DeviceId")
        secret = body.get("DeviceSecret")
        if not isinstance(device, str) or not device:
            return refused(1001, "no device id")
        acc = backend.account(device)
        if not isinstance(secret, str) or len(secret) < 32:
            return refused(1001, "no device secret")
        if acc["secret"] is None:
            acc["secret"] = secret
        elif acc["secret"] != secret:
            return refused(1001, "device secret refused")
        script = acc.get("script") or {}
        if script.get("error"):
            e = script["error"]
            return refused(e.get("Error", 1), e.get("ErrorMessage", ""), e.get("ClearData", False))
        backend.sessions[sid] = device
        first = acc["logins"] == 0
        acc["logins"] += 1
        profile = {
            "CountryCode": "VN", "KorvaId": acc["KorvaId"], "FacebookId": script.get("facebookId"),
            "GoogleId": None, "GameCenterId": None,
            "DataVersion": script.get("dataVersion", acc["DataVersion"]),
            "DisplayName": script.get("displayName", "Player"), "AvatarUrl": None, "LTVInApp": 0.0,
            "NewlyCreated": script.get("newlyCreated", first), "UploadAll": script.get("uploadAll", False),
            "UserRole": 0, "Data": script.get("data"), "AllKey": script.get("allKey"),
            "ProtectedKey": script.get("protectedKey"), "Settings": {},
        }
        # A scripted download or full upload happens once.
        acc["script"] = {k: v for k, v in script.items() if k not in ("data", "uploadAll")} or None
        return ok(profile)

    def signed(issuer, message, signature):
        key = backend.issuers.get(issuer)
        if key is None or not isinstance(signature, str):
            return False
        expected = hmac.new(key, message.encode(), hashlib.sha256).hexdigest()
        return hmac.compare_digest(expected, signature)

    def claims(issuer, token):
        """The claims of a token the stand-in signed, else None."""
        if not isinstance(token, str) or "." not in token:
            return None
        text, _, signature = token.rpartition(".")
        return text if signed(issuer, text, signature) else None

    def verified_link(name, body):
        """(kind, social id, display name) of a link whose proof verifies, else None."""
        if name == "FB_LINK_REQUEST_V2":
            c = claims("social", body.get("AccessToken"))
            parts = c.split(":") if c else []
            if len(parts) != 3 or parts[0] != "fb":
                return None
            return "facebook", parts[1], None
        if name == "GOOGLE_LOGIN_REQUEST":
            c = claims("google", body.get("IdToken"))
            if not c or c != "google:%s" % body.get("GoogleId"):
                return None
            return "google", body["GoogleId"], body.get("DisplayName")
        if name == "GAMECENTER_LOGIN_REQUEST":
            player, salt = body.get("GameCenterId"), body.get("IdentitySalt")
            if not isinstance(player, str) or not isinstance(salt, str) or salt in backend.salts:
                return None
            message = "%s\n%s\n%s\n%s" % (player, body.get("BundleId"), body.get("IdentityTimestamp"), salt)
            if not signed("gamecenter", message, body.get("IdentitySignature")):
                return None
            backend.salts.add(salt)
            return "gamecenter", player, body.get("DisplayName")
        return None

    def link(sid, name, body):
        proof = verified_link(name, body)
        if proof is None:
            return refused(1004, "the sign-in could not be verified")
        kind, social_id, display = proof
        device = backend.sessions[sid]
        key = "%s:%s" % (kind, social_id)
        owner = backend.links.get(key)
        if owner is None:
            backend.links[key] = device
            owner, link_type = device, 0
        elif owner == device:
            link_type = 2
        else:
            link_type = 1
            backend.sessions[sid] = owner  # this device now plays the linked account
        acc = backend.account(owner)
        acc[kind + "Id"] = social_id
        if display:
            acc["displayName"] = display
        reply = {
            "LinkType": link_type, "KorvaId": acc["KorvaId"],
            "DisplayName": acc.get("displayName", "Player"), "AvatarUrl": None,
            "FacebookId": acc.get("facebookId"), "GoogleId": acc.get("googleId"),
            "GameCenterId": acc.get("gamecenterId"), "DataVersion": acc["DataVersion"],
            "Data": None, "AllKey": None, "ProtectedKey": None, "UploadAll": False,
        }
        reply.update(backend.replies.get(name) or {})
        return ok(reply)

    def handle(sid, name, body):
        device = backend.sessions.get(sid)
        if name == "MOBILE_LOGIN_REQUEST":
            return login(sid, body)
        if device is None:
            return refused(1007, "not logged in")
        if name in ("FB_LINK_REQUEST_V2", "GOOGLE_LOGIN_REQUEST", "GAMECENTER_LOGIN_REQUEST"):
            return link(sid, name, body)
        acc = backend.account(device)
        if name == "UPDATE_PRIVATE_DATA_V1":
            for number, field in (body.get("Data") or {}).items():
                acc["copy"][field["Key"]] = field["Val"]
                acc.setdefault("changes", []).append(int(number))
            return ok()
        if name == "DEVICE_UPLOAD_REQUEST":
            acc["copy"] = {f["Key"]: f["Val"] for f in (body.get("Data") or {}).values()}
            acc["DataVersion"] = body.get("DataVersion", 0)
            acc["uploads"] = acc.get("uploads", 0) + 1
            return ok()
        if name not in backend.replies:
            social = handle_social(acc, name, body)
            if social is not None:
                return social
        return ok(backend.replies.get(name, {}))

    def handle_social(acc, name, body):
        """Mail and rankings with state; None for other names."""
        mails = acc.setdefault("mail", [])
        by_id = {m.get("_id"): m for m in mails if isinstance(m, dict)}
        if name == "USER_LOAD_MAIL":
            return ok({"MailList": mails})
        if name == "USER_UPDATE_MAIL":
            mail = by_id.get(body.get("mail"))
            if mail is None:
                return refused(404, "no such mail")
            if body.get("status") == 2 and mail.get("Status") != 2:
                mail["claims"] = mail.get("claims", 0) + 1
            mail["Status"] = max(mail.get("Status", 0), body.get("status", 0))
            return ok()
        if name == "USER_UPDATE_MAIL_ALL":
            for mail_id in body.get("mails") or []:
                mail = by_id.get(mail_id)
                if mail is not None and mail.get("Status") != 2:
                    mail["claims"] = mail.get("claims", 0) + 1
                    mail["Status"] = 2
            return ok()
        rank = acc.setdefault("ranking", {})
        if name == "GET_RANKING_INFO":
            info = dict(rank.get("info") or {"UserNew": "0", "RankingList": list((rank.get("groups") or {}))})
            info["RankingReward"] = [dict(r) for r in rank.get("results", []) if not r.get("claimed")]
            return ok(info)
        if name == "CLAIM_RANK_RESULT":
            waiting = [r for r in rank.get("results", []) if not r.get("claimed")]
            if not waiting:
                return refused(409, "nothing to claim")
            for r in waiting:
                r["claimed"] = True
            rank["claims"] = rank.get("claims", 0) + 1
            return ok()
        if name == "GET_MAXSTAGE_RANKING":
            return ok(rank.get("leaderboard") or {"TopUser": [], "MyData": {}, "LeaderBoard": []})
        if name == "GET_RANKING_LAST_SEASON":
            groups = rank.get("groups") or {}
            if body.get("LeaderBoardType") not in groups:
                return refused(404, "no such group")
            return ok({"TopUser": groups[body["LeaderBoardType"]]})
        if name == "USER_JOIN_LEADERBOARD":
            group = body.get("LeaderBoardType") or "NewBie3"
            rank.setdefault("joins", []).append({"group": group, "MaxStage": body.get("MaxStage"),
                                                 "Zone": body.get("Zone")})
            info = dict(rank.get("info") or {})
            info.update({"UserNew": "1", "CurrLeaderBoard": group, "RankType": group})
            info.setdefault("TimeEnd", "2099-01-01T00:00:00Z")
            rank["info"] = info
            return ok()
        return None

    async def on_message(sid, envelope, asynchronous):
        if isinstance(envelope, str):
            try:
                envelope = json.loads(envelope)
            except ValueError:
                return refused(1, "not JSON")
        if not isinstance(envelope, dict) or not isinstance(envelope.get("Body"), dict):
            return refused(1, "not an envelope")
        name = envelope.get("Name")
        body = envelope["Body"]
        if os.environ.get("MS_BACKEND_DEBUG"):
            print("backend: %s %s" % ("msgAsync" if asynchronous else "msg", name), file=sys.stderr, flush=True)
        device = backend.sessions.get(sid)
        if device is None and name == "MOBILE_LOGIN_REQUEST":
            device = body.get("DeviceId")
        backend.received.append({"sid": sid, "device": device, "name": name,
                                 "body": body, "async": asynchronous})
        if asynchronous:
            backend.save()
            if name == "GET_REMOTE_CONFIG" and backend.sessions.get(sid):
                await sio.emit("msgAsync", {"Name": "REMOTECONFIG_RESPONSE", "Status": 1,
                                            "Body": {"Data": backend.config}}, to=sid)
            return None
        switch = backend.switches.get(name, {})
        if switch.get("drop", 0) > 0:
            switch["drop"] -= 1
            await backend.forever.wait()
        if switch.get("delay"):
            await asyncio.sleep(switch["delay"])
        if switch.get("close"):
            switch.pop("close")
            await sio.disconnect(sid)
            await backend.forever.wait()
        if "raw" in switch:
            return switch.pop("raw")
        if switch.get("refuse"):
            e = switch.pop("refuse")
            return refused(e.get("Error", 1), e.get("ErrorMessage", ""), e.get("ClearData", False))
        try:
            reply = handle(sid, name, body)
        except Exception:  # a fault of this script: said, and answered as a server error
            traceback.print_exc(file=sys.stderr)
            return refused(1, "server error")
        if os.environ.get("MS_BACKEND_DEBUG"):
            print("backend: reply to %s: %s" % (name, json.dumps(reply)[:300]), file=sys.stderr, flush=True)
        backend.save()
        return reply

    @sio.on("msg")
    async def msg(sid, envelope=None):
        return await on_message(sid, envelope, False)

    @sio.on("msgAsync")
    async def msg_async(sid, envelope=None):
        await on_message(sid, envelope, True)

    @sio.event
    async def disconnect(sid):
        backend.sessions.pop(sid, None)

    async def gift_code(request):
        if request.remote not in ("127.0.0.1", "::1"):
            raise web.HTTPForbidden()
        form = await request.post()
        fields = [[k, v] for k, v in form.items()]
        backend.forms.append(fields)
        answer = backend.giftcodes.get(form.get("giftCode"), {"status": 404, "body": "unknown code"})
        body = answer.get("body")
        text = body if isinstance(body, str) else json.dumps(body)
        return web.Response(status=answer.get("status", 200), text=text, content_type="application/json")

    app.router.add_post("/game/getgiftcode", gift_code)

    async def picture(request):
        data = backend.pictures.get(request.match_info["name"])
        if data is None:
            raise web.HTTPNotFound()
        return web.Response(body=data, content_type="image/png")

    app.router.add_get("/pictures/{name}", picture)

    async def command(c):
        cmd = c.get("cmd")
        if cmd == "mail":
            backend.account(c["device"])["mail"] = c.get("mails", [])
            return {}
        if cmd == "ranking":
            rank = backend.account(c["device"]).setdefault("ranking", {})
            rank.update({k: c[k] for k in ("info", "leaderboard", "groups", "results") if k in c})
            return {}
        if cmd == "picture":
            import base64
            backend.pictures[c["name"]] = base64.b64decode(c["base64"])
            return {}
        if cmd == "giftcode":
            backend.giftcodes[c["code"]] = {"status": c.get("status", 200), "body": c.get("body")}
            return {}
        if cmd == "account":
            acc = backend.account(c["device"])
            acc["script"] = {k: c[k] for k in ("data", "allKey", "protectedKey", "dataVersion",
                                               "uploadAll", "newlyCreated", "error", "displayName",
                                               "facebookId") if k in c}
            backend.save()
            return {}
        if cmd == "switch":
            backend.switches[c["name"]] = {k: v for k, v in c.items() if k not in ("id", "cmd", "name")}
            return {}
        if cmd == "reply":
            backend.replies[c["name"]] = c.get("body")
            return {}
        if cmd == "config":
            backend.config = c.get("data")
            return {}
        if cmd == "push":
            frame = c["raw"] if "raw" in c else {"Name": c["name"], "Status": 1, "Body": c.get("body")}
            targets = [s for s, d in backend.sessions.items() if c.get("device") in (None, d)]
            for sid in targets:
                await sio.emit("msgAsync", frame, to=sid)
            return {"sent": len(targets)}
        if cmd == "state":
            return {"accounts": backend.accounts, "received": backend.received,
                    "sessions": len(backend.sessions), "forms": backend.forms}
        if cmd == "issuer":
            backend.issuers[c["name"]] = bytes.fromhex(c["key"])
            return {}
        if cmd == "link":
            backend.links["%s:%s" % (c["kind"], c["socialId"])] = c["device"]
            backend.account(c["device"])
            return {}
        if cmd == "kick":
            for sid, d in list(backend.sessions.items()):
                if c.get("device") in (None, d):
                    await sio.disconnect(sid)
            return {}
        raise ValueError("unknown command %r" % cmd)

    return app, command


async def serve_commands(app, host, port, command, ssl_context=None, on_exit=None):
    """Serves app on host:port, says {"event": "listening", "port": N} and runs
    the JSON-line commands of stdin (one reply line each, matched by "id")
    until "quit" or the end of stdin."""
    loop = asyncio.get_running_loop()
    runner = web.AppRunner(app, access_log=None)
    await runner.setup()
    site = web.TCPSite(runner, host, port, reuse_address=True, ssl_context=ssl_context)
    await site.start()
    port = site._server.sockets[0].getsockname()[1]
    out_lock = threading.Lock()

    def say(obj):
        with out_lock:
            sys.stdout.write(json.dumps(obj) + "\n")
            sys.stdout.flush()

    say({"event": "listening", "port": port})
    done = asyncio.Event()

    async def run_command(line):
        c = {}
        try:
            c = json.loads(line)
            if c.get("cmd") == "quit":
                say({"id": c.get("id"), "ok": True})
                done.set()
                return
            result = await command(c)
            say(dict(result, id=c.get("id"), ok=True))
        except Exception as e:  # reported to the test, the server goes on
            say({"id": c.get("id") if isinstance(c, dict) else None, "ok": False, "error": repr(e)})

    def read_stdin():
        for line in sys.stdin:
            if line.strip():
                asyncio.run_coroutine_threadsafe(run_command(line), loop)
        loop.call_soon_threadsafe(done.set)

    threading.Thread(target=read_stdin, daemon=True).start()
    await done.wait()
    if on_exit:
        on_exit()
    await runner.cleanup()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--state", default=None)
    parser.add_argument("--tls-cert", default=None, help="serve wss:// with this PEM certificate")
    parser.add_argument("--tls-key", default=None)
    args = parser.parse_args()

    async def run():
        backend = Backend(args.state)
        app, command = make_app(backend)
        context = None
        if args.tls_cert:
            import ssl
            context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            context.load_cert_chain(args.tls_cert, args.tls_key)
        await serve_commands(app, args.host, args.port, command, context, backend.save)

    asyncio.run(run())


if __name__ == "__main__":
    main()
