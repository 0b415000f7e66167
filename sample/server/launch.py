#!/usr/bin/env python3
"""launch.py VORPEL FOLDER [options of `vorpel run`]

Packs the sample into FOLDER, with a newer edition for it to download, and runs it. The servers listen on free
loopback ports, and end with the game.
"""

import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import threading
from pathlib import Path

from chat import ChatServer

SAMPLE = Path(__file__).resolve().parent.parent
ANY_PORT = ("127.0.0.1", 0)


class WebHost(http.server.SimpleHTTPRequestHandler):
    """The content host, which serves a folder as it is, and the tracking host."""

    def do_POST(self):
        if self.path != "/api/stat/prelogin":
            return self.send_error(404)
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.send_response(200)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"ok")

    def log_message(self, *_):
        pass


def start(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def pack(vorpel, app, settings, news=None):
    source = app.with_name("source")
    shutil.rmtree(source, ignore_errors=True)
    shutil.copytree(SAMPLE, source)
    (source / "game.json").write_text(json.dumps(settings))
    if news:
        (source / "content/news.txt").write_text(news)
    if status := subprocess.call([vorpel, "pack", source, app]):
        sys.exit(status)


def main(vorpel, folder, *options):
    folder = Path(folder).resolve()
    settings = json.loads((SAMPLE / "game.json").read_text())
    handler = functools.partial(WebHost, directory=folder / "next/update")
    host = f"http://127.0.0.1:{start(http.server.ThreadingHTTPServer(ANY_PORT, handler))}"
    chat_port = start(ChatServer(ANY_PORT, settings["keys"]["seed_mask"]))

    settings["logdata_url"] = [host]
    series, _, build = settings["content_version"].rpartition(".")
    pack(vorpel, folder / "app", settings)
    pack(vorpel, folder / "next", settings | {"content_version": f"{series}.{int(build) + 1}"},
         news="Fresh from the host: the slimes are here!")

    # Forget earlier downloads, which would hide edits to the source. The preferences are a file, and stay.
    for downloads in (folder / "data").glob("*/"):
        shutil.rmtree(downloads)
    return subprocess.call([vorpel, "run", folder / "app", "--data", folder / "data", *options],
                           env=os.environ | {"SAMPLE_HOST": host, "SAMPLE_CHAT_PORT": str(chat_port)})


if __name__ == "__main__":
    try:
        sys.exit(main(*sys.argv[1:]) if len(sys.argv) > 2 else __doc__)
    except KeyboardInterrupt:
        sys.exit(130)
