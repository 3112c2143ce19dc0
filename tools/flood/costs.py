#!/usr/bin/env python3
"""Measures the house's processor time for one request of each kind, on a house with many named accounts.

Usage: tools/flood/costs.py [--house PATH] [--accounts N] [--folder PATH] [--replies FILE]

The data folder is made once by the house itself, then filled while it is stopped with accounts as the house makes
them: guests that have named themselves, with chips and battle winnings as if they had played, one club for every 20 of
them with its members, and a probe account that has 199 friends. A folder kept with --folder is used again as it is,
so that two houses can be measured on the same data; each run works on a copy. For each request the house answers it
again and again on one keep-alive connection, and its user and system time from /proc, read before and after, is
divided by the number answered, as is the time that the answers took to come whole. --replies writes each reply's
body, so that two houses' answers can be compared.
"""

import argparse
import hashlib
import json
import os
import random
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.parse
import uuid

PROBE_DEVICE = "costs-probe"
CLUB_EVERY = 20
FRIENDS = 199
MIN_CPU = 1.0  # seconds of the house's time for each request measured, at least
MAX_TIMES = 3000
MAX_WALL = 20.0


def start(house, folder):
    process = subprocess.Popen([house, "--data", folder], stdout=subprocess.PIPE, text=True)
    url = urllib.parse.urlsplit(process.stdout.readline().strip())
    return process, url.port


def stop(process):
    process.terminate()
    process.wait(20)


def device_login(device):
    return "device:" + hashlib.sha256(device.encode()).hexdigest()


def fill(house, folder, accounts):
    """A folder made by the house, then given the accounts."""
    process, _ = start(house, folder)
    stop(process)
    rng = random.Random(26)
    now = int(time.time() * 1000)
    database = sqlite3.connect(os.path.join(folder, "house.sqlite"))
    rows, ids = [], []
    for number in range(accounts + 1):
        device = PROBE_DEVICE if number == 0 else f"costs-{number:06d}"
        account = str(uuid.UUID(int=rng.getrandbits(128), version=4))
        ids.append(account)
        hands = rng.randint(0, 2000)
        battles = rng.randint(0, 40) if rng.random() < 0.3 else 0
        rows.append((account, device_login(device), "player" + account.rsplit("-", 1)[1], f"Player {number}",
                     f"avatar_{number % 16 + 1}", rng.choice((100000, 100000, rng.randint(0, 8000000))), hands,
                     hands * rng.randint(15, 40) // 100, battles, battles * rng.randint(0, 12) * 250, now, now))
    with database:
        database.executemany(
            "INSERT INTO accounts (id, login, username, name, avatar_url, chips, hands_played, hands_won, "
            "battles_played, battle_chips_won, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            rows)
        members = ids[1:]
        rng.shuffle(members)
        for at in range(0, len(members) - CLUB_EVERY + 1, CLUB_EVERY):
            club = str(uuid.UUID(int=rng.getrandbits(128), version=4))
            name = "".join(rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(8))
            database.execute(
                "INSERT OR IGNORE INTO clubs (id, name, description, avatar_url, lang_tag, is_open, max_count, "
                "min_level, min_hands_won, country, battle_chips_won) VALUES (?, ?, '', 'club_avatar_1', 'en', 1, 50, "
                "1, 0, 0, ?)", (club, name, rng.randint(0, 4) * 25000))
            database.executemany("INSERT INTO members VALUES (?, ?, ?)",
                                 ((user, club, min(state, 2)) for state, user in
                                  enumerate(members[at:at + rng.randint(3, CLUB_EVERY)])))
        friends = rng.sample(ids[1:], FRIENDS)
        database.executemany("INSERT INTO friends VALUES (?, ?, 0), (?, ?, 0)",
                             ((ids[0], friend, friend, ids[0]) for friend in friends))
    database.close()


class Connection:
    """One keep-alive HTTP connection to the house."""

    def __init__(self, port, source="127.0.0.1"):
        self.socket = socket.create_connection(("127.0.0.1", port), 30, (source, 0))
        self.buffer = b""

    def ask(self, method, path, headers, body=b""):
        self.send(method, path, headers, body)
        return self.answer()

    def send(self, method, path, headers, body=b""):
        head = f"{method} {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n"
        head += "".join(f"{name}: {value}\r\n" for name, value in headers.items())
        self.socket.sendall(f"{head}Content-Length: {len(body)}\r\n\r\n".encode() + body)

    def answer(self):
        """The status and body of the next reply."""
        while b"\r\n\r\n" not in self.buffer:
            self.buffer += self.socket.recv(1 << 20)
        head, _, self.buffer = self.buffer.partition(b"\r\n\r\n")
        length = 0
        for line in head.split(b"\r\n")[1:]:
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                length = int(value)
        while len(self.buffer) < length:
            self.buffer += self.socket.recv(1 << 20)
        reply, self.buffer = self.buffer[:length], self.buffer[length:]
        return int(head.split()[1]), reply


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def requests(database):
    """Each request measured: its name, operation and body."""
    probe, = database.execute("SELECT id FROM accounts WHERE login = ?", (device_login(PROBE_DEVICE),)).fetchone()
    count, = database.execute("SELECT count(*) FROM accounts").fetchone()
    lowest, = database.execute("SELECT id FROM accounts WHERE name != '' ORDER BY chips, rowid DESC").fetchone()
    some = [row[0] for row in database.execute(
        "SELECT id FROM accounts WHERE name != '' AND rowid % ? = 7 LIMIT 200", (max(8, count // 200),))]
    club, = database.execute("SELECT id FROM clubs ORDER BY battle_chips_won, rowid DESC").fetchone()
    friends = [row[0] for row in database.execute("SELECT friend_id FROM friends WHERE user_id = ?", (probe,))]

    def board(board, limit, owners=()):
        return {"leaderboard_id": board, "limit": limit, "owner_ids": list(owners)}

    def rpc(rpc_id, payload):
        return {"rpc_id": rpc_id, "payload": json.dumps(payload)}

    return [
        ("chips board, a page of 50", "leaderboard.list", board("chips", 50)),
        ("friends' board, 199 friends and the player", "leaderboard.list", board("chips", 1, friends + [probe])),
        ("chips board, 200 owners anywhere", "leaderboard.list", board("chips", 1, some)),
        ("chips board, the lowest owner", "leaderboard.list", board("chips", 1, [lowest])),
        ("battle players' board, a page of 50", "leaderboard.list", board("battle_players", 50)),
        ("battle rank of the lowest player", "leaderboard.list", board("battle_players", 1, [lowest])),
        ("battle clubs' board, a page of 50", "leaderboard.list", board("battle_clubs", 50)),
        ("battle rank of the lowest club", "leaderboard.list", board("battle_clubs", 1, [club])),
        ("clubs, any name, 50", "groups.list", {"name": "%", "limit": 50}),
        ("clubs, names that begin AB, 50", "groups.list", {"name": "AB%", "limit": 50}),
        ("a club's members", "groups.members", {"group_id": club}),
        ("the player's club", "groups.of_user", {"user_id": probe}),
        ("200 users by id", "users.get", {"ids": some}),
        ("the player's account", "account.get", {}),
        ("199 friends", "friends.list", {}),
        ("the inbox", "notifications.list", {"limit": 100}),
        ("tables of a kind", "rpc", rpc("get_game_tables", {"game_type": 0, "is_private": False})),
        ("online counts", "rpc", rpc("get_matches_online_users_count", {})),
        ("donation allowances", "rpc", rpc("get_user_donation_info", {})),
        ("last match amount", "rpc", rpc("get_last_match_amount", {})),
        ("active battles", "rpc", rpc("get_active_battle", {})),
        ("naming the player, as it was", "rpc", rpc("update_user_data", {"data": {"display_name": "Player 0"}})),
    ]


def measure(house, folder, replies_path):
    copy = tempfile.mkdtemp(prefix="velmora-costs-")
    try:
        for name in ("house.sqlite", "house.sqlite-wal"):
            if os.path.exists(os.path.join(folder, name)):
                shutil.copy(os.path.join(folder, name), copy)
        started = time.monotonic()
        process, port = start(house, copy)
        print(f"{house}: started in {time.monotonic() - started:.2f} s, "
              f"{cpu_seconds(process.pid):.2f} s of processor time", flush=True)
        try:
            connection = Connection(port)
            status, config = connection.ask("GET", "/launch-config", {})
            key = json.loads(config)["ServerKey_P"]
            body = json.dumps({"device_id": PROBE_DEVICE, "create": True}).encode()
            status, reply = connection.ask("POST", "/api/auth.device", {"X-Server-Key": key}, body)
            token = json.loads(reply)["token"]
            headers = {"Authorization": f"Bearer {token}", "Content-Type": "application/json"}
            database = sqlite3.connect(f"file:{os.path.join(copy, 'house.sqlite')}?mode=ro", uri=True)
            replies = {}
            for name, operation, request in requests(database):
                body = json.dumps(request).encode()
                status, reply = connection.ask("POST", f"/api/{operation}", headers, body)
                replies[name] = [status, reply.decode(errors="replace")]
                times, begun, before = 0, time.monotonic(), cpu_seconds(process.pid)
                while (cpu_seconds(process.pid) - before < MIN_CPU and times < MAX_TIMES
                       and time.monotonic() - begun < MAX_WALL):
                    connection.ask("POST", f"/api/{operation}", headers, body)
                    times += 1
                spent, waited = cpu_seconds(process.pid) - before, time.monotonic() - begun
                print(f"  {name:45} {1000 * spent / times:9.3f} ms, {1000 * waited / times:8.3f} ms to answer "
                      f"({times} answered, {status}, {len(reply)} bytes)", flush=True)
            if replies_path:
                with open(replies_path, "w") as out:
                    json.dump(replies, out, indent=1)
        finally:
            stop(process)
    finally:
        shutil.rmtree(copy)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--house", default="build/release/bin/velmora-house")
    parser.add_argument("--accounts", type=int, default=100000)
    parser.add_argument("--folder", help="kept, and used again if it is there")
    parser.add_argument("--replies", help="a file for each reply's body")
    args = parser.parse_args()
    folder = args.folder or tempfile.mkdtemp(prefix="velmora-costs-data-")
    try:
        if not os.path.exists(os.path.join(folder, "house.sqlite")):
            os.makedirs(folder, exist_ok=True)
            started = time.monotonic()
            fill(args.house, folder, args.accounts)
            print(f"filled {folder} with {args.accounts} named accounts in {time.monotonic() - started:.0f} s")
        measure(args.house, folder, args.replies)
    finally:
        if not args.folder:
            shutil.rmtree(folder)


if __name__ == "__main__":
    sys.exit(main())
