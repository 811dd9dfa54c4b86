#!/usr/bin/env python3
"""Writes the seed corpus of fuzz/server_replies.cpp from the test backend's
own replies: starts tests/backend/server.py, logs in over a raw Engine.IO
WebSocket (aiohttp), provokes its replies and pushes, and saves each frame
as one seed, its first byte picking the reader of server_replies.cpp.

    fuzz/record_server_replies.py   # rewrites fuzz/corpus/server_replies/
"""

import asyncio
import json
import os
import subprocess
import sys

import aiohttp

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "fuzz", "corpus", "server_replies")
# Reader indexes of server_replies.cpp.
PUSH, DATA_CHANGED, REMOTE_CONFIG, LOGIN_REPLY, RESPONSE, PROFILE, DATA_CHANGED_BODY = range(7)
# The mail, ranking and gift-code reader, last in the target's list.
SOCIAL = 18
GOLD = "ResourceData_GOLD_Quantity_lowBits"


class Backend:
    def __init__(self):
        self.proc = subprocess.Popen([sys.executable, os.path.join(ROOT, "tests", "backend", "server.py")],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.port = json.loads(self.proc.stdout.readline())["port"]
        self.next = 0

    def command(self, **c):
        self.next += 1
        c["id"] = self.next
        self.proc.stdin.write(json.dumps(c) + "\n")
        self.proc.stdin.flush()
        while True:
            reply = json.loads(self.proc.stdout.readline())
            if reply.get("id") == self.next:
                return reply

    def stop(self):
        self.command(cmd="quit")
        self.proc.wait(10)


async def record():
    backend = Backend()
    seeds = []
    device = "fuzz-seed"
    backend.command(cmd="account", device=device, data={GOLD: 900, "Language": "Japanese"},
                    protectedKey=["INT|" + GOLD], allKey=["Language"], dataVersion=12)
    backend.command(cmd="reply", name="GET_SERVER_TIME", body={"timeServer": "2024-03-01T10:00:00Z"})
    async with aiohttp.ClientSession() as session:
        url = "ws://127.0.0.1:%d/socket.io/?EIO=4&transport=websocket" % backend.port
        async with session.ws_connect(url) as ws:
            acks = {}

            async def frame():
                while True:
                    msg = await ws.receive_str()
                    if msg == "2":
                        await ws.send_str("3")
                        continue
                    return msg

            await frame()  # the Engine.IO open
            await ws.send_str("40")
            await frame()  # the namespace connect

            async def ask(number, name, body):
                await ws.send_str("42%d%s" % (number, json.dumps(["msg", {"Name": name, "Log": False,
                                                                          "Body": body}])))
                while number not in acks:
                    text = await frame()
                    if text.startswith("43"):
                        digits = len(text) - len(text[2:].lstrip("0123456789"))
                        acks[int(text[2:digits])] = json.loads(text[digits:])[0]
                return acks[number]

            login = await ask(1, "MOBILE_LOGIN_REQUEST", {"DeviceId": device, "DeviceSecret": "a" * 64,
                                                          "FirstOpen": True})
            seeds.append((LOGIN_REPLY, login))
            seeds.append((PROFILE, login["Body"]))
            seeds.append((RESPONSE, login))
            seeds.append((RESPONSE, await ask(2, "GET_SERVER_TIME", {})))
            backend.command(cmd="switch", name="GET_MAIL", refuse={"Error": 1007, "ErrorMessage": "not now"})
            seeds.append((RESPONSE, await ask(3, "GET_MAIL", {})))
            backend.command(cmd="mail", device=device, mails=[
                {"_id": "m1", "Title": "<b>Gift</b>", "Content": "x" * 300, "Expired": "1893456000000",
                 "Status": 0, "Gifts": [{"key": 1, "value": 30, "title": "GEM"}]}])
            seeds.append((SOCIAL, (await ask(4, "USER_LOAD_MAIL", {}))["Body"]))
            backend.command(cmd="ranking", device=device,
                            info={"TimeEnd": "2024-03-03T10:00:00", "UserNew": "1", "RankingList": ["NewBie3"],
                                  "CurrLeaderBoard": "NewBie3", "RankType": "NewBie3"},
                            results=[{"type": "NewBieDay3", "result": 96.5}],
                            leaderboard={"TopUser": [], "MyData": {"Zone": 1, "Score": 20, "Value": "55.5"},
                                         "LeaderBoard": [{"RankNumber": 1, "UserId": "u1", "Score": 20,
                                                          "PlayerData": {"DisplayName": "Ann", "Zone": 1}}]})
            seeds.append((SOCIAL, (await ask(5, "GET_RANKING_INFO", {}))["Body"]))
            seeds.append((SOCIAL, (await ask(6, "GET_MAXSTAGE_RANKING", {}))["Body"]))
            seeds.append((SOCIAL, {"Rewards": [{"key": 1, "value": 10}, {"key": "2", "value": "5"}]}))

            async def push(**c):
                backend.command(cmd="push", **c)
                text = await frame()
                return json.loads(text[2:])[1]

            seeds.append((PUSH, await push(name="ON_USER_LOGIN", body={"FirstLoginToDay": True})))
            changed = {"Message": "synced", "Data": {GOLD: 1200, "OtherData_Nickname": "server"},
                       "ProtectedKey": ["INT|" + GOLD, "STR|OtherData_Nickname"], "AllKey": ["Language"],
                       "DataVersion": 41}
            pushed = await push(name="DATA_CHANGED_RESPONSE", body=changed)
            seeds.append((PUSH, pushed))
            seeds.append((DATA_CHANGED, pushed["Body"]))
            seeds.append((DATA_CHANGED_BODY, pushed["Body"]))
            backend.command(cmd="config", data={"log_client_data_handle": "0", "n": "12"})
            await ws.send_str("42" + json.dumps(["msgAsync", {"Name": "GET_REMOTE_CONFIG", "Log": False,
                                                              "Body": {}}]))
            config = json.loads((await frame())[2:])[1]
            seeds.append((PUSH, config))
            seeds.append((REMOTE_CONFIG, config["Body"]))
    backend.stop()

    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        os.remove(os.path.join(OUT, old))
    for i, (reader, value) in enumerate(seeds):
        with open(os.path.join(OUT, "reply%02d" % i), "wb") as f:
            f.write(bytes([reader]) + json.dumps(value).encode())
    print("wrote %d seeds to %s" % (len(seeds), OUT))


if __name__ == "__main__":
    asyncio.run(record())
