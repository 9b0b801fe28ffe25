"""Board helpers: FEN handling and the trainer's book record layout.

Squares are (rank, file) pairs, both 1..8 (a = 1). FEN letters are used
inside this module (upper case = white); the book alphabet differs and is
converted only in ``book_position``/``parse_book_position``.
"""

FEN_TO_BOOK = {"K": "c", "Q": "q", "R": "r", "B": "b", "N": "k", "P": "p",
               "k": "C", "q": "Q", "r": "R", "b": "B", "n": "K", "p": "P"}
BOOK_TO_FEN = {v: k for k, v in FEN_TO_BOOK.items()}
BOOK_ALPHABET = set(BOOK_TO_FEN) | {"*"}


def square(name):
    return int(name[1]), ord(name[0]) - ord("a") + 1


def square_name(sq):
    return "abcdefgh"[sq[1] - 1] + str(sq[0])


def parse_placement(fen):
    """{(rank, file): fen letter} for the piece field of a FEN."""
    board = {}
    for i, row in enumerate(fen.split()[0].split("/")):
        rank, file = 8 - i, 1
        for ch in row:
            if ch.isdigit():
                file += int(ch)
            else:
                board[(rank, file)] = ch
                file += 1
    return board


def placement_fen(board):
    rows = []
    for rank in range(8, 0, -1):
        row, empty = "", 0
        for file in range(1, 9):
            p = board.get((rank, file))
            if p:
                row += (str(empty) if empty else "") + p
                empty = 0
            else:
                empty += 1
        rows.append(row + (str(empty) if empty else ""))
    return "/".join(rows)


def normalize_fen(fen):
    """White to move, castling rights read off the placement, no e.p. square.

    A book stores only the placement, so the trainer can only assume that a
    king and rook on their home squares have not moved; the engine checks
    are made under the same assumption.
    """
    parts = fen.split()
    if len(parts) > 1 and parts[1] != "w":
        raise ValueError("black to move: mirror the position first")
    b = parse_placement(fen)
    rights = ""
    if b.get((1, 5)) == "K":
        rights += "K" if b.get((1, 8)) == "R" else ""
        rights += "Q" if b.get((1, 1)) == "R" else ""
    if b.get((8, 5)) == "k":
        rights += "k" if b.get((8, 8)) == "r" else ""
        rights += "q" if b.get((8, 1)) == "r" else ""
    return f"{placement_fen(b)} w {rights or '-'} - 0 1"


def mirror_fen(fen):
    """Swap colours and flip ranks (files kept): black to move becomes white."""
    b = parse_placement(fen)
    m = {(9 - r, f): p.swapcase() for (r, f), p in b.items()}
    return f"{placement_fen(m)} w - - 0 1"


def mirror_move(uci):
    return uci[0] + str(9 - int(uci[1])) + uci[2] + str(9 - int(uci[3])) + uci[4:]


def book_position(board):
    return "".join(FEN_TO_BOOK.get(board.get((r, f)), "*")
                   for r in range(1, 9) for f in range(1, 9))


def parse_book_position(text):
    return {(i // 8 + 1, i % 8 + 1): BOOK_TO_FEN[ch] for i, ch in enumerate(text) if ch != "*"}


def castling_rook(board, uci):
    """(rook from, rook to) if ``uci`` is a castling king move, else None."""
    frm, to = square(uci[:2]), square(uci[2:4])
    if board.get(frm) not in ("K", "k") or frm[1] != 5 or abs(to[1] - frm[1]) != 2:
        return None
    rank = frm[0]
    return ((rank, 8), (rank, 6)) if to[1] == 7 else ((rank, 1), (rank, 4))


def is_en_passant(board, uci):
    frm, to = square(uci[:2]), square(uci[2:4])
    return board.get(frm) in ("P", "p") and frm[1] != to[1] and to not in board


def apply_move(board, frm, to):
    """Play a move the way the trainer does: a pawn reaching the last rank
    becomes a queen; castling is two separate moves (king, then rook)."""
    p = board.pop(frm)
    if p == "P" and to[0] == 8:
        p = "Q"
    elif p == "p" and to[0] == 1:
        p = "q"
    board[to] = p


def entry(frm, to):
    return f"{frm[0]}{frm[1]}{to[0]}{to[1]} "


def line_entries(fen, line):
    """Book move entries (5 characters each) for a line of UCI moves."""
    board = parse_placement(fen)
    out = []
    for uci in line:
        frm, to = square(uci[:2]), square(uci[2:4])
        rook = castling_rook(board, uci)
        out.append(entry(frm, to))
        apply_move(board, frm, to)
        if rook:
            out.append(entry(*rook))
            apply_move(board, *rook)
    return out
