"""Minimal UCI client for Stockfish, plus the engine-backed puzzle check.

Only what the book maker needs: legal moves (``go perft 1``), the
resulting FEN and checkers (``d``), and fixed-depth searches with MultiPV
or a restricted move list (``searchmoves``).
"""

import os
import shutil
import subprocess
import sys

MATE = 100000  # a mate in n scores MATE - n (for the side to move)


def find_stockfish(install=True):
    """Path of the stockfish binary; installs the Debian package if missing."""
    for cand in (shutil.which("stockfish"), "/usr/games/stockfish"):
        if cand and os.access(cand, os.X_OK):
            return cand
    if not install:
        return None
    if os.geteuid() != 0:
        sys.exit("stockfish is missing: run 'apt-get install -y stockfish' as root")
    print("installing stockfish with apt-get ...", file=sys.stderr)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "update"], check=True, env=env)
    subprocess.run(["apt-get", "install", "-y", "stockfish"], check=True, env=env)
    return find_stockfish(install=False) or sys.exit("stockfish install failed")


class Engine:
    def __init__(self, path=None, hash_mb=64):
        self.proc = subprocess.Popen(
            [path or find_stockfish()], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            text=True, bufsize=1)
        self._send("uci")
        self._until(lambda l: l == "uciok")
        # One thread: fixed-depth searches are then repeatable run to run.
        self._send("setoption name Threads value 1")
        self._send(f"setoption name Hash value {hash_mb}")
        self._multipv = None
        self.new_game()

    def close(self):
        try:
            self._send("quit")
            self.proc.wait(timeout=5)
        except Exception:
            self.proc.kill()

    def _send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def _until(self, stop):
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("stockfish exited")
            line = line.rstrip("\n")
            lines.append(line)
            if stop(line):
                return lines

    def new_game(self):
        self._send("ucinewgame")
        self._send("isready")
        self._until(lambda l: l == "readyok")

    def _position(self, fen, moves):
        cmd = f"position fen {fen}"
        if moves:
            cmd += " moves " + " ".join(moves)
        self._send(cmd)

    def legal_moves(self, fen, moves=()):
        self._position(fen, moves)
        self._send("go perft 1")
        lines = self._until(lambda l: l.startswith("Nodes searched"))
        return [l.split(":")[0] for l in lines if ":" in l and not l.startswith("Nodes")]

    def board(self, fen, moves=()):
        """(fen, checkers) of the position after ``moves``."""
        self._position(fen, moves)
        self._send("d")
        lines = self._until(lambda l: l.startswith("Checkers:"))
        out_fen = next(l[5:].strip() for l in lines if l.startswith("Fen: "))
        checkers = lines[-1][len("Checkers:"):].split()
        return out_fen, checkers

    def analyse(self, fen, moves=(), depth=18, multipv=1, searchmoves=None):
        """List of (score, pv) best first; score from the mover's view."""
        if multipv != self._multipv:
            self._send(f"setoption name MultiPV value {multipv}")
            self._multipv = multipv
        self._position(fen, moves)
        cmd = f"go depth {depth}"
        if searchmoves:
            cmd += " searchmoves " + " ".join(searchmoves)
        self._send(cmd)
        lines = self._until(lambda l: l.startswith("bestmove"))
        best = {}
        for l in lines:
            t = l.split()
            if not t or t[0] != "info" or "pv" not in t or "score" not in t:
                continue
            if "lowerbound" in t or "upperbound" in t:
                continue
            idx = int(t[t.index("multipv") + 1]) if "multipv" in t else 1
            kind, val = t[t.index("score") + 1], int(t[t.index("score") + 2])
            if kind == "mate":
                score = MATE - val if val > 0 else -MATE - val
            else:
                score = val
            best[idx] = (score, t[t.index("pv") + 1:])
        return [best[i] for i in sorted(best)]


def fmt_score(s):
    if s >= MATE - 500:
        return f"#{MATE - s}"
    if s <= -MATE + 500:
        return f"#-{s + MATE}"
    return f"{s / 100:+.2f}"
