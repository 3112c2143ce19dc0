#!/usr/bin/env python3
"""Floods a practice house of its own with sockets on loopback, and measures what a player meanwhile goes through.

Usage: tools/flood/flood.py [--house PATH] [--seconds N] FLOOD

  wide              500 sockets from 50 addresses that send pings as fast as the house takes them and never read
  narrow            64 such sockets from one address
  descriptors       a house with 256 descriptors, and 300 connections from 6 addresses that each send an upgrade head
  keepalive         32 connections from one address that ask for the launch config again as soon as they are
                    answered, and one more that asked once and then stays idle; 40 s by default
  partial-messages  512 sockets from 8 addresses that each send a text message of 1 MiB less 2 bytes in pieces, never
                    its last one, and then a ping every 4 s
  partial-bodies    256 connections from 8 addresses that each send a head for a body of 1,000,000 bytes and all of
                    the body but 1 KB, and hold; each is opened once, and the flood lasts 40 s by default
  churn             one address that opens about 1,000 connections a second and holds each 2.5 s unread, while the
                    house admits 64 from it
  pongs             500 sockets from 50 addresses that send empty pongs as fast as the house takes them
  big-messages      64 sockets from one address that send messages of 1 MB before hello, one after another as fast as
                    the house takes them, and read what comes back
  boards-narrow     on a house with 100,000 named accounts, 64 keep-alive connections from one address that ask for
                    the chips board again as soon as they are answered
  boards-wide       the same from 240 addresses, one connection each

A socket that the house ends is opened again a second later, while the flood lasts. Throughout, a player from an
address of its own signs in over HTTP, opens the socket, waits for the reply to hello and then to a ping, again and
again. The figures printed: the house's peak resident memory, its memory some time after the flood, its share of a
core during the flood, and the player's times, worst and median, with how many took over a second and how many tries
failed; for keepalive the requests answered, and for partial-bodies how long the house took to end each connection.
Everything stays on 127.0.0.0/8, and the program stops by itself.
"""

import argparse
import dataclasses
import heapq
import itertools
import json
import os
import resource
import selectors
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import multiprocessing
import time
import urllib.parse

import costs

PLAYER_ADDRESS = "127.0.0.250"
PLAYER_PATIENCE = 10.0  # seconds, for one try
PLAYER_TARGET = 1.0  # seconds, that every try should take less than
AFTER_FLOOD = 30.0  # seconds, before the memory is read again
MAX_OPENINGS = 50  # of each flooding socket, its first included
REOPENING = 1.0  # seconds after the house has ended a flooding socket
HANDSHAKE = (
    "GET /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"
).encode()
MASK = b"\x37\xfa\x21\x3d"
# Opcodes of the frames a client sends.
TEXT, CONTINUATION, CLOSE, PING, PONG = 0x1, 0x0, 0x8, 0x9, 0xA


def client_frame(opcode, payload, final=True):
    """A frame as a client sends it, masked."""
    length = len(payload)
    first = (0x80 if final else 0) | opcode
    if length < 126:
        head = bytes([first, 0x80 | length])
    elif length < 1 << 16:
        head = bytes([first, 0x80 | 126]) + length.to_bytes(2, "big")
    else:
        head = bytes([first, 0x80 | 127]) + length.to_bytes(8, "big")
    mask = (MASK * (length // 4 + 1))[:length]
    return head + MASK + (int.from_bytes(payload, "big") ^ int.from_bytes(mask, "big")).to_bytes(length, "big")


def partial_message(size, piece):
    """A text message of that size in pieces, all of them but its final one."""
    text = b"a" * size
    frames = [client_frame(TEXT, text[:piece], False)]
    frames += [client_frame(CONTINUATION, text[at : at + piece], False) for at in range(piece, size, piece)]
    return b"".join(frames)


def http_head(method, path, headers):
    head = f"{method} {path} HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    return (head + "".join(f"{name}: {value}\r\n" for name, value in headers.items()) + "\r\n").encode()


@dataclasses.dataclass(frozen=True)
class Group:
    """Flooding sockets that behave alike. Each sends its opening, then its stream over and over as fast as the house
    takes it, and reads and drops whatever comes back unless it is deaf."""

    sockets: int
    addresses: int
    opening: bytes = HANDSHAKE
    stream: bytes = b""
    deaf: bool = False  # it notices that the house has ended it only when a send fails
    asks: bool = False  # it sends its opening again as soon as a whole HTTP reply has come
    pings: float = 0.0  # seconds between the pings it sends once it has opened, if any
    holds: float = 0.0  # seconds after which it closes and opens again at once, if any
    spread: float = 0.0  # seconds over which the first openings of the group are spread
    reopens: bool = True  # a second after the house has ended it; otherwise it is opened once, and timed
    # An opening that is a function is given what the plan prepares.


@dataclasses.dataclass(frozen=True)
class Plan:
    groups: tuple
    descriptors: int = 0  # that the house may open, or 0 for the system's limit
    seconds: float = 30.0
    accounts: int = 0  # named accounts that the house's folder holds before it starts
    prepare: object = None  # run against the house before the flood


MEGABYTE = 1000000
PINGS = client_frame(PING, b"p" * 125) * 512
EMPTY_PING = client_frame(PING, b"")
LAUNCH_CONFIG = http_head("GET", "/launch-config", {"Connection": "keep-alive"})
# All but the last piece of a message as large as the house takes, and all but 1 KB of a body.
PARTIAL_MESSAGE = HANDSHAKE + partial_message((1 << 20) - 2, 1 << 16)
PARTIAL_BODY = http_head("POST", "/api/auth.device", {"Content-Length": MEGABYTE}) + b"a" * (MEGABYTE - 1000)
BIG_MESSAGE = client_frame(TEXT, b'{"id":1,"op":"x","pad":"' + b"a" * (MEGABYTE - 26) + b'"}')


def chips_board(house):
    """The request for the chips board's first page, by one of the accounts that the house was filled with."""
    body = json.dumps({"device_id": costs.PROBE_DEVICE, "create": True}).encode()
    token = json.loads(http("127.0.0.1", house.port, "POST", "/api/auth.device", {"X-Server-Key": house.server_key},
                            body, "127.0.0.1")[1])["token"]
    board = json.dumps({"leaderboard_id": "chips", "limit": 50}).encode()
    headers = {"Connection": "keep-alive", "Authorization": f"Bearer {token}", "Content-Length": len(board)}
    return http_head("POST", "/api/leaderboard.list", headers) + board


FLOODS = {
    "wide": Plan((Group(500, 50, stream=PINGS, deaf=True),)),
    "narrow": Plan((Group(64, 1, stream=PINGS, deaf=True),)),
    "descriptors": Plan((Group(300, 6),), descriptors=256),
    # The second group is the connection that asked once and stays idle.
    "keepalive": Plan((Group(32, 1, opening=LAUNCH_CONFIG, asks=True), Group(1, 1, opening=LAUNCH_CONFIG)), seconds=40),
    "partial-messages": Plan((Group(512, 8, opening=PARTIAL_MESSAGE, pings=4),)),
    "partial-bodies": Plan((Group(256, 8, opening=PARTIAL_BODY, reopens=False),), seconds=40),
    # Each opening is turned away once 64 are open from the address.
    "churn": Plan((Group(2500, 1, opening=b"", deaf=True, holds=2.5, spread=2.5),)),
    "pongs": Plan((Group(500, 50, stream=client_frame(PONG, b"") * 10000, deaf=True),)),
    "big-messages": Plan((Group(64, 1, stream=BIG_MESSAGE),)),
    "boards-narrow": Plan((Group(64, 1, opening=lambda request: request, asks=True),), accounts=100000,
                          prepare=chips_board),
    "boards-wide": Plan((Group(240, 240, opening=lambda request: request, asks=True),), accounts=100000,
                        prepare=chips_board),
}


def flood_address(index, addresses):
    return f"127.0.{1 + index % addresses // 250}.{1 + index % addresses % 250}"


class House:
    """A release house with a fresh data folder, ended by SIGTERM."""

    def __init__(self, path, descriptors, accounts):
        self.data = tempfile.TemporaryDirectory(prefix="velmora-flood-")
        if accounts:
            costs.fill(path, self.data.name, accounts)

        def limit():
            if descriptors:
                resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors))

        self.process = subprocess.Popen(
            [path, "--data", self.data.name], stdout=subprocess.PIPE, text=True, preexec_fn=limit
        )
        url = urllib.parse.urlsplit(self.process.stdout.readline().strip())
        self.port = url.port
        config = json.loads(http(url.hostname, url.port, "GET", url.path, {}, b"", "127.0.0.1")[1])
        self.server_key = config["ServerKey_P"]
        self.peak = 0

    def status(self, key):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(key + ":"):
                    return int(line.split()[1]) * 1024
        return 0

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def watch(self):
        self.peak = max(self.peak, self.status("VmRSS"))

    def end(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.data.cleanup()


def http(host, port, method, path, headers, body, source):
    """One request on a connection of its own; the status and the body."""
    with socket.create_connection((host, port), PLAYER_PATIENCE, (source, 0)) as connection:
        head = f"{method} {path} HTTP/1.1\r\nHost: {host}:{port}\r\nConnection: close\r\n"
        head += "".join(f"{name}: {value}\r\n" for name, value in headers.items())
        connection.sendall(f"{head}Content-Length: {len(body)}\r\n\r\n".encode() + body)
        answer = b""
        while chunk := connection.recv(65536):
            answer += chunk
    status_line, _, rest = answer.partition(b"\r\n")
    return int(status_line.split()[1]), rest.partition(b"\r\n\r\n")[2]


def reply_length(buffer):
    """Of the whole HTTP reply that the buffer begins with, or 0 while it has not all come."""
    end = buffer.find(b"\r\n\r\n")
    if end < 0:
        return 0
    length = 0
    for line in bytes(buffer[:end]).split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value)
    return end + 4 + length if len(buffer) >= end + 4 + length else 0


def read_frame(connection, buffer):
    """The next frame from the house, which is never masked; its opcode and payload."""
    while True:
        if len(buffer) >= 2:
            length, at = buffer[1] & 0x7F, 2
            if length >= 126:
                size = 2 if length == 126 else 8
                if len(buffer) >= 2 + size:
                    length, at = int.from_bytes(buffer[2 : 2 + size], "big"), 2 + size
                else:
                    length = None
            if length is not None and len(buffer) >= at + length:
                frame = (buffer[0] & 0x0F, bytes(buffer[at : at + length]))
                del buffer[: at + length]
                return frame
        chunk = connection.recv(65536)
        if not chunk:
            raise ConnectionError("the socket ended")
        buffer += chunk


def ask(connection, buffer, request):
    """Sends a request over the socket and waits for its result."""
    connection.sendall(client_frame(TEXT, json.dumps(request).encode()))
    while True:
        opcode, payload = read_frame(connection, buffer)
        if opcode == CLOSE:
            raise ConnectionError("the house closed the socket")
        if opcode == TEXT and (reply := json.loads(payload)).get("id") == request["id"]:
            if "result" not in reply:
                raise ConnectionError(f"{request['op']} got {payload[:200].decode(errors='replace')}")
            return


def play_once(port, server_key, number):
    """Signs in, opens the socket, says hello and pings; the seconds it took."""
    start = time.monotonic()
    body = json.dumps({"device_id": f"flood-player-{number:06d}", "create": True}).encode()
    status, reply = http(
        "127.0.0.1", port, "POST", "/api/auth.device", {"X-Server-Key": server_key}, body, PLAYER_ADDRESS
    )
    if status != 200:
        raise ConnectionError(f"signing in got {status}")
    token = json.loads(reply)["token"]
    with socket.create_connection(("127.0.0.1", port), PLAYER_PATIENCE, (PLAYER_ADDRESS, 0)) as connection:
        connection.sendall(HANDSHAKE)
        buffer = bytearray()
        while b"\r\n\r\n" not in buffer:
            chunk = connection.recv(4096)
            if not chunk:
                raise ConnectionError("the handshake ended")
            buffer += chunk
        if not buffer.startswith(b"HTTP/1.1 101 "):
            raise ConnectionError(bytes(buffer.split(b"\r\n")[0]).decode())
        del buffer[: buffer.index(b"\r\n\r\n") + 4]
        ask(connection, buffer, {"id": 1, "op": "hello", "token": token, "appear_online": False})
        ask(connection, buffer, {"id": 2, "op": "ping"})
        connection.sendall(client_frame(CLOSE, b"\x03\xe8"))
    return time.monotonic() - start


class Player:
    """Plays again and again in a process of its own until told to stop, keeping each time or failure."""

    def __init__(self, house):
        self.halt = multiprocessing.Event()
        self.results, sending = multiprocessing.Pipe(False)
        self.process = multiprocessing.Process(target=self.run, args=(house.port, house.server_key, sending))
        self.process.start()
        self.times, self.failures = [], []

    def run(self, port, server_key, sending):
        number = 0
        while not self.halt.is_set():
            number += 1
            try:
                sending.send((play_once(port, server_key, number), None))
            except (OSError, ValueError) as error:
                sending.send((None, str(error)))
            self.halt.wait(0.25)
        sending.send(None)

    def stop(self):
        self.halt.set()
        while (result := self.results.recv()) is not None:
            (self.times.append if result[1] is None else self.failures.append)(result[0] or result[1])
        self.process.join()

    def summary(self):
        if not self.times:
            times = "none"
        else:
            slow = sum(1 for seconds in self.times if seconds >= PLAYER_TARGET)
            times = (f"worst {max(self.times):.3f} s, median {statistics.median(self.times):.3f} s, "
                     f"{slow} took {PLAYER_TARGET:g} s or more")
        failed = f" (first: {self.failures[0]})" if self.failures else ""
        return f"{len(self.times)} served, {times}; {len(self.failures)} failed{failed}"


class Opening:
    """One flooding socket from its opening until it ends."""

    def __init__(self, group, index, connection, opening):
        self.group, self.index, self.connection, self.opening = group, index, connection, opening
        self.unsent = [memoryview(opening)] if opening else []
        self.streamed = 0  # bytes of the stream sent, in the round under way
        self.replies = bytearray()  # of an asking socket, what has come of the next reply
        self.opened = time.monotonic()
        self.began = None  # when its first byte went
        self.events = 0  # those it is registered for
        self.live = True


class Flood:
    """The flooding sockets of a plan, driven from one thread."""

    def __init__(self, house, plan, prepared):
        self.house, self.prepared = house, prepared
        self.selector = selectors.DefaultSelector()
        self.timers = []  # (when, order, action, arguments)
        self.order = itertools.count()
        self.live = set()
        self.opened = self.ended = self.answered = 0
        self.lives = []  # of sockets opened once, the seconds from their first byte until the house ended them
        self.openings = {group: 0 for group in plan.groups}
        for group in plan.groups:
            for index in range(group.sockets):
                self.later(group.spread * index / group.sockets, self.open, group, index)
        self.run_timers(time.monotonic())

    def later(self, seconds, action, *arguments):
        heapq.heappush(self.timers, (time.monotonic() + seconds, next(self.order), action, arguments))

    def run_timers(self, now):
        while self.timers and self.timers[0][0] <= now:
            _, _, action, arguments = heapq.heappop(self.timers)
            action(*arguments)

    def open(self, group, index):
        if self.openings[group] >= group.sockets * MAX_OPENINGS:
            return
        connection = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        connection.setblocking(False)
        # The port is chosen on connecting, so that ports left waiting by earlier connections can be used again.
        connection.setsockopt(socket.IPPROTO_IP, getattr(socket, "IP_BIND_ADDRESS_NO_PORT", 24), 1)
        connection.bind((flood_address(index, group.addresses), 0))
        connection.connect_ex(("127.0.0.1", self.house.port))
        self.openings[group] += 1
        self.opened += 1
        first = group.opening(self.prepared) if callable(group.opening) else group.opening
        opening = Opening(group, index, connection, first)
        self.live.add(opening)
        self.listen(opening)
        if group.pings:
            self.later(group.pings, self.ping, opening)
        if group.holds:
            self.later(group.holds, self.release, opening)

    def listen(self, opening):
        """Registers the socket for what it waits to do next."""
        events = 0 if opening.group.deaf else selectors.EVENT_READ
        if opening.unsent or opening.group.stream:
            events |= selectors.EVENT_WRITE
        if events == opening.events:
            return
        if not opening.events:
            self.selector.register(opening.connection, events, opening)
        elif events:
            self.selector.modify(opening.connection, events, opening)
        else:
            self.selector.unregister(opening.connection)
        opening.events = events

    def ping(self, opening):
        if opening.live:
            opening.unsent.append(memoryview(EMPTY_PING))
            self.listen(opening)
            self.later(opening.group.pings, self.ping, opening)

    def release(self, opening):
        if opening.live:
            self.close(opening)
            self.open(opening.group, opening.index)

    def close(self, opening):
        if opening.events:
            self.selector.unregister(opening.connection)
        opening.connection.close()
        opening.live = False
        self.live.discard(opening)

    def send(self, opening):
        group = opening.group
        if opening.unsent:
            sent = opening.connection.send(opening.unsent[0])
            if sent and opening.began is None:
                opening.began = time.monotonic()
            opening.unsent[0] = opening.unsent[0][sent:]
            if not opening.unsent[0]:
                opening.unsent.pop(0)
                self.listen(opening)
        elif group.stream:
            sent = opening.connection.send(memoryview(group.stream)[opening.streamed :])
            opening.streamed = (opening.streamed + sent) % len(group.stream)

    def receive(self, opening):
        chunk = opening.connection.recv(1 << 16)
        if not chunk:
            raise ConnectionError("the house ended the connection")
        if opening.group.asks:
            opening.replies += chunk
            while length := reply_length(opening.replies):
                del opening.replies[:length]
                self.answered += 1
                opening.unsent.append(memoryview(opening.opening))
            self.listen(opening)

    def drive(self, until):
        watched = 0.0
        while (now := time.monotonic()) < until:
            if now > watched + 0.1:
                self.house.watch()
                watched = now
            self.run_timers(now)
            wait = min(0.1, max(0.0, self.timers[0][0] - now)) if self.timers else 0.1
            for key, events in self.selector.select(wait):
                try:
                    if events & selectors.EVENT_WRITE:
                        self.send(key.data)
                    if events & selectors.EVENT_READ:
                        self.receive(key.data)
                except BlockingIOError:
                    pass
                except OSError:
                    self.end(key.data)

    def end(self, opening):
        """After the house has ended the connection."""
        self.close(opening)
        self.ended += 1
        if opening.group.reopens:
            self.later(REOPENING, self.open, opening.group, opening.index)
        else:
            self.lives.append(time.monotonic() - (opening.began or opening.opened))

    def stop(self):
        """Closes every socket; how many of those opened once the house had not ended."""
        unended = sum(1 for opening in self.live if not opening.group.reopens)
        for opening in list(self.live):
            self.close(opening)
        self.selector.close()
        return unended


def measure(args):
    plan = FLOODS[args.flood]
    seconds = args.seconds or plan.seconds
    house = House(args.house, plan.descriptors, plan.accounts)
    try:
        house.watch()
        calm = house.status("VmRSS")
        cpu_before, started = house.cpu_seconds(), time.monotonic()
        prepared = plan.prepare(house) if plan.prepare else None
        flood = Flood(house, plan, prepared)
        player = Player(house)
        flood.drive(started + seconds)
        cpu = (house.cpu_seconds() - cpu_before) / (time.monotonic() - started)
        player.stop()
        unended = flood.stop()

        # Once the flood has gone, a player is served again at once.
        after = Player(house)
        gone = time.monotonic()
        while time.monotonic() < gone + AFTER_FLOOD:
            house.watch()
            time.sleep(0.1)
        after.stop()
        rest = house.status("VmRSS")
    finally:
        house.end()

    mib = 1 << 20
    groups = " and ".join(f"{group.sockets} sockets from {group.addresses} addresses" for group in plan.groups)
    print(f"flood: {args.flood}, {groups} for {seconds:g} s")
    print(f"  sockets opened: {flood.opened} ({flood.opened / seconds:.0f} a second), "
          f"ended by the house: {flood.ended}")
    if any(group.asks for group in plan.groups):
        print(f"  requests answered: {flood.answered} ({flood.answered / seconds:.0f} a second)")
    if once := sum(group.sockets for group in plan.groups if not group.reopens):
        worst = f", at worst {max(flood.lives):.1f} s after its first byte" if flood.lives else ""
        print(f"  opened once: {once}, ended by the house: {len(flood.lives)}{worst}; {unended} not ended during the "
              "flood")
    print(f"  house memory: {calm / mib:.0f} MiB before, peak {house.peak / mib:.0f} MiB, {rest / mib:.0f} MiB "
          f"{AFTER_FLOOD:g} s after the flood")
    print(f"  house CPU during the flood: {100 * cpu:.0f}% of a core")
    print(f"  player during the flood: {player.summary()}")
    print(f"  player after the flood: {after.summary()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("flood", choices=FLOODS)
    parser.add_argument("--house", default="build/release/bin/velmora-house")
    parser.add_argument(
        "--seconds", type=float, help="how long the flood lasts; 30 by default, unless the flood says otherwise"
    )
    args = parser.parse_args()
    if args.seconds is not None and not 1 <= args.seconds <= 300:
        parser.error("--seconds takes 1 to 300")
    resource.setrlimit(resource.RLIMIT_NOFILE, resource.getrlimit(resource.RLIMIT_NOFILE)[1:] * 2)
    measure(args)


if __name__ == "__main__":
    sys.exit(main())
