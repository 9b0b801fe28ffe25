# SPDX-License-Identifier: GPL-3.0-or-later
"""The trainer as a screen reader hears it: through the accessibility bus, with keys alone.

Run by screenreader.sh inside a private D-Bus session on a private X server. Starts the
trainer in its modern face on a book of ten puzzles, solves the book from the keyboard
(one puzzle missed on purpose), and checks what AT-SPI reports: the focus, the board's
description, every announcement, the panel's status, and that each dialog leaves with
Escape. Prints one "ok - ..." line per check and stops at the first "not ok - ...".

Usage: screenreader.py PATH-TO-PLOVERLY WORK-FOLDER
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

PLOVERLY, WORK = sys.argv[1], sys.argv[2]
PLAY = os.path.join(WORK, "play")
BOOK = os.path.join(PLAY, "pieces1.txt")

# ---------------------------------------------------------------------------------------
# The book: ten puzzles of two short lines, each white move, black reply, white mate.


def position(*placements):
    """The 64-character position text, rank 1 first, "*" on empty squares."""
    cells = ["*"] * 64
    for placement in placements:
        square, letter = placement.split("=")
        cells[(int(square[1]) - 1) * 8 + ord(square[0]) - ord("a")] = letter
    return "".join(cells)


# Lower case is white; "c" is the king. Each move entry is rank, file, rank, file.
QUEEN_LINE = (position("e1=c", "d1=q", "e2=p", "e7=P", "e8=C"), "1458 7565 5878 0")
ROOK_LINE = (position("a1=r", "e3=c", "d8=C"), "1118 8483 1888 0")
LINES = [QUEEN_LINE if n % 2 else ROOK_LINE for n in range(1, 11)]
MISSED = 4  # the puzzle missed on purpose


def book_bytes(scores):
    records = ["80\r\n"]
    for n, ((place, moves), score) in enumerate(zip(LINES, scores), start=1):
        records.append(f"{1:<11}{n:<11}{place:<64}{moves:<512}{score:<50}\r\n")
    return "".join(records).encode("ascii")


def score_chars():
    with open(BOOK, "rb") as book:
        data = book.read()
    return "".join(chr(data[4 + 650 * i + 598]) for i in range(10))


# ---------------------------------------------------------------------------------------
# Reporting, waiting and the events heard

DEADLINE = time.monotonic() + 50
CONTEXT = GLib.MainContext.default()
HEARD = []  # (event type, role, text) in the order they came


def ok(what):
    print(f"ok - {what}", flush=True)


def fail(what):
    print(f"not ok - {what}", flush=True)
    if HEARD:
        print("# last events heard:")
        for event in HEARD[-12:]:
            print(f"#   {event}")
    raise SystemExit(1)


def wait_for(what, condition, seconds=5):
    """Handles the bus's events until condition() gives a true value, for at most seconds."""
    end = min(time.monotonic() + seconds, DEADLINE)
    while True:
        while CONTEXT.iteration(False):
            pass
        result = condition()
        if result:
            ok(what)
            return result
        if time.monotonic() >= end:
            fail(what)
        CONTEXT.iteration(False) or time.sleep(0.005)


def text_of(accessible):
    try:
        return accessible.name or ""
    except Exception:  # an object that is gone
        return ""


def role_of(accessible):
    try:
        return accessible.getRoleName()
    except Exception:
        return ""


def on_event(event):
    # Read now: the name is the one the event is about only while nothing changed it since.
    HEARD.append((event.type, role_of(event.source), text_of(event.source)))


for kind in (
    "object:property-change:accessible-name",
    "object:state-changed:focused",
    "object:text-changed:insert",
    "object:announcement",
):
    pyatspi.Registry.registerEventListener(on_event, kind)


class Listener:
    """What was heard from the board since the listener was made."""

    def __init__(self):
        self.start = len(HEARD)

    def names(self):
        return [
            text
            for kind, role, text in HEARD[self.start :]
            if kind == "object:property-change:accessible-name" and text.startswith("Chess board")
        ]

    def said(self, words):
        return any(words in name for name in self.names())


# ---------------------------------------------------------------------------------------
# The trainer, its accessible tree and the keyboard


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def keys(*names):
    xdotool("key", "--delay", "20", *names)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and text_of(app) == "Ploverly":
            return app
    return None


def descendants(accessible):
    found = []
    try:
        children = list(accessible)
    except Exception:
        return found
    for child in children:
        if child is not None:
            found.append(child)
            found.extend(descendants(child))
    return found


def find(root, predicate):
    return next((a for a in descendants(root) if predicate(a)), None)


def has_state(accessible, state):
    try:
        return accessible.getState().contains(state)
    except Exception:
        return False


def windows():
    app = application()
    return [w for w in app] if app else []


def x_windows():
    result = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(TRAINER.pid)],
        capture_output=True,
        text=True,
    )
    return result.stdout.split()


os.makedirs(PLAY, exist_ok=True)
with open(BOOK, "wb") as book:
    book.write(book_bytes("x" * 10))
TRAINER = subprocess.Popen(
    [PLOVERLY],
    cwd=PLAY,
    stdout=open(os.path.join(WORK, "ploverly.log"), "ab"),
    stderr=subprocess.STDOUT,
)


def main_frame():
    return next((w for w in windows() if role_of(w) == "frame" and text_of(w) == "Ploverly"), None)


FRAME = wait_for("the trainer's window is on the accessibility bus", main_frame, 10)
BOARD = wait_for(
    "the board is there, named",
    lambda: find(FRAME, lambda a: text_of(a).startswith("Chess board")),
)
MAIN_X = wait_for("the window maps", lambda: (x_windows() or [None])[0])


def focus_main():
    xdotool("windowfocus", "--sync", MAIN_X)


focus_main()
wait_for("focus lands on the board", lambda: has_state(BOARD, pyatspi.STATE_FOCUSED))


def description():
    try:
        return BOARD.description or ""
    except Exception:
        return ""


def describes(place):
    """The board's description names every piece of the position at its square."""
    files = "abcdefgh"
    text = description()
    names = {"c": "king", "q": "queen", "r": "rook", "p": "pawn"}
    for index, letter in enumerate(place):
        if letter == "*":
            continue
        square = files[index % 8] + str(index // 8 + 1)
        side = "White" if letter.islower() else "Black"
        part = text.split(side + ":", 1)[-1].split("Black:")[0] if side == "White" else text.split("Black:", 1)[-1]
        if names[letter.lower()] not in part or square not in part:
            return False
    return text.startswith("White to move.")


# The status line of the panel: the label that says what to do now.
def status_label():
    return find(
        FRAME,
        lambda a: role_of(a) == "label"
        and (text_of(a).startswith(("White to move", "Solved.", "Miss.", "Line over."))),
    )


# ---------------------------------------------------------------------------------------
# Solving the book with keys

cursor = [1, 1]  # the board's cursor, column and row from the top left


def square_name(col, row):
    return "abcdefgh"[col - 1] + str(9 - row)


def go_to(col, row):
    steps = []
    steps += ["Right" if col > cursor[0] else "Left"] * abs(col - cursor[0])
    steps += ["Down" if row > cursor[1] else "Up"] * abs(row - cursor[1])
    cursor[:] = [col, row]
    if steps:
        heard = Listener()
        keys(*steps)
        wait_for(
            f"the cursor's way to {square_name(col, row)} is announced",
            lambda: heard.said(f"Chess board: {square_name(col, row)}, "),
        )


def move_words(entry, place):
    rank, file, to_rank, to_file = (int(c) for c in entry)
    letter = place[(rank - 1) * 8 + file - 1]
    side = "White" if letter.islower() else "Black"
    names = {"c": "king", "q": "queen", "r": "rook", "p": "pawn"}
    return (
        f"{side} played {names[letter.lower()]} {square_name(file, 9 - rank)} "
        f"to {square_name(to_file, 9 - to_rank)}."
    )


def after(place, entry):
    rank, file, to_rank, to_file = (int(c) for c in entry)
    cells = list(place)
    cells[(to_rank - 1) * 8 + to_file - 1] = cells[(rank - 1) * 8 + file - 1]
    cells[(rank - 1) * 8 + file - 1] = "*"
    return "".join(cells)


def press(col, row):
    go_to(col, row)
    keys("Return")


heard = Listener()
keys("Right")
wait_for("the first key shows the cursor and names its square", lambda: heard.said("Chess board: a8, empty"))

# A missed puzzle stays open: after the tenth the book comes back to it.
PLAYS = list(range(1, 11)) + [MISSED]
for turn, number in enumerate(PLAYS):
    place, line = LINES[number - 1]
    missing = number == MISSED and turn < MISSED
    wait_for(f"puzzle {number}: the board's description names its position", lambda: describes(place))
    wait_for(
        f"puzzle {number}: the panel's status can be read",
        lambda: (label := status_label()) and text_of(label).startswith("White to move"),
    )
    entries = line.split()[:-1]
    if missing:
        first = entries[0]
        wrong = (1, 1) if (int(first[3]), 9 - int(first[2])) != (1, 1) else (2, 1)
        heard = Listener()
        press(*wrong)
        wait_for(f"puzzle {number}: a miss is announced", lambda: heard.said("Miss."))
        wait_for(
            f"puzzle {number}: the right move and the reply are announced",
            lambda: heard.said(move_words(entries[0], place))
            and heard.said(move_words(entries[1], after(place, entries[0]))),
            10,
        )
        place = after(after(place, entries[0]), entries[1])
        entries = entries[2:]
    for index in range(0, len(entries), 2):
        entry = entries[index]
        heard = Listener()
        press(int(entry[3]), 9 - int(entry[2]))
        wait_for(f"puzzle {number}: the move {entry} is announced", lambda: heard.said(move_words(entry, place)), 10)
        place = after(place, entry)
        if index + 1 < len(entries):
            reply = entries[index + 1]
            wait_for(f"puzzle {number}: the reply {reply} is announced", lambda: heard.said(move_words(reply, place)), 10)
            place = after(place, reply)
    ending = "Line over." if missing else "Solved."
    wait_for(f"puzzle {number}: the finished line is announced (\"{ending}\")", lambda: heard.said(ending), 10)
    wait_for(
        f"puzzle {number}: and the status says it",
        lambda: (label := status_label()) and text_of(label).startswith(ending),
    )
    if turn + 1 < len(PLAYS):
        heard = Listener()
        keys("Return")
        wait_for(f"puzzle {number}: Enter goes on, and it is announced", lambda: heard.said("White to move"))

wait_for(
    "the book file holds every other puzzle solved, the one in play still missed",
    lambda: score_chars() == "".join("X" if n == MISSED else " " for n in range(1, 11)),
)

# ---------------------------------------------------------------------------------------
# Every dialog leaves with Escape

INTERACTIVE = {
    "push button",
    "check box",
    "radio button",
    "combo box",
    "text",
    "entry",
    "slider",
    "spin button",
    "list",
    "table",
    "page tab",
    "toggle button",
}


def new_window(before):
    current = windows()
    return next((w for w in current if w not in before and has_state(w, pyatspi.STATE_SHOWING)), None)


def unnamed_controls(window):
    """The controls a user can tab to that a screen reader could only call by their kind.
    A combo box's drop-down list is named by its combo box."""
    return [
        f"{role_of(a)} in {role_of(a.parent)} {text_of(a.parent)!r}"
        for a in descendants(window)
        if role_of(a) in INTERACTIVE
        and has_state(a, pyatspi.STATE_FOCUSABLE)
        and not text_of(a)
        and role_of(a.parent) != "combo box"
    ]


def new_x_window(before):
    return next((w for w in x_windows() if w not in before), None)


def dialog(what, *opening_keys, while_open=lambda window: None):
    focus_main()
    before = windows()
    x_before = x_windows()
    keys(*opening_keys)
    window = wait_for(f"{what} opens", lambda: new_window(before), 10)
    unnamed = unnamed_controls(window)
    if unnamed:
        fail(f"{what}: controls without an accessible name: {', '.join(unnamed)}")
    ok(f"{what}: every control has an accessible name")
    while_open(window)
    # Without a window manager a new window is not always given the keyboard.
    x_window = wait_for(f"{what} is mapped", lambda: new_x_window(x_before))
    xdotool("windowfocus", "--sync", x_window)
    keys("Escape")
    wait_for(f"{what} leaves with Escape", lambda: not has_state(window, pyatspi.STATE_SHOWING) or window not in windows())


def says_book_done(window):
    words = "Every puzzle in Ploverly I is solved."
    wait_for("the message can be read", lambda: find(window, lambda a: words in text_of(a)))
    wait_for("the last puzzle's score is written before it", lambda: score_chars() == " " * 10)


dialog("After the last puzzle, Enter brings a message that the book is done", "Return", while_open=says_book_done)
wait_for("then the book starts again, all open", lambda: score_chars() == "x" * 10, 10)
wait_for("and the board describes its first puzzle", lambda: describes(LINES[0][0]), 10)
wait_for(
    "which the panel names",
    lambda: find(FRAME, lambda a: role_of(a) == "label" and text_of(a).endswith("Puzzle 1 of 10")),
)

dialog("Help (F1)", "F1")
dialog("About (Help menu)", "alt+h", "a")
dialog("Options (File menu)", "alt+f", "o")
dialog("Progress (Ctrl+P)", "ctrl+p")
# "New Books from Library…" is third in the File menu and has no letter of its own.
dialog("New Books from Library (File menu)", "alt+f", "Down", "Down", "Return")

focus_main()
keys("ctrl+q")
wait_for("Ctrl+Q ends the trainer", lambda: TRAINER.poll() is not None)
if TRAINER.returncode != 0:
    fail(f"the trainer ended with status {TRAINER.returncode}")
