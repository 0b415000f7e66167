"""The game server: one chat room. SAY carries a text, and LINE a speaker and a text.

A text may hold emoji, ≙NAME≙ for the game's picture NAME, and <url=SCREEN>words</url> for a link to a screen of the
game. Guests' texts are passed on without their markup, so that only the server's own lines carry pictures and links.
"""

import json
import re
import secrets
import socketserver
import struct
import sys
import threading
from pathlib import Path

import pike

SAY, LINE = 1, 2
LONGEST_FRAME = 4092
MARKUP = re.compile(r"≙|</?[a-z]+(=[^>]*)?>")


def string(text):
    data = text.encode()
    return struct.pack(">H", len(data)) + data


def plain(text):
    return MARKUP.sub("", text)


class Guest(socketserver.StreamRequestHandler):
    def handle(self):
        seed = secrets.randbits(32)
        self.incoming, self.outgoing = (pike.keystream(seed, self.server.seed_mask) for _ in range(2))
        try:
            self.wfile.write(struct.pack(">iiI", 8, 0, seed))
            self.hear("Warden", "Welcome to the keep \U0001F600 Who leads? See <url=ranking>the ranking</url>.")
            self.hear("Smith", "A tower is 50 ≙coin≙ today \u2764")
            self.server.guests.add(self)
            while frame := self.read_frame():
                if int.from_bytes(frame[:4], "big") == SAY:
                    self.server.announce("Guest", plain(frame[6:].decode(errors="replace")))
        except ConnectionError:
            pass  # The game has quit or restarted.
        finally:
            with self.server.lock:
                self.server.guests.discard(self)

    def read_frame(self):
        length = int.from_bytes(pike.apply(self.incoming, self.rfile.read(4)), "big")
        return pike.apply(self.incoming, self.rfile.read(length)) if 4 <= length <= LONGEST_FRAME else None

    def hear(self, speaker, text):
        frame = struct.pack(">i", LINE) + string(speaker) + string(text)
        self.wfile.write(pike.apply(self.outgoing, struct.pack(">i", len(frame)) + frame))


class ChatServer(socketserver.ThreadingTCPServer):
    daemon_threads = True

    def __init__(self, address, seed_mask):
        super().__init__(address, Guest)
        self.seed_mask = seed_mask
        self.guests = set()
        self.lock = threading.Lock()

    def announce(self, speaker, text):
        with self.lock:
            for guest in list(self.guests):
                try:
                    guest.hear(speaker, text)
                except ConnectionError:
                    self.guests.discard(guest)


if __name__ == "__main__":
    # The chat room alone, on a free loopback port, which it names on standard error.
    keys = json.loads((Path(__file__).resolve().parent.parent / "game.json").read_text())["keys"]
    room = ChatServer(("127.0.0.1", 0), keys["seed_mask"])
    print(f"chat on port {room.server_address[1]}", file=sys.stderr, flush=True)
    try:
        room.serve_forever()
    except KeyboardInterrupt:
        pass
