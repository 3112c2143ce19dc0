#!/usr/bin/env python3
"""Floods a practice house of its own with sockets on loopback, and measures what a player meanwhile goes through.

Usage: tools/flood/flood.py [--house PATH] [--seconds N] wide|narrow|descriptors

  wide         500 sockets from 50 addresses that send pings as fast as the house takes them and never read
  narrow       64 such sockets from one address
  descriptors  a house with 256 descriptors, and 300 connections from 6 addresses that each send an upgrade head

A socket that the house ends is opened again a second later, while the flood lasts. Throughout, a player from an address of its own
signs in over HTTP, opens the socket and waits for the reply to hello, again and again. The figures printed: the
house's peak resident memory, its memory some time after the flood, its share of a core during the flood, and the
player's times, worst and median, with how many tries failed. Everything stays on 127.0.0.0/8, and the program stops by
itself.
"""

import argparse
import base64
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

FLOODS = {
    # name: (sockets, addresses, the descriptor limit of the house or None, whether they ping)
    "wide": (500, 50, None, True),
    "narrow": (64, 1, None, True),
    "descriptors": (300, 6, 256, False),
}
PLAYER_ADDRESS = "127.0.0.250"
PLAYER_PATIENCE = 10.0  # seconds, for one try
AFTER_FLOOD = 30.0  # seconds, before the memory is read again
MAX_OPENINGS = 50  # of each flooding socket, its first included
REOPENING = 1.0  # seconds after the house has ended a flooding socket
HANDSHAKE = (
    "GET /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"
).encode()
MASK = b"\x37\xfa\x21\x3d"


def client_frame(opcode, payload):
    """A final frame as a client sends it, masked."""
    length = len(payload)
    if length < 126:
        head = bytes([0x80 | opcode, 0x80 | length])
    elif length < 1 << 16:
        head = bytes([0x80 | opcode, 0x80 | 126]) + length.to_bytes(2, "big")
    else:
        head = bytes([0x80 | opcode, 0x80 | 127]) + length.to_bytes(8, "big")
    return head + MASK + bytes(byte ^ MASK[i % 4] for i, byte in enumerate(payload))


PINGS = client_frame(0x9, b"p" * 125) * 512


def flood_address(index, addresses):
    return f"127.0.{1 + index % addresses // 250}.{1 + index % addresses % 250}"


class House:
    """A release house with a fresh data folder, ended by SIGTERM."""

    def __init__(self, path, descriptors):
        self.data = tempfile.TemporaryDirectory(prefix="velmora-flood-")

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


def play_once(port, server_key, number):
    """Signs in, opens the socket and says hello; the seconds it took."""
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
        hello = {"id": 1, "op": "hello", "token": token, "appear_online": False}
        connection.sendall(client_frame(0x1, json.dumps(hello).encode()))
        while True:
            opcode, payload = read_frame(connection, buffer)
            if opcode == 0x1 and json.loads(payload).get("id") == 1:
                break
            if opcode == 0x8:
                raise ConnectionError("the house closed the socket")
        connection.sendall(client_frame(0x8, b"\x03\xe8"))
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


class Flood:
    """The flooding sockets, driven from one thread. Those that ping never read."""

    def __init__(self, house, count, addresses, pings):
        self.house, self.count, self.addresses, self.pings = house, count, addresses, pings
        self.selector = selectors.DefaultSelector()
        self.opened = 0
        self.ended = 0
        self.reopening = []  # (when, index)
        for index in range(count):
            self.open(index)

    def open(self, index):
        if self.opened >= self.count * MAX_OPENINGS:
            return
        connection = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        connection.setblocking(False)
        connection.bind((flood_address(index, self.addresses), 0))
        connection.connect_ex(("127.0.0.1", self.house.port))
        self.opened += 1
        self.selector.register(connection, selectors.EVENT_WRITE, [index, memoryview(HANDSHAKE), 0])

    def step(self, connection, state):
        """Sends what is next; false once the house has ended the connection."""
        if state[1]:
            state[1] = state[1][connection.send(state[1]) :]
            if not state[1] and not self.pings:
                self.selector.modify(connection, selectors.EVENT_READ, state)
        elif self.pings:
            state[2] = (state[2] + connection.send(memoryview(PINGS)[state[2] :])) % len(PINGS)
        else:
            return bool(connection.recv(1 << 16))
        return True

    def drive(self, until):
        watched = 0.0
        while (now := time.monotonic()) < until:
            if now > watched + 0.1:
                self.house.watch()
                watched = now
            while self.reopening and self.reopening[0][0] <= now:
                self.open(self.reopening.pop(0)[1])
            for key, _ in self.selector.select(0.1):
                try:
                    if self.step(key.fileobj, key.data):
                        continue
                except BlockingIOError:
                    continue
                except OSError:
                    pass
                self.selector.unregister(key.fileobj)
                key.fileobj.close()
                self.ended += 1
                self.reopening.append((time.monotonic() + REOPENING, key.data[0]))

    def close(self):
        for key in list(self.selector.get_map().values()):
            key.fileobj.close()
        self.selector.close()


def measure(args):
    count, addresses, descriptors, pings = FLOODS[args.flood]
    house = House(args.house, descriptors)
    try:
        house.watch()
        calm = house.status("VmRSS")
        cpu_before, started = house.cpu_seconds(), time.monotonic()
        flood = Flood(house, count, addresses, pings)
        player = Player(house)
        flood.drive(started + args.seconds)
        cpu = (house.cpu_seconds() - cpu_before) / (time.monotonic() - started)
        player.stop()
        flood.close()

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

    def times(of):
        if not of.times:
            return "none"
        return f"worst {max(of.times):.3f} s, median {statistics.median(of.times):.3f} s"

    mib = 1 << 20
    print(f"flood: {args.flood}, {count} sockets from {addresses} addresses for {args.seconds:g} s")
    print(f"  sockets opened: {flood.opened}, ended by the house: {flood.ended}")
    print(f"  house memory: {calm / mib:.0f} MiB before, peak {house.peak / mib:.0f} MiB, {rest / mib:.0f} MiB "
          f"{AFTER_FLOOD:g} s after the flood")
    print(f"  house CPU during the flood: {100 * cpu:.0f}% of a core")
    print(f"  player during the flood: {len(player.times)} served, {times(player)}; {len(player.failures)} failed"
          + (f" (first: {player.failures[0]})" if player.failures else ""))
    print(f"  player after the flood: {len(after.times)} served, {times(after)}; {len(after.failures)} failed"
          + (f" (first: {after.failures[0]})" if after.failures else ""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("flood", choices=FLOODS)
    parser.add_argument("--house", default="build/release/bin/velmora-house")
    parser.add_argument("--seconds", type=float, default=30.0, help="how long the flood lasts; 30 by default")
    args = parser.parse_args()
    if not 1 <= args.seconds <= 300:
        parser.error("--seconds takes 1 to 300")
    resource.setrlimit(resource.RLIMIT_NOFILE, resource.getrlimit(resource.RLIMIT_NOFILE)[1:] * 2)
    measure(args)


if __name__ == "__main__":
    sys.exit(main())
