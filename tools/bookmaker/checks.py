"""Engine checks for one puzzle line (white to move, moves in UCI notation).

A line that ends in mate is a mate puzzle: every white move must be the
only move (by from/to squares) that mates that fast, and every black reply
must hold out as long as the best defence. Any other line is a win puzzle:
each white move must be the engine's choice and clearly better than every
other move, black's replies must be (within a few centipawns) the best
defence, and the line must end with white at least WIN_END ahead.
"""

from board import is_en_passant, normalize_fen, parse_placement
from uci import MATE, fmt_score

WIN_END = 500      # a win puzzle ends at least five pawns up
ALT_MAX = 250      # ... and no other white move may score above this
ALT_GAP = 400      # ... nor come within this of the stored move
REPLY_SLACK = 30   # black's stored reply may trail the best defence by this


class PuzzleError(Exception):
    pass


def check_line(engine, fen, line, depth):
    """Return (normalized fen, full UCI line, kind, final fen, notes).

    Raises PuzzleError with the reason when the line fails a check.
    """
    fen = normalize_fen(fen)
    validate(engine, fen)
    if len(line) % 2 != 1:
        raise PuzzleError("a line must end with a white move")
    engine.new_game()
    line = list(line)
    notes = []
    for i in range(len(line)):
        played = line[:i]
        cur_fen, _ = engine.board(fen, played)
        legal = engine.legal_moves(fen, played)
        mv = line[i]
        if mv not in legal and mv + "q" in legal:
            mv = line[i] = mv + "q"
        if mv not in legal:
            raise PuzzleError(f"ply {i + 1}: {mv} is not legal")
        if len(mv) == 5 and mv[4] != "q":
            raise PuzzleError(f"ply {i + 1}: underpromotion {mv}")
        if is_en_passant(parse_placement(cur_fen), mv):
            raise PuzzleError(f"ply {i + 1}: en passant {mv}")
    final_fen, checkers = engine.board(fen, line)
    final_legal = engine.legal_moves(fen, line)
    if not final_legal and not checkers:
        raise PuzzleError("line ends in stalemate")
    kind = "mate" if not final_legal else "win"
    for i, mv in enumerate(line):
        played = line[:i]
        legal = engine.legal_moves(fen, played)
        if i % 2 == 0:
            notes.append(_check_white(engine, fen, played, mv, legal, kind,
                                      (len(line) - i + 1) // 2, depth, i + 1))
        else:
            notes.append(_check_black(engine, fen, played, mv, kind, depth, i + 1))
    if kind == "win":
        end = -engine.analyse(fen, line, depth)[0][0]
        if end < WIN_END:
            raise PuzzleError(f"line ends at only {fmt_score(end)}")
        notes.append(f"end {fmt_score(end)}")
    return fen, line, kind, final_fen, notes


def validate(engine, fen):
    """Reject positions stockfish cannot search: a king missing or doubled,
    pawns on the first or last rank, or black in check with white to move."""
    b = parse_placement(fen)
    pieces = list(b.values())
    if pieces.count("K") != 1 or pieces.count("k") != 1:
        raise PuzzleError("each side needs exactly one king")
    if any(p in "Pp" and r in (1, 8) for (r, _), p in b.items()):
        raise PuzzleError("pawn on the first or last rank")
    if engine.board(fen.replace(" w ", " b ", 1))[1]:
        raise PuzzleError("black is in check with white to move")


def _check_white(engine, fen, played, mv, legal, kind, moves_left, depth, ply):
    best_score, best_pv = engine.analyse(fen, played, depth, multipv=2)[0]
    if best_pv[0][:4] != mv[:4]:
        raise PuzzleError(f"ply {ply}: engine prefers {best_pv[0]} ({fmt_score(best_score)})")
    others = [m for m in legal if m[:4] != mv[:4]]
    alt = engine.analyse(fen, played, depth, searchmoves=others)[0][0] if others else -MATE
    if kind == "mate":
        need = MATE - moves_left
        if best_score != need:
            raise PuzzleError(f"ply {ply}: {mv} scores {fmt_score(best_score)}, "
                              f"line needs #{moves_left}")
        if alt >= need:
            raise PuzzleError(f"ply {ply}: another move also mates ({fmt_score(alt)})")
    else:
        if best_score < WIN_END:
            raise PuzzleError(f"ply {ply}: {mv} scores only {fmt_score(best_score)}")
        if alt > ALT_MAX or alt > best_score - ALT_GAP:
            raise PuzzleError(f"ply {ply}: second best scores {fmt_score(alt)} "
                              f"against {fmt_score(best_score)}")
    return f"{mv} {fmt_score(best_score)} (next best {fmt_score(alt)})"


def _check_black(engine, fen, played, mv, kind, depth, ply):
    best_score, best_pv = engine.analyse(fen, played, depth)[0]
    mine = engine.analyse(fen, played, depth, searchmoves=[mv])[0][0]
    slack = 0 if kind == "mate" else REPLY_SLACK
    if mine < best_score - slack:
        raise PuzzleError(f"ply {ply}: reply {mv} ({fmt_score(-mine)}) is weaker than "
                          f"{best_pv[0]} ({fmt_score(-best_score)})")
    return f"{mv} {fmt_score(-mine)}"


def solve(engine, fen, max_white_moves, depth):
    """Engine line from ``fen``: best moves for both sides until mate (or
    ``max_white_moves`` white moves). Returns the UCI line or None."""
    fen = normalize_fen(fen)
    validate(engine, fen)
    engine.new_game()
    line = []
    for _ in range(max_white_moves):
        top = engine.analyse(fen, line, depth)
        if not top:
            return None
        line.append(top[0][1][0])
        if not engine.legal_moves(fen, line):
            return line
        reply = engine.analyse(fen, line, depth)
        if not reply:
            return None
        line.append(reply[0][1][0])
    return line
