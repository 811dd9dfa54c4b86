#!/usr/bin/env python3
"""A hostile Engine.IO peer: a bare WebSocket server (aiohttp) that plays a
script of raw frames to every client, for the tests of what a server may
send that it should not.

Same protocol as server.py: the first stdout line is
{"event": "listening", "port": N}; JSON-line commands on stdin, one reply
line each, matched by "id".

Commands:
  script   steps: the script each new connection plays, in order:
             {"send": TEXT}      a text frame
             {"expect": PREFIX}  wait for a client frame starting with PREFIX
             {"close": true}     a clean WebSocket close
             {"reset": true}     a TCP reset (no close frame)
           after the last step the connection is held until the client goes.
  state    -> {"connections": N, "received": [TEXT...]}
  quit
"""

import argparse
import asyncio
import socket
import struct

from aiohttp import WSMsgType, web

from server import serve_commands

OPEN = '0{"sid":"hostile","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000}'
DEFAULT = [{"send": OPEN}, {"expect": "40"}, {"send": '40{"sid":"hostile-ns"}'}]


class Peer:
    def __init__(self):
        self.steps = DEFAULT
        self.connections = 0
        self.received = []

    async def serve(self, request):
        ws = web.WebSocketResponse(autoping=True)
        await ws.prepare(request)
        self.connections += 1
        steps = list(self.steps)

        async def next_text():
            async for msg in ws:
                if msg.type == WSMsgType.TEXT:
                    self.received.append(msg.data)
                    return msg.data
            return None

        for step in steps:
            if "send" in step:
                await ws.send_str(step["send"])
            elif "expect" in step:
                while True:
                    text = await next_text()
                    if text is None:
                        return ws
                    if text.startswith(step["expect"]):
                        break
            elif step.get("close"):
                await ws.close()
                return ws
            elif step.get("reset"):
                sock = request.transport.get_extra_info("socket")
                if sock is not None:
                    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                request.transport.abort()
                return ws
        while await next_text() is not None:
            pass
        return ws


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--state", default=None, help="ignored (the peer keeps nothing)")
    args = parser.parse_args()

    async def run():
        peer = Peer()
        app = web.Application()
        app.router.add_get("/socket.io/", peer.serve)

        async def command(c):
            if c.get("cmd") == "script":
                peer.steps = c["steps"]
                return {}
            if c.get("cmd") == "state":
                return {"connections": peer.connections, "received": peer.received}
            raise ValueError("unknown command %r" % c.get("cmd"))

        await serve_commands(app, args.host, args.port, command)

    asyncio.run(run())


if __name__ == "__main__":
    main()
