"""Layout tests for the book writer and its re-reader (no engine needed).

    python3 -m unittest discover -s tools/bookmaker
"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import bookmaker  # noqa: E402
from board import line_entries, mirror_fen, normalize_fen  # noqa: E402

START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
OO_MATE = "8/8/8/8/4ppp1/4pkp1/8/2N1K2R w K - 0 1"
BLACK_OO = "3Nk2r/1Q5p/7P/3P4/3B4/8/8/K7 w k - 0 1"
PROMO = "2n3rr/Pk3p2/3q4/3N4/3Pp2p/4P1p1/3B1PP1/R4RK1 w - - 0 1"


class Entries(unittest.TestCase):
    def test_lines_to_entries(self):
        cases = [
            (START, ["e2e4", "g8f6", "g1f3"], "2545 8766 1736 "),
            (OO_MATE, ["e1g1"], "1517 1816 "),
            (BLACK_OO, ["d4f6", "e8g8", "b7g7"], "4466 8587 8886 7277 "),
            ("r3k3/8/8/8/8/8/8/R3K3 w Qq - 0 1", ["e1c1", "e8c8", "c1b2"],
             "1513 1114 8583 8184 1322 "),
            (PROMO, ["a7a8q"], "7181 "),
        ]
        for fen, line, want in cases:
            self.assertEqual("".join(line_entries(fen, line)), want, line)

    def test_fen_normalizing_and_mirroring(self):
        self.assertEqual(normalize_fen("r3k2r/8/8/8/8/8/8/4K2R w - e3 5 9"),
                         "r3k2r/8/8/8/8/8/8/4K2R w Kkq - 0 1")
        self.assertEqual(mirror_fen("4k3/8/8/8/8/8/P7/4K3 b - - 0 1"),
                         "4k3/p7/8/8/8/8/8/4K3 w - - 0 1")


class BookFiles(unittest.TestCase):
    def setUp(self):
        samples = [(OO_MATE, ["e1g1"]), (BLACK_OO, ["d4f6", "e8g8", "b7g7"]),
                   (PROMO, ["a7a8q"])]
        self.puzzles = []
        for name in bookmaker.FILES:
            for i in range(bookmaker.BOOKS * bookmaker.PER_BOOK):
                fen, line = samples[i % len(samples)]
                self.puzzles.append({"file": name, "book": i // 10 + 1, "num": i % 10 + 1,
                                     "fen": fen, "line": line})
        self.dir = Path(tempfile.mkdtemp())
        bookmaker.write_books(self.puzzles, self.dir)
        self.path = self.dir / "pieces1.txt"

    def errors(self):
        return bookmaker.verify_file(self.path, None)

    def test_written_file_passes_and_has_exact_layout(self):
        data = self.path.read_bytes()
        self.assertEqual(len(data), 4 + 50 * 650)
        self.assertTrue(data.startswith(b"80\r\n") and data.endswith(b"x" + b" " * 49 + b"\r\n"))
        first = data[4:654].decode()
        self.assertEqual(first[:22], "1" + " " * 10 + "1" + " " * 10)
        self.assertEqual(first[22:86].count("c"), 1)  # white king
        self.assertEqual(first[86:101], "1517 1816 0    ")
        self.assertEqual(self.errors(), [])

    def test_damage_is_reported(self):
        good = self.path.read_bytes()
        damages = [
            good.replace(b"\r\n", b"\n"),                        # line endings
            good[:-2],                                           # last CR LF missing
            good.replace(b"1517 1816 ", b"1517 1716 ", 1),       # wrong rook entry
            good.replace(b"1517 1816 0    ", b"1517 1816 4466 0    ", 1),  # even count
            good.replace(b"7181 ", b"7191 ", 1),                 # digit 9
            good.replace(b"2         ", b"3         ", 1),       # numbering
        ]
        for bad in damages:
            self.assertNotEqual(bad, good)
            self.path.write_bytes(bad)
            self.assertNotEqual(self.errors(), [], bad[:120])


if __name__ == "__main__":
    unittest.main()
