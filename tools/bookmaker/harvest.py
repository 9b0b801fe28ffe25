#!/usr/bin/env python3
"""Find candidate puzzles in the problem collections of Debian's pychess.

Not needed to build the books (puzzles.txt already holds the chosen ones);
this is the helper used to choose them. Needs `apt-get install pychess`.

For every white-to-move mate position it lets the engine play the line and
keeps those that pass the same checks as the book maker. From each game
mate in two it also offers the mate in one left after the first two moves.
Output: one candidate per line, "tag | fen | line | credit".

    python3 tools/bookmaker/harvest.py --shard 0/2 --limit 200 > /tmp/cand0.txt
"""

import argparse
import random
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from checks import PuzzleError, check_line, solve  # noqa: E402
from uci import Engine  # noqa: E402

PUZZLES = Path("/usr/share/pychess/learn/puzzles")
OLV_LETTERS = {"K": "K", "Q": "Q", "R": "R", "B": "B", "S": "N", "P": "P"}


def game_candidates():
    for pgn in sorted(PUZZLES.glob("mate_in_*.pgn")):
        n = int(re.search(r"mate_in_(\d)", pgn.name).group(1))
        tags = {}
        for line in pgn.read_text(encoding="utf-8", errors="replace").splitlines():
            m = re.match(r'\[(\w+) "(.*)"\]', line)
            if m:
                tags[m.group(1)] = m.group(2)
            elif line.strip() and "FEN" in tags:
                year = tags.get("Date", "?")[:4]
                credit = (f"{tags.get('White', '?')} - {tags.get('Black', '?')}, "
                          f"{tags.get('Site', '?')} {year} (game; pychess {pgn.name})")
                yield f"g{n}", tags["FEN"], n, credit
                tags = {}


def olv_candidates():
    for olv in sorted(PUZZLES.glob("*.olv")):
        for block in olv.read_text(encoding="utf-8").split("\n---"):
            authors = re.findall(r"^\s+- (.+)$", block.split("source:")[0], re.M)
            # A source may stand on its line or, as a block ("source: |"), on the next.
            src = re.search(r"^source: (?:\|\n\s+)?(.+)$", block, re.M)
            date = re.search(r"^date: (\S+)", block, re.M)
            stip = re.search(r'^stipulation: "?#(\d)"?\s*$', block, re.M)
            white = re.search(r"white: \[(.*)\]", block)
            black = re.search(r"black: \[(.*)\]", block)
            if not (stip and white and black and authors) or int(stip.group(1)) > 3:
                continue
            board, ok = {}, True
            for side, lst in (("w", white.group(1)), ("b", black.group(1))):
                for p in [x.strip() for x in lst.split(",") if x.strip()]:
                    if len(p) != 3 or p[0] not in OLV_LETTERS:
                        ok = False
                        break
                    letter = OLV_LETTERS[p[0]]
                    board[(int(p[2]), ord(p[1]) - 96)] = letter if side == "w" else letter.lower()
            if not ok:
                continue
            rows = []
            for r in range(8, 0, -1):
                row, e = "", 0
                for f in range(1, 9):
                    if (r, f) in board:
                        row += (str(e) if e else "") + board[(r, f)]
                        e = 0
                    else:
                        e += 1
                rows.append(row + (str(e) if e else ""))
            credit = (f"{' & '.join(authors)}, {src.group(1).strip() if src else '?'}, "
                      f"{date.group(1) if date else '?'} (#{stip.group(1)}; pychess {olv.name})")
            credit = credit.replace(", |,", ",").replace("|", "/")  # '|' separates fields
            yield f"p{stip.group(1)}", "/".join(rows) + " w - - 0 1", int(stip.group(1)), credit


def _wanted(cand, args):
    if cand[0].startswith("g"):
        year = re.search(r" (\d{4}) \(game", cand[3])
        return bool(year) and int(year.group(1)) <= args.max_year
    return any(f"pychess {name}.olv" in cand[3] for name in args.olv.split(","))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--shard", default="0/1")
    ap.add_argument("--limit", type=int, default=100)
    ap.add_argument("--depth", type=int, default=16)
    ap.add_argument("--kinds", default="g1,g2,g3,g4,p2,p3")
    ap.add_argument("--collections", default="", help="only .olv files containing this")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--max-year", type=int, default=1950, help="oldest games only")
    ap.add_argument("--olv", default="loyd,baird,dawson,kubbel,lasker,horwitz,alekhine,cheron",
                    help="collections of composers long in the public domain")
    args = ap.parse_args()
    k, n = map(int, args.shard.split("/"))
    kinds = set(args.kinds.split(","))
    cands = [c for c in list(game_candidates()) + list(olv_candidates())
             if (c[0] in kinds or (c[0] == "g2" and "g1" in kinds))
             and args.collections in c[3] and _wanted(c, args)]
    random.Random(args.seed).shuffle(cands)
    cands = cands[k::n][:args.limit]
    eng = Engine()
    for tag, fen, moves, credit in cands:
        try:
            line = solve(eng, fen, moves, args.depth)
            if not line or len(line) != 2 * moves - 1:
                continue
            outs = []
            if tag == "g2" and "g1" in kinds:
                f1, _ = eng.board(fen, line[:2])
                outs.append(("g1", f1, line[2:], "final move of " + credit))
            if tag in kinds:
                outs.append((tag, fen, line, credit))
            for t, f, ln, c in outs:
                try:
                    nf, ln, kind, _, _ = check_line(eng, f, ln, args.depth)
                    print(f"{t} | {nf} | {' '.join(ln)} | {c}", flush=True)
                except PuzzleError as e:
                    print(f"# {t} rejected: {e} | {c}", file=sys.stderr, flush=True)
        except (PuzzleError, ValueError) as e:
            print(f"# {tag} rejected: {e}", file=sys.stderr, flush=True)
        except RuntimeError as e:  # the engine died on an odd position
            print(f"# {tag} rejected: {e} | {credit}", file=sys.stderr, flush=True)
            eng = Engine()
    eng.close()


if __name__ == "__main__":
    main()
