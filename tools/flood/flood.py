#!/usr/bin/env python3
"""Floods a practice house of its own with sockets on loopback, and measures what a player meanwhile goes through.

Usage: tools/flood/flood.py [--house PATH] [--seconds N] [--changes N] FLOOD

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
  unfinished        600 sockets from 10 addresses, opened over 5 s, each signed in with an account of its own and past
                    hello, that each send one text frame of 60,000 bytes without its final bit and then a ping every
                    4 s, and hold; and an idle connection from an address of its own that asked for the launch config
                    once; each is opened once
  trickled-heads    240 connections from 4 addresses that each send a head of 16,018 bytes in 1,450 short lines for a
                    body of 1 MB, and then the body a byte at a time, each byte in a packet of its own
  arrays            500 sockets from 50 addresses, each signed in with an account of its own and past hello, that send
                    64 KiB text messages that are JSON arrays of numbers as fast as the house takes them
  full-storm        1,024 connections from 16 addresses, 64 each, that send nothing and fill the house, and 2 s later
                    5 more addresses that each open about 1,000 connections a second and hold each 2.5 s unread
  heavy-heads       1,000 connections from 16 addresses that each send a head of 16,018 bytes in 1,700 short lines for
                    a body of 1 MB, and wait for the body
  no-hello          1,024 sockets from 16 addresses, 64 each, that ping every 2 s and never say hello, and 2 s later
                    5 more addresses that each open about 1,000 connections a second and hold each 2.5 s unread
  sitting           the same, but each of the 1,024 is signed in with an account of its own and past hello
  untaken           1,000 connections from 16 addresses, each with a receive buffer of 2 KB, that ask once for 200
                    accounts with avatars of 1 KiB by their ids and again by their usernames (a reply of 616 KB),
                    and never read
  untaken-reader    the same, and from 8 s a connection from an address of its own that asks for the same a second
                    after each of its requests and reads at once, opened again a second after the house ends it; the
                    figures say how many of its requests were answered whole; 20 s by default
  slow-takers       4 connections from one address, each with a receive buffer of 4 KB, that ask for 50 accounts
                    with avatars of 1 KiB by their ids and again by their usernames (a reply of 154 KB), take 4 KB of
                    it every 2 s, and ask again once it has come whole; and 4 more from another address that ask the
                    same once and take nothing; each is opened once, and the flood lasts 240 s by default
  waves             5 waves of 600 connections from 10 addresses, one every 12 s, each with a receive buffer of 4 KB,
                    that ask once for 36 accounts with avatars of 1 KiB by their ids and again by their usernames (a
                    reply of 111 KB), and never read; each is opened once, and the flood lasts 80 s by default
  boards-narrow     on a house with 100,000 named accounts, 64 keep-alive connections from one address that ask for
                    the chips board again as soon as they are answered
  boards-wide       the same from 240 addresses, one connection each
  boards-catch-up   not a flood but a measure: on a fresh house whose chips board has been asked for once, 100,000
                    accounts (or --changes N) signed in and named over HTTP as players do, from 16 addresses at once;
                    then the board asked for again, and a launch config from another address 5 ms later; then the
                    lister's next request, and the cost of renaming one account
  making-room       a full house of 1,024 places, of which one address holds 64: a connection with a receive buffer
                    of 4 KB that asks for 36 accounts with avatars of 1 KiB by their ids and again by their usernames
                    (a reply of 111 KB), takes 4 KB of it every 2 s, and asks again once it has come whole; a socket
                    signed in that pings every 2 s; and 62 keep-alive connections that asked for the launch config
                    once; 958 more such from 16 other addresses, so that the seated player and the player fill the
                    rest; then, 10 s in, 4 newcomers from 4 more addresses that each ask once; each is opened once,
                    and the flood lasts 90 s by default
  slow-readers      4 connections from 4 addresses, each opened once: one with a receive buffer of 4 KB that asks for
                    13 accounts with avatars of 1 KiB by their ids and again by their usernames (a reply of 40 KB),
                    takes 4 KB of it every 9 s, and asks again once it has come whole; one with a buffer of 64 KB that
                    asks the same for 100 accounts (308 KB) and takes 64 KB every 9 s; one with a buffer of 4 KB that
                    asks for the 40 KB and takes nothing; and one that takes 8 KB of it and stops; 240 s by default
  pipelined         1 connection with a receive buffer of 4 KB that sends a request for 36 accounts with avatars of
                    1 KiB (a reply of 111 KB) together with a request for the launch config, takes 4 KB every 2 s, and
                    sends both again as each answer comes whole; 75 s by default
  busy-hello        240 addresses, one keep-alive connection each, that each ask for 200 accounts with avatars of
                    1 KiB by their ids and again by their usernames every 2 s; and from 4 s on, 20 sockets from 20
                    of those addresses, each with an account of its own, that ping every 2 s and say hello 4.5 s
                    after their opening is answered; each hello socket is opened once, and the figures say how many
                    were kept and when the others were closed
  busy-reconnect    the same, but 200 sockets from 200 of the addresses that open together and say hello 4 s after
                    their opening is answered
  asking-again      2 connections from 2 addresses, each with a receive buffer of 2 KB and opened once, that take
                    nothing and ask again every 15 s whatever has come: one for the launch config, and one for a path
                    that is not there (a 404); 60 s by default
  sent-at-once      4 connections from 4 addresses, each opened once, that send their requests together and ask
                    nothing more: one sends 2,000 requests for the launch config (96 KB), and one sends 3 requests
                    for 100 accounts with avatars of 1 KiB by their ids and again by their usernames (a reply of
                    308 KB each) and one for the launch config, and both take 64 KB of the answers every 0.1 s; and
                    two more send the same each and take nothing; 60 s by default

A socket that the house ends is opened again a second later, while the flood lasts, unless the flood opens it once.
The accounts that a flood needs are made before it starts. Throughout, a player from an address of its own signs in
over HTTP, opens the socket, waits for the reply to hello and then to a ping, again and again; a try that the house
refuses with 503 counts as answered, and is told apart. Another player, from another address, has sat down at a card
table before the flood, plays each of its turns at once, and pings over its socket once a second. The figures printed:
the house's peak resident memory, its memory some time after the flood, its share of a core during the flood, the
player's times, worst and median, with how many took a second or more and how many tries failed, and the seated
player's worst ping, how many took a second or more and whether the house ended its socket; for keepalive the requests
answered, for the floods that open each socket once how many of each group the house ended, how, and how long after
their first byte, and for untaken the peak of what the house's sockets hold unsent in the system, in bytes and in the
memory that the system charges for them, alone and with the house's resident memory, closed connections included;
for slow-takers the replies that came whole, and when; for sent-at-once how many of the requests that each reading
connection sent were answered, and when the last answer came; for waves, too, what the system holds for the house's port
30 s after the last wave; for no-hello and sitting, of the player's tries that began after the flood's first 15 s, how
many were served and how many answered within a second. For boards-catch-up: the house's processor time for each account
made and named, that of the board request with the launch config's (read from each thread's scheduler statistics, as a
clock tick is too coarse for one request), the times that both took to be answered, that of the lister's next request,
and the house's time for one renaming, over 2,000 of them; the two players' figures then cover the whole measure.
Everything stays on 127.0.0.0/8, and the program stops by itself.
"""

import argparse
import base64
import collections
import concurrent.futures
import dataclasses
import heapq
import itertools
import json
import os
import re
import resource
import select
import selectors
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import multiprocessing
import time
import urllib.parse

import costs

PLAYER_ADDRESS = "127.0.0.250"
SEATED_ADDRESS = "127.0.0.251"
SEATED_PINGS = 1.0  # seconds between the seated player's pings
# What the seated player says at a Poker table, and hears.
POKER_TABLE, BUY_IN = 2, 10000
SIT_ON_SEAT, TURN_PLAYED, SIT_ON_SEAT_ANSWER, MY_TURN = 100, 200, 520, 702
SEAT_OCCUPIED, POKER_FOLD, POKER_CHECK = 3, 1, 2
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


def hello(token):
    return client_frame(TEXT, json.dumps({"id": 1, "op": "hello", "token": token, "appear_online": False}).encode())


def long_head(size, lines, body):
    """A head of that many bytes, most of them in that many short lines, for a body of that length."""
    head = http_head("POST", "/api/auth.device", {"Content-Length": body})
    filler = [f"x{line}: " for line in range(lines)]
    room = size - len(head) - sum(len(line) + 2 for line in filler)
    filler = [line + "a" * (room // lines + (index < room % lines)) + "\r\n" for index, line in enumerate(filler)]
    head = head[:-2] + "".join(filler).encode() + b"\r\n"
    assert len(head) == size
    return head


def number_array(size):
    """A JSON array of numbers, that many bytes long."""
    text = "[" + ",".join(str(number) for number in range(size // 5)) + "]"
    return (text[: size - 1].rstrip(",") + "]").ljust(size).encode()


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
    starts: float = 0.0  # seconds after the flood's start at which its first openings begin
    reopens: bool = True  # a second after the house has ended it; otherwise it is opened once, and timed
    hello: bool = False  # it has an account of its own, and says hello after its opening; the rest waits for the answer
    then: bytes = b""  # what it sends once hello has been answered
    first_address: int = 0  # the number of its first address, so that groups can keep apart
    receive_buffer: int = 0  # bytes that the system may hold for it unread, or 0 for the system's own
    trickles: bool = False  # each piece of its stream goes in a packet of its own
    every: float = 0.0  # seconds between the times it takes what has come, if it takes at a pace of its own
    takes: int = 0  # bytes that it takes at most each time; 0 for none, when it only looks whether it has been ended
    newcomer: bool = False  # it comes to a full house, and whether its first answer gave it a place is told
    stops: int = 0  # bytes after which it takes no more, and only looks, if any
    asks_every: float = 0.0  # seconds from one of its requests to the next, if it asks again at a pace of its own
    hello_at: float = 0.0  # seconds after the answer to its opening at which it says hello, if not at once
    repeats: float = 0.0  # seconds from one of its requests to the next, sent whatever it has taken of the answers
    tallies: bool = False  # how many of its requests were answered whole, and how often the house ended it, is told
    counts: bool = False  # it counts the whole HTTP replies that come, and asks nothing again


@dataclasses.dataclass(frozen=True)
class Plan:
    groups: tuple
    descriptors: int = 0  # that the house may open, or 0 for the system's limit
    seconds: float = 30.0
    # Run against the house before the flood starts; an opening that is a function is given what it returns.
    prepare: object = None
    accounts: int = 0  # named accounts that the house's folder holds before it starts
    queues: bool = False  # whether to watch what the house's sockets hold unsent in the system
    queued_at: float = 0.0  # seconds after the flood's start at which that is read once more and reported, if any
    settles: float = 0.0  # seconds after the start, if any, from which the player's tries are also summed up apart


MEGABYTE = 1000000
PINGS = client_frame(PING, b"p" * 125) * 512
EMPTY_PING = client_frame(PING, b"")
LAUNCH_CONFIG = http_head("GET", "/launch-config", {"Connection": "keep-alive"})
MISSING = http_head("GET", "/not-there", {"Connection": "keep-alive"})
# All but the last piece of a message as large as the house takes, and all but 1 KB of a body.
PARTIAL_MESSAGE = HANDSHAKE + partial_message((1 << 20) - 2, 1 << 16)
PARTIAL_BODY = http_head("POST", "/api/auth.device", {"Content-Length": MEGABYTE}) + b"a" * (MEGABYTE - 1000)
BIG_MESSAGE = client_frame(TEXT, b'{"id":1,"op":"x","pad":"' + b"a" * (MEGABYTE - 26) + b'"}')
UNFINISHED = client_frame(TEXT, b"a" * 60000, False)
TRICKLED_HEAD = long_head(16018, 1450, MEGABYTE)
HEAVY_HEAD = long_head(16018, 1700, MEGABYTE)
# 1,000 openings a second from each of 5 addresses, against a full house.
STORM = Group(12500, 5, opening=b"", deaf=True, holds=2.5, spread=2.5, starts=2, first_address=16)
NUMBERS = client_frame(TEXT, number_array(1 << 16))
# 240 addresses that each ask for 200 accounts every 2 s, a costly request: the one that the plan prepares.
BUSY = Group(240, 240, opening=lambda request: request, asks=True, asks_every=2)
# Requests sent together: 2,000 for the launch config, or 3 for a large reply and one for the launch config.
AT_ONCE = {
    "launch configs": lambda asked: http_head("GET", "/launch-config", {}) * 2000,
    "large replies": lambda asked: asked * 3 + http_head("GET", "/launch-config", {}),
}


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
    # The second group is an idle keep-alive connection, from an address that holds nothing else.
    "unfinished": Plan(
        (
            # Spread, so that the house has taken in most of the frames by the time they pass its budget.
            Group(600, 10, hello=True, then=UNFINISHED, pings=4, spread=5, reopens=False),
            Group(1, 1, opening=LAUNCH_CONFIG, reopens=False, first_address=10),
        )
    ),
    "trickled-heads": Plan((Group(240, 4, opening=TRICKLED_HEAD, stream=b"a", trickles=True),)),
    "arrays": Plan((Group(500, 50, hello=True, stream=NUMBERS),)),
    # The first group fills the house; the storm's openings are turned away, as in churn.
    "full-storm": Plan(
        (
            Group(1024, 16, opening=b""),
            STORM,
        )
    ),
    "heavy-heads": Plan((Group(1000, 16, opening=HEAVY_HEAD),)),
    # The first group fills the house, as in full-storm.
    "no-hello": Plan((Group(1024, 16, pings=2), STORM), settles=15),
    "sitting": Plan((Group(1024, 16, hello=True, pings=2), STORM), settles=15),
    # Each connection's opening is the request that the plan prepares.
    "untaken": Plan(
        (Group(1000, 16, opening=lambda request: request, deaf=True, receive_buffer=2048),),
        prepare=lambda house: users_asked(house, 200, 1024),
        queues=True,
    ),
    # The first group is untaken's; the second takes each answer as it comes, beside them.
    "untaken-reader": Plan(
        (
            Group(1000, 16, opening=lambda request: request, deaf=True, receive_buffer=2048),
            Group(1, 1, opening=lambda request: request, asks=True, asks_every=1, starts=8, first_address=16,
                  tallies=True),
        ),
        prepare=lambda house: users_asked(house, 200, 1024),
        seconds=20,
    ),
    # The first group takes its replies slowly; the second asks once and takes nothing.
    "slow-takers": Plan(
        (
            Group(4, 1, opening=lambda request: request, asks=True, reopens=False, receive_buffer=4096, every=2,
                  takes=4096),
            Group(4, 1, opening=lambda request: request, reopens=False, receive_buffer=4096, every=1, first_address=1),
        ),
        prepare=lambda house: users_asked(house, 50, 1024),
        queues=True,
        seconds=240,
    ),
    # Each wave comes from the same addresses as the others, as the house ends the one before.
    "waves": Plan(
        tuple(
            Group(600, 10, opening=lambda request: request, deaf=True, reopens=False, receive_buffer=4096,
                  starts=12 * wave)
            for wave in range(5)
        ),
        prepare=lambda house: users_asked(house, 36, 1024),
        queues=True,
        seconds=80,
        queued_at=78,
    ),
    "boards-narrow": Plan((Group(64, 1, opening=lambda request: request, asks=True),), accounts=100000,
                          prepare=chips_board),
    "boards-wide": Plan((Group(240, 240, opening=lambda request: request, asks=True),), accounts=100000,
                        prepare=chips_board),
    # The first three groups share the address that holds the most places.
    "making-room": Plan(
        (
            Group(1, 1, opening=lambda request: request, asks=True, reopens=False, receive_buffer=4096, every=2,
                  takes=4096),
            Group(1, 1, hello=True, pings=2, reopens=False),
            Group(62, 1, opening=LAUNCH_CONFIG, reopens=False),
            Group(958, 16, opening=LAUNCH_CONFIG, reopens=False, first_address=1),
            Group(4, 4, opening=LAUNCH_CONFIG, reopens=False, starts=10, first_address=17, newcomer=True),
        ),
        prepare=lambda house: users_asked(house, 36, 1024),
        seconds=90,
    ),
    # Each group is a connection of an address of its own, opened once, and asks for one of the replies prepared.
    "slow-readers": Plan(
        (
            Group(1, 1, opening=lambda asked: asked[13], asks=True, reopens=False, receive_buffer=4096, every=9,
                  takes=4096),
            Group(1, 1, opening=lambda asked: asked[100], asks=True, reopens=False, receive_buffer=65536, every=9,
                  takes=65536, first_address=1),
            Group(1, 1, opening=lambda asked: asked[13], reopens=False, receive_buffer=4096, every=1, first_address=2),
            Group(1, 1, opening=lambda asked: asked[13], reopens=False, receive_buffer=4096, every=1, takes=4096,
                  stops=8192, first_address=3),
        ),
        prepare=lambda house: {count: users_asked(house, count, 1024) for count in (13, 100)},
        seconds=240,
    ),
    # Its next request goes with the first, and waits whole in the house while the first reply is taken.
    "pipelined": Plan(
        (Group(1, 1, opening=lambda request: request + LAUNCH_CONFIG, asks=True, reopens=False, receive_buffer=4096,
               every=2, takes=4096),),
        prepare=lambda house: users_asked(house, 36, 1024),
        seconds=75,
    ),
    # The first group keeps the house busy; the second is timed. Its sockets share the busy addresses, as players do
    # their homes' other games, so that their turns come late.
    "busy-hello": Plan(
        (BUSY, Group(20, 20, hello=True, hello_at=4.5, pings=2, reopens=False, starts=4)),
        prepare=lambda house: users_asked(house, 200, 1024),
    ),
    "busy-reconnect": Plan(
        (BUSY, Group(200, 200, hello=True, hello_at=4, pings=2, reopens=False, starts=4)),
        prepare=lambda house: users_asked(house, 200, 1024),
    ),
    # Each only looks, every second, whether the house has ended it.
    "asking-again": Plan(
        (
            Group(1, 1, opening=LAUNCH_CONFIG, reopens=False, receive_buffer=2048, every=1, repeats=15),
            Group(1, 1, opening=MISSING, reopens=False, receive_buffer=2048, every=1, repeats=15, first_address=1),
        ),
        seconds=60,
    ),
    # The readers come first, each sent batch from an address of its own; the connections that take nothing follow.
    "sent-at-once": Plan(
        tuple(
            Group(1, 1, opening=AT_ONCE[batch], reopens=False, first_address=number, counts=reads,
                  every=0.1 if reads else 1, takes=65536 if reads else 0)
            for number, (reads, batch) in enumerate(itertools.product((True, False), AT_ONCE))
        ),
        prepare=lambda house: users_asked(house, 100, 1024),
        seconds=60,
    ),
}


CATCH_UP_MAKERS = 16  # addresses that make the accounts, on a keep-alive connection each
CATCH_UP_LATER = 0.005  # seconds between the board request and the launch config
CATCH_UP_OTHER = "127.0.0.252"  # the address of the launch config
RENAMES = 2000


def flood_address(number):
    return f"127.0.{1 + number // 250}.{1 + number % 250}"


class House:
    """A release house with a fresh data folder, ended by SIGTERM."""

    def __init__(self, path, descriptors, queues, accounts):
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
        self.queues = queues
        self.peak_queued = self.peak_charged = self.peak_together = self.peak_together_charged = 0
        self.peak_closed = 0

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

    def cpu_nanoseconds(self):
        """The time that the house's threads have run, to the nanosecond."""
        spent = 0
        for task in os.listdir(f"/proc/{self.process.pid}/task"):
            try:
                with open(f"/proc/{self.process.pid}/task/{task}/schedstat") as schedstat:
                    spent += int(schedstat.read().split()[0])
            except FileNotFoundError:
                pass  # a thread that has just ended
        return spent

    def send_queues(self):
        """What the system holds unsent for the house's connections, those that the house has closed and the system
        still sends on included: the bytes, the memory that it charges for them, and how many of them are closed."""
        sockets = subprocess.run(
            ["ss", "--tcp", "--numeric", "--memory", "--no-header", "state", "connected", f"( sport = :{self.port} )"],
            capture_output=True,
            text=True,
            check=True,
        ).stdout
        queued = charged = closed = 0
        for line in sockets.splitlines():
            if memory := re.search(r"skmem:\(.*\bw(\d+)", line):
                charged += int(memory[1])
            elif len(fields := line.split()) >= 3:
                queued += int(fields[2])
                # Those that still wait for their client to take what was sent, or to acknowledge the end.
                closed += fields[0] in ("FIN-WAIT-1", "CLOSING", "LAST-ACK")
        return queued, charged, closed

    def watch(self):
        resident = self.status("VmRSS")
        self.peak = max(self.peak, resident)
        if self.queues:
            queued, charged, closed = self.send_queues()
            self.peak_queued = max(self.peak_queued, queued)
            self.peak_closed = max(self.peak_closed, closed)
            self.peak_charged = max(self.peak_charged, charged)
            self.peak_together = max(self.peak_together, resident + queued)
            self.peak_together_charged = max(self.peak_together_charged, resident + charged)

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


def session(house, device):
    """The token of the account of that device, made if it is new."""
    body = json.dumps({"device_id": device, "create": True}).encode()
    status, reply = http(
        "127.0.0.1", house.port, "POST", "/api/auth.device", {"X-Server-Key": house.server_key}, body, "127.0.0.1"
    )
    if status != 200:
        raise RuntimeError(f"signing in {device} got {status}")
    return json.loads(reply)["token"]


def sessions(house, name, count):
    """Tokens of that many accounts of their own, made in parallel."""
    with concurrent.futures.ThreadPoolExecutor(16) as pool:
        return list(pool.map(lambda number: session(house, f"flood-{name}-{number:06d}"), range(count)))


def claims(token):
    """What a session token says of its account."""
    said = token.partition(".")[0]
    claimed = json.loads(base64.urlsafe_b64decode(said + "=" * (-len(said) % 4)))
    return {"id": claimed["user_id"], "username": claimed["username"]}


def users_asked(house, count, avatar):
    """A request for that many accounts by their ids and again by their usernames, the largest that the house takes,
    each of which has first been given an avatar of that many bytes, as a player gives one."""

    def make(number):
        token = session(house, f"flood-avatar-{number:06d}")
        payload = json.dumps({"data": {"avatar_url": "a" * avatar}})
        body = json.dumps({"rpc_id": "update_user_data", "payload": payload}).encode()
        status, reply = http(
            "127.0.0.1", house.port, "POST", "/api/rpc", {"Authorization": f"Bearer {token}"}, body, "127.0.0.1"
        )
        if status != 200:
            raise RuntimeError(f"setting an avatar got {status}: {reply[:200]}")
        return claims(token)

    with concurrent.futures.ThreadPoolExecutor(16) as pool:
        accounts = list(pool.map(make, range(count)))
    ids, usernames = [account["id"] for account in accounts], [account["username"] for account in accounts]
    body = json.dumps({"ids": ids, "usernames": usernames}).encode()
    asker = session(house, "flood-asker")
    return http_head("POST", "/api/users.get", {"Authorization": f"Bearer {asker}", "Content-Length": len(body)}) + body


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


def take_frame(buffer):
    """The frame from the house that the buffer begins with, which is never masked, as its opcode and payload; or None
    while it has not all come."""
    if len(buffer) < 2:
        return None
    length, at = buffer[1] & 0x7F, 2
    if length >= 126:
        size = 2 if length == 126 else 8
        if len(buffer) < 2 + size:
            return None
        length, at = int.from_bytes(buffer[2 : 2 + size], "big"), 2 + size
    if len(buffer) < at + length:
        return None
    frame = (buffer[0] & 0x0F, bytes(buffer[at : at + length]))
    del buffer[: at + length]
    return frame


def read_frame(connection, buffer):
    """The next frame from the house; its opcode and payload."""
    while (frame := take_frame(buffer)) is None:
        chunk = connection.recv(65536)
        if not chunk:
            raise ConnectionError("the socket ended")
        buffer += chunk
    return frame


def hello_answered(buffer):
    """Whether the house has upgraded the connection and answered its hello, in what it has sent so far."""
    end = buffer.find(b"\r\n\r\n")
    if end < 0:
        return False
    if not buffer.startswith(b"HTTP/1.1 101 "):
        raise ConnectionError(bytes(buffer.split(b"\r\n")[0]).decode())
    frames = bytearray(buffer[end + 4 :])
    while (frame := take_frame(frames)) is not None:
        if frame[0] == CLOSE:
            raise ConnectionError("the house closed the socket")
        if frame[0] == TEXT and (reply := json.loads(frame[1])).get("id") == 1:
            if "result" not in reply:
                raise ConnectionError(f"hello got {frame[1][:200].decode(errors='replace')}")
            return True
    return False


def wait_for(connection, buffer, wanted):
    """Reads the house's messages until one is wanted, and returns it."""
    while True:
        opcode, payload = read_frame(connection, buffer)
        if opcode == CLOSE:
            raise ConnectionError("the house closed the socket")
        if opcode == TEXT and wanted(message := json.loads(payload)):
            return message


def ask(connection, buffer, request):
    """Sends a request over the socket and waits for its result."""
    connection.sendall(client_frame(TEXT, json.dumps(request).encode()))
    reply = wait_for(connection, buffer, lambda message: message.get("id") == request["id"])
    if "result" not in reply:
        raise ConnectionError(f"{request['op']} got {json.dumps(reply)[:200]}")
    return reply["result"]


def upgrade(connection):
    """Opens the socket on a fresh connection; what has come after the house's answer, or None when it refused with
    503."""
    connection.sendall(HANDSHAKE)
    buffer = bytearray()
    while b"\r\n\r\n" not in buffer:
        chunk = connection.recv(4096)
        if not chunk:
            raise ConnectionError("the handshake ended")
        buffer += chunk
    if buffer.startswith(b"HTTP/1.1 503 "):
        return None
    if not buffer.startswith(b"HTTP/1.1 101 "):
        raise ConnectionError(bytes(buffer.split(b"\r\n")[0]).decode())
    del buffer[: buffer.index(b"\r\n\r\n") + 4]
    return buffer


def play_once(port, server_key, number):
    """Signs in, opens the socket, says hello and pings; the seconds it took, and whether it was served or refused
    with 503."""
    start = time.monotonic()
    body = json.dumps({"device_id": f"flood-player-{number:06d}", "create": True}).encode()
    status, reply = http(
        "127.0.0.1", port, "POST", "/api/auth.device", {"X-Server-Key": server_key}, body, PLAYER_ADDRESS
    )
    if status == 503:
        return time.monotonic() - start, "refused"
    if status != 200:
        raise ConnectionError(f"signing in got {status}")
    token = json.loads(reply)["token"]
    with socket.create_connection(("127.0.0.1", port), PLAYER_PATIENCE, (PLAYER_ADDRESS, 0)) as connection:
        if (buffer := upgrade(connection)) is None:
            return time.monotonic() - start, "refused"
        ask(connection, buffer, {"id": 1, "op": "hello", "token": token, "appear_online": False})
        ask(connection, buffer, {"id": 2, "op": "ping"})
        connection.sendall(client_frame(CLOSE, b"\x03\xe8"))
    return time.monotonic() - start, "served"


class Player:
    """Plays again and again in a process of its own until told to stop, keeping each time or failure."""

    def __init__(self, house):
        self.halt = multiprocessing.Event()
        self.results, sending = multiprocessing.Pipe(False)
        self.process = multiprocessing.Process(target=self.run, args=(house.port, house.server_key, sending))
        self.process.start()
        self.outcomes = {"served": [], "refused": [], "failed": []}  # the seconds of each try, or why it failed
        self.tries = []  # (outcome, seconds or why it failed, when it began)

    def run(self, port, server_key, sending):
        number = 0
        while not self.halt.is_set():
            number += 1
            began = time.monotonic()
            try:
                seconds, outcome = play_once(port, server_key, number)
                sending.send((outcome, seconds, began))
            except (OSError, ValueError) as error:
                sending.send(("failed", str(error), began))
            self.halt.wait(0.25)
        sending.send(None)

    def stop(self):
        self.halt.set()
        while (result := self.results.recv()) is not None:
            self.outcomes[result[0]].append(result[1])
            self.tries.append(result)
        self.process.join()

    def summary_since(self, since):
        """Of the tries that began then or later, how many were served, and how many answered, within the target."""
        tries = [(outcome, value) for outcome, value, began in self.tries if began >= since]
        if not tries:
            return "no tries"
        quick = [outcome for outcome, value in tries if outcome != "failed" and value < PLAYER_TARGET]
        served = quick.count("served")
        return (f"{len(tries)} tries, {served} served within {PLAYER_TARGET:g} s ({100 * served / len(tries):.0f}%), "
                f"{len(quick)} answered within {PLAYER_TARGET:g} s")

    def summary(self):
        served, refused, failures = self.outcomes["served"], self.outcomes["refused"], self.outcomes["failed"]
        text = f"{len(served)} served, {times_summary(served, True)}"
        if refused:
            text += f"; {len(refused)} refused with 503, {times_summary(refused, False)}"
        failed = f" (first: {failures[0]})" if failures else ""
        return f"{text}; {len(failures)} failed{failed}"


def times_summary(times, median):
    if not times:
        return "none"
    slow = sum(1 for seconds in times if seconds >= PLAYER_TARGET)
    middle = f", median {statistics.median(times):.3f} s" if median else ""
    return f"worst {max(times):.3f} s{middle}, {slow} took {PLAYER_TARGET:g} s or more"


def sit(port, token):
    """Signs in over the socket, opens a Poker table of the lowest stake and sits at it; the connection, and what has
    come on it."""
    connection = socket.create_connection(("127.0.0.1", port), PLAYER_PATIENCE, (SEATED_ADDRESS, 0))
    if (buffer := upgrade(connection)) is None:
        raise ConnectionError("the house refused the socket with 503")
    ask(connection, buffer, {"id": 1, "op": "hello", "token": token, "appear_online": False})
    search = json.dumps({"table_type": POKER_TABLE})
    tables = ask(connection, buffer, {"id": 2, "op": "rpc", "rpc_id": "get_game_tables", "payload": search})
    lowest = json.dumps({"match_id": json.loads(tables["payload"])["dummy_matches"][0]["match_id"]})
    created = ask(connection, buffer, {"id": 3, "op": "rpc", "rpc_id": "create_game_table", "payload": lowest})
    table = json.loads(created["payload"])["match_id"]
    match = ask(connection, buffer, {"id": 4, "op": "match.join", "match_id": table})
    for seat in range(9):
        sitting = {"seat_no_model": {"seat_no": seat}, "buy_in_model": {"buy_in_amount": BUY_IN, "auto_buy_in": True}}
        send_match(connection, match["match_id"], SIT_ON_SEAT, sitting)
        answer = wait_for(connection, buffer, lambda message: message.get("opcode") == SIT_ON_SEAT_ANSWER)
        outcome = json.loads(answer["body"]).get("error_code", 0)
        if outcome == 0:
            return connection, buffer, match["match_id"]
        if outcome != SEAT_OCCUPIED:
            break
    raise ConnectionError(f"sitting down got error {outcome}")


def send_match(connection, match_id, opcode, body):
    message = {"op": "match.send", "match_id": match_id, "opcode": opcode, "body": json.dumps(body)}
    connection.sendall(client_frame(TEXT, json.dumps(message).encode()))


class SeatedPlayer:
    """Sits at a table before the flood and stays, pinging once a second and playing each turn at once, in a process of
    its own until told to stop."""

    def __init__(self, house, token):
        self.halt = multiprocessing.Event()
        self.results, sending = multiprocessing.Pipe(False)
        self.process = multiprocessing.Process(target=self.run, args=(house.port, token, sending))
        self.process.start()
        if (seated := self.results.recv()) is not None:
            self.process.join()
            raise RuntimeError(f"the seated player could not sit: {seated}")
        self.times, self.unanswered, self.ended = [], 0, None

    def run(self, port, token, sending):
        try:
            connection, buffer, match_id = sit(port, token)
        except (OSError, ValueError, KeyError, IndexError) as error:
            sending.send(str(error))
            return
        sending.send(None)
        sending.send(self.stay(connection, buffer, match_id))

    def stay(self, connection, buffer, match_id):
        """Pings until told to stop or until the house ends the socket; the time of each ping, those unanswered
        counted until now, how many were, and when the socket ended if it did."""
        seated, times, asked = time.monotonic(), [], {}
        due, number, ended = seated, 100, None
        try:
            while not self.halt.is_set():
                if (now := time.monotonic()) >= due:
                    number += 1
                    connection.sendall(client_frame(TEXT, json.dumps({"id": number, "op": "ping"}).encode()))
                    asked[number], due = now, due + SEATED_PINGS
                if not select.select([connection], [], [], min(0.1, max(0.0, due - now)))[0]:
                    continue
                if not (chunk := connection.recv(65536)):
                    raise ConnectionError("its socket ended")
                buffer += chunk
                while (frame := take_frame(buffer)) is not None:
                    opcode, payload = frame
                    if opcode == CLOSE:
                        raise ConnectionError("the house closed its socket")
                    if opcode == PING:
                        connection.sendall(client_frame(PONG, payload))
                    elif opcode == TEXT:
                        message = json.loads(payload)
                        if (sent := asked.pop(message.get("id"), None)) is not None:
                            times.append(time.monotonic() - sent)
                        elif message.get("opcode") == MY_TURN:
                            options = json.loads(message["body"]).get("player_turn_info") or {}
                            action = POKER_CHECK if options.get("can_check") else POKER_FOLD
                            send_match(connection, match_id, TURN_PLAYED, {"raised_amount": 0, "player_action": action})
        except OSError as error:
            ended = f"{error} {time.monotonic() - seated:.1f} s after it sat down"
        now = time.monotonic()
        times += [now - sent for sent in asked.values()]
        return times, len(asked), ended

    def stop(self):
        self.halt.set()
        self.times, self.unanswered, self.ended = self.results.recv()
        self.process.join()

    def summary(self):
        unanswered = f" ({self.unanswered} unanswered, counted until the end)" if self.unanswered else ""
        return (f"{len(self.times)} pings{unanswered}, {times_summary(self.times, False)}; "
                f"{self.ended or 'its socket was kept'}")


class Opening:
    """One flooding socket from its opening until it ends."""

    def __init__(self, group, index, connection, opening):
        self.group, self.index, self.connection, self.opening = group, index, connection, opening
        self.unsent = [memoryview(opening)] if opening else []
        self.ready = not group.hello  # to send the rest
        self.streamed = 0  # bytes of the stream sent, in the round under way
        self.replies = bytearray()  # of an asking socket, what has come of the next reply
        self.opened = self.asked = time.monotonic()
        self.greeting = False  # whether it has the answer to its opening, when it says hello only later
        self.began = None  # when its first byte went
        self.events = 0  # those it is registered for
        self.took = 0  # bytes that it has taken
        self.last_took = None  # when it last took some
        self.live = True
        self.status = None  # the first line of its first answer, as far as the first piece brought it


class Flood:
    """The flooding sockets of a plan, driven from one thread."""

    def __init__(self, house, plan, tokens, prepared):
        self.house, self.plan, self.tokens, self.prepared = house, plan, tokens, prepared
        self.selector = selectors.DefaultSelector()
        self.timers = []  # (when, order, action, arguments)
        self.order = itertools.count()
        self.live = set()
        self.opened = self.ended = self.answered = 0
        # Of each group of sockets opened once, the seconds from their first byte until the house ended them.
        self.lives = {group: [] for group in plan.groups}
        self.endings = {group: collections.Counter() for group in plan.groups}  # how they ended
        self.openings = {group: 0 for group in plan.groups}
        # Of each group that takes at its own pace, the seconds from their first byte until each whole reply.
        self.wholes = {group: [] for group in plan.groups}
        # Of each group opened once, the seconds from when each last took some until the house ended it.
        self.after_taking = {group: [] for group in plan.groups}
        self.queued_then = None  # what the system held for the house's port at the plan's moment
        self.newcomers = []  # the openings of the groups that come to a full house
        # Of each group that is tallied, its requests, the whole answers to them, and how often the house ended it.
        self.tallies = {group: collections.Counter() for group in plan.groups}
        # Of each group that counts its replies, the seconds from their first byte until each whole reply.
        self.counted = {group: [] for group in plan.groups}
        self.started = time.monotonic()
        for group in plan.groups:
            for index in range(group.sockets):
                self.later(group.starts + group.spread * index / group.sockets, self.open, group, index)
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
        if group.receive_buffer:
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, group.receive_buffer)
        if group.trickles:
            connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        connection.bind((flood_address(group.first_address + index % group.addresses), 0))
        connection.connect_ex(("127.0.0.1", self.house.port))
        self.openings[group] += 1
        self.opened += 1
        first = group.opening(self.prepared) if callable(group.opening) else group.opening
        if group.hello and not group.hello_at:
            first += hello(self.tokens[group][index])
        opening = Opening(group, index, connection, first)
        self.live.add(opening)
        if group.newcomer:
            self.newcomers.append(opening)
        self.listen(opening)
        if group.pings:
            self.later(group.pings, self.ping, opening)
        if group.holds:
            self.later(group.holds, self.release, opening)
        if group.every:
            self.later(group.every, self.take, opening)
        if group.repeats:
            self.later(group.repeats, self.repeat, opening)
        self.tallies[group]["asked"] += 1

    def listen(self, opening):
        """Registers the socket for what it waits to do next."""
        events = 0 if opening.group.deaf or opening.group.every else selectors.EVENT_READ
        if opening.unsent or (opening.group.stream and opening.ready):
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

    def greet(self, opening):
        if opening.live:
            opening.unsent.append(memoryview(hello(self.tokens[opening.group][opening.index])))
            self.listen(opening)

    def ask_again(self, opening):
        if opening.live:
            opening.asked = time.monotonic()
            opening.unsent.append(memoryview(opening.opening))
            self.tallies[opening.group]["asked"] += 1
            self.listen(opening)

    def repeat(self, opening):
        if opening.live:
            self.ask_again(opening)
            self.later(opening.group.repeats, self.repeat, opening)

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
        elif group.stream and opening.ready:
            sent = opening.connection.send(memoryview(group.stream)[opening.streamed :])
            opening.streamed = (opening.streamed + sent) % len(group.stream)

    def take(self, opening):
        """Takes at most the group's share of what has come, or only looks whether the house has ended the
        connection."""
        if not opening.live:
            return
        try:
            if opening.group.takes and not (opening.group.stops and opening.took >= opening.group.stops):
                self.receive(opening, opening.group.takes)
            elif opening.connection.getsockopt(socket.IPPROTO_TCP, socket.TCP_INFO, 1)[0] != 1:  # established
                error = opening.connection.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR)
                raise OSError(error, os.strerror(error)) if error else ConnectionError("the house ended the connection")
        except BlockingIOError:
            pass
        except OSError as error:
            self.end(opening, error)
            return
        self.later(opening.group.every, self.take, opening)

    def receive(self, opening, most=1 << 16):
        chunk = opening.connection.recv(most)
        if not chunk:
            raise ConnectionError("the house ended the connection")
        if opening.status is None:
            opening.status = bytes(chunk.partition(b"\r\n")[0])
        opening.took += len(chunk)
        opening.last_took = time.monotonic()
        if not opening.ready:
            opening.replies += chunk
            if opening.group.hello_at and not opening.greeting and b"\r\n\r\n" in opening.replies:
                opening.greeting = True
                self.later(opening.group.hello_at, self.greet, opening)
            if hello_answered(opening.replies):
                opening.ready = True
                opening.replies.clear()
                if opening.group.then:
                    opening.unsent.append(memoryview(opening.group.then))
                self.listen(opening)
        elif opening.group.counts:
            opening.replies += chunk
            while length := reply_length(opening.replies):
                del opening.replies[:length]
                self.counted[opening.group].append(time.monotonic() - opening.began)
        elif opening.group.asks:
            opening.replies += chunk
            while length := reply_length(opening.replies):
                del opening.replies[:length]
                self.answered += 1
                self.tallies[opening.group]["whole"] += 1
                if opening.group.every:
                    self.wholes[opening.group].append(time.monotonic() - (opening.began or opening.opened))
                if opening.group.asks_every:
                    later = opening.asked + opening.group.asks_every - time.monotonic()
                    self.later(max(0.0, later), self.ask_again, opening)
                else:
                    opening.unsent.append(memoryview(opening.opening))
            self.listen(opening)

    def drive(self, until):
        watched = 0.0
        while (now := time.monotonic()) < until:
            if now > watched + 0.1:
                self.house.watch()
                watched = now
            if self.plan.queued_at and self.queued_then is None and now >= self.started + self.plan.queued_at:
                self.queued_then = self.house.send_queues()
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
                except OSError as error:
                    self.end(key.data, error)

    def end(self, opening, error):
        """After the house has ended the connection."""
        self.close(opening)
        self.ended += 1
        self.tallies[opening.group]["ended"] += 1
        if opening.group.reopens:
            self.later(REOPENING, self.open, opening.group, opening.index)
        else:
            self.lives[opening.group].append(time.monotonic() - (opening.began or opening.opened))
            if opening.last_took is not None:
                self.after_taking[opening.group].append(time.monotonic() - opening.last_took)
            self.endings[opening.group][str(error) if opening.ready else f"before hello was answered: {error}"] += 1

    def stop(self):
        """Closes every socket; of each group, how many the house had not ended."""
        unended = {group: sum(1 for opening in self.live if opening.group is group) for group in self.lives}
        for opening in list(self.live):
            self.close(opening)
        self.selector.close()
        return unended


def measure(args):
    plan = FLOODS[args.flood]
    seconds = args.seconds or plan.seconds
    house = House(args.house, plan.descriptors, plan.queues, plan.accounts)
    try:
        # Accounts are made before the flood, out of what is timed.
        tokens = {group: sessions(house, f"{number}", group.sockets) for number, group in enumerate(plan.groups)
                  if group.hello}
        prepared = plan.prepare(house) if plan.prepare else None
        seated = SeatedPlayer(house, session(house, "flood-seated"))
        house.watch()
        calm = house.status("VmRSS")
        cpu_before, started = house.cpu_seconds(), time.monotonic()
        flood = Flood(house, plan, tokens, prepared)
        player = Player(house)
        flood.drive(started + seconds)
        cpu = (house.cpu_seconds() - cpu_before) / (time.monotonic() - started)
        player.stop()
        seated.stop()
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
    for group in plan.groups:
        if not group.reopens:
            lives = flood.lives[group]
            worst = f", at worst {max(lives):.1f} s after its first byte" if lives else ""
            how = "".join(f"; {count} {ending}" for ending, count in flood.endings[group].most_common())
            print(f"  of {group.sockets} from {group.addresses} addresses, opened once: ended by the house "
                  f"{len(lives)}{worst}{how}; {unended[group]} not ended during the flood")
    print(f"  house memory: {calm / mib:.0f} MiB before, peak {house.peak / mib:.0f} MiB, {rest / mib:.0f} MiB "
          f"{AFTER_FLOOD:g} s after the flood")
    for group in plan.groups:
        if group.every and group.takes and not group.counts:
            wholes = ", ".join(f"{seconds:.1f}" for seconds in sorted(flood.wholes[group]))
            print(f"  of {group.sockets} that take {group.takes} bytes every {group.every:g} s: "
                  f"{len(flood.wholes[group])} replies came whole, after {wholes or 'none'} s")
    for group in plan.groups:
        if group.counts:
            asked = group.opening(prepared).count(b" HTTP/1.1\r\n") * group.sockets
            counted = flood.counted[group]
            last = f", the last {counted[-1]:.1f} s after its first byte" if counted else ""
            print(f"  of {group.sockets} that send {asked} requests at once: {len(counted)} answered{last}")
    for group in plan.groups:
        if group.newcomer:
            newcomers = [opening for opening in flood.newcomers if opening.group is group]
            placed = sum(1 for opening in newcomers if (opening.status or b"").startswith(b"HTTP/1.1 200 "))
            print(f"  of {group.sockets} newcomers: {placed} given a place, {len(newcomers) - placed} not; "
                  f"{unended[group]} stayed until the flood's end")
        if group.stops:
            since = ", ".join(f"{seconds:.1f}" for seconds in sorted(flood.after_taking[group]))
            print(f"  of {group.sockets} that take {group.stops} bytes and stop: ended by the house "
                  f"{since or 'never'} s after they last took some")
        if group.tallies:
            tally = flood.tallies[group]
            print(f"  of {group.sockets} that asks from {group.starts:g} s and reads at once: {tally['asked']} requests, "
                  f"{tally['whole']} answered whole, ended by the house {tally['ended']} times")
        if group.hello_at:
            closed = sorted(flood.lives[group])
            when = f", {closed[0]:.1f} to {closed[-1]:.1f} s after they opened" if closed else ""
            print(f"  of {group.sockets} that say hello {group.hello_at:g} s after they are upgraded: "
                  f"{unended[group]} kept, {len(closed)} closed{when}")
    if plan.queues:
        print(f"  unsent in the house's sockets: peak {house.peak_queued / mib:.1f} MiB, taking "
              f"{house.peak_charged / mib:.1f} MiB of the system's memory, at most {house.peak_closed} connections "
              f"closed; with the house's memory, peak {house.peak_together / mib:.0f} MiB, or "
              f"{house.peak_together_charged / mib:.0f} MiB")
    if flood.queued_then:
        queued, charged, closed = flood.queued_then
        print(f"  unsent in the house's sockets {plan.queued_at:g} s after the flood's start: {queued / mib:.1f} MiB, "
              f"taking {charged / mib:.1f} MiB of the system's memory, {closed} connections closed")
    print(f"  house CPU during the flood: {100 * cpu:.0f}% of a core")
    print(f"  player during the flood: {player.summary()}")
    if plan.settles:
        print(f"  player after the flood's first {plan.settles:g} s: {player.summary_since(started + plan.settles)}")
    print(f"  seated player during the flood: {seated.summary()}")
    print(f"  player after the flood: {after.summary()}")


def rename(connection, token, name):
    """Names the account as a player does."""
    payload = json.dumps({"data": {"display_name": name}, "is_created": True})
    body = json.dumps({"rpc_id": "update_user_data", "payload": payload}).encode()
    status, reply = connection.ask("POST", "/api/rpc", {"Authorization": f"Bearer {token}"}, body)
    if status != 200:
        raise RuntimeError(f"naming got {status}: {reply[:200]}")


def named_accounts(house, count):
    """Signs in and names that many new accounts, from CATCH_UP_MAKERS addresses at once."""

    def make(maker):
        connection = costs.Connection(house.port, flood_address(maker))
        for number in range(maker, count, CATCH_UP_MAKERS):
            body = json.dumps({"device_id": f"flood-named-{number:06d}", "create": True}).encode()
            status, reply = connection.ask("POST", "/api/auth.device", {"X-Server-Key": house.server_key}, body)
            if status != 200:
                raise RuntimeError(f"signing in got {status}")
            rename(connection, json.loads(reply)["token"], f"Named {number}")

    with concurrent.futures.ThreadPoolExecutor(CATCH_UP_MAKERS) as pool:
        list(pool.map(make, range(CATCH_UP_MAKERS)))


def catch_up(args):
    """The boards-catch-up measure."""
    changes = args.changes
    house = House(args.house, 0, False, 0)
    try:
        token = session(house, "flood-lister")
        lister, other = costs.Connection(house.port), costs.Connection(house.port, CATCH_UP_OTHER)
        headers = {"Authorization": f"Bearer {token}"}
        board = json.dumps({"leaderboard_id": "chips", "limit": 50}).encode()
        lister.ask("POST", "/api/leaderboard.list", headers, board)
        other.ask("GET", "/launch-config", {})
        seated = SeatedPlayer(house, session(house, "flood-seated"))
        player = Player(house)

        cpu, begun = house.cpu_nanoseconds(), time.monotonic()
        named_accounts(house, changes)
        making, made = time.monotonic() - begun, house.cpu_nanoseconds() - cpu

        config = {}

        def later(asked):
            time.sleep(max(0.0, asked + CATCH_UP_LATER - time.monotonic()))
            config["sent"] = time.monotonic()
            config["status"] = other.ask("GET", "/launch-config", {})[0]
            config["answered"] = time.monotonic()

        cpu, listing = house.cpu_nanoseconds(), time.monotonic()
        lister.send("POST", "/api/leaderboard.list", headers, board)
        thread = threading.Thread(target=later, args=(listing,))
        thread.start()
        status, reply = lister.answer()
        listed = time.monotonic()
        thread.join()
        spent = house.cpu_nanoseconds() - cpu
        records = len(json.loads(reply).get("records", []))

        asked = time.monotonic()
        lister.ask("GET", "/launch-config", {})
        next_request = time.monotonic() - asked

        cpu = house.cpu_nanoseconds()
        for number in range(RENAMES):
            rename(lister, token, f"Lister {number % 2}")
        renaming = (house.cpu_nanoseconds() - cpu) / RENAMES
        player.stop()
        seated.stop()
    finally:
        house.end()

    print(f"measure: boards-catch-up, {changes} accounts made and named after the chips board was first asked for")
    print(f"  making them: {making:.0f} s, {made / changes / 1e6:.3f} ms of the house's time each")
    print(f"  the board's next request: {spent / 1e6:.1f} ms of the house's time with the launch config's, answered "
          f"in {1000 * (listed - listing):.1f} ms ({status}, {records} records)")
    print(f"  the launch config sent {1000 * CATCH_UP_LATER:g} ms after it: answered in "
          f"{1000 * (config['answered'] - config['sent']):.1f} ms ({config['status']})")
    print(f"  the lister's next request: answered in {1000 * next_request:.1f} ms")
    print(f"  renaming one account: {renaming / 1e6:.3f} ms of the house's time, over {RENAMES}")
    print(f"  player during the measure: {player.summary()}")
    print(f"  seated player during the measure: {seated.summary()}")


MEASURES = {"boards-catch-up": catch_up}


def main():
    summary, _, floods = __doc__.partition("\n\n")
    parser = argparse.ArgumentParser(
        description=summary,
        epilog=floods.partition("\n\n")[2],
        formatter_class=argparse.RawDescriptionHelpFormatter,
    )
    parser.add_argument("flood", choices=[*FLOODS, *MEASURES], metavar="FLOOD", help="one of those below")
    parser.add_argument(
        "--house",
        metavar="PATH",
        default="build/release/bin/velmora-house",
        help="the house to flood, by default %(default)s",
    )
    parser.add_argument(
        "--seconds",
        metavar="N",
        type=float,
        help="how long the flood lasts; 30 by default, unless the flood says otherwise",
    )
    parser.add_argument(
        "--changes",
        metavar="N",
        type=int,
        default=100000,
        help="for boards-catch-up, the accounts made and named; %(default)s by default",
    )
    args = parser.parse_args()
    if args.seconds is not None and not 1 <= args.seconds <= 300:
        parser.error("--seconds takes 1 to 300")
    if not 1 <= args.changes <= 1000000:
        parser.error("--changes takes 1 to 1,000,000")
    resource.setrlimit(resource.RLIMIT_NOFILE, resource.getrlimit(resource.RLIMIT_NOFILE)[1:] * 2)
    MEASURES.get(args.flood, measure)(args)


if __name__ == "__main__":
    sys.exit(main())
