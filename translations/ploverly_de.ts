<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Ploverly</source>
        <translation>Über Ploverly</translation>
    </message>
    <message>
        <source>Written with Qt by the Ploverly developers.</source>
        <translation>Mit Qt geschrieben von den Entwicklern von Ploverly.</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later. The piece pictures are drawn from free fonts; see assets/README.md.</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder später. Die Figurenbilder stammen aus freien Schriften; siehe assets/README.md.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo …</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>weißer König</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarzer König</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>Türme</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>weißer Turm</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>schwarzer Turm</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>weißer Läufer</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>schwarzer Läufer</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>weißer Springer</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>schwarzer Springer</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>Bauern</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>weißer Bauer</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>schwarzer Bauer</translation>
    </message>
    <message>
        <source>no pieces</source>
        <translation>keine Figuren</translation>
    </message>
    <message>
        <source>Puzzle finished. White: %1. Black: %2.</source>
        <translation>Aufgabe beendet. Weiß: %1. Schwarz: %2.</translation>
    </message>
    <message>
        <source>White to move. White: %1. Black: %2.</source>
        <translation>Weiß am Zug. Weiß: %1. Schwarz: %2.</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>a piece</source>
        <translation>eine Figur</translation>
    </message>
    <message>
        <source>White played %1 %2 to %3.</source>
        <translation>Weiß zog %1 von %2 nach %3.</translation>
    </message>
    <message>
        <source>Black played %1 %2 to %3.</source>
        <translation>Schwarz zog %1 von %2 nach %3.</translation>
    </message>
    <message>
        <source>piece</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Hint: the %1 on %2 moves to %3</source>
        <translation>Tipp: %1 auf %2 zieht nach %3</translation>
    </message>
    <message>
        <source>Hint: the %1 on %2</source>
        <translation>Tipp: %1 auf %2</translation>
    </message>
</context>
<context>
    <name>BoardWidget</name>
    <message>
        <source>Chess board</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Chess board: %1</source>
        <translation>Schachbrett: %1</translation>
    </message>
</context>
<context>
    <name>BookChecker</name>
    <message>
        <source>more than %1 records (this is record %2): the trainer cannot load the file</source>
        <translation>mehr als %1 Datensätze (dies ist Datensatz %2): der Trainer kann die Datei nicht laden</translation>
    </message>
    <message>
        <source>the target line &quot;%1&quot; holds no number; the trainer reads the target percentage as 0</source>
        <translation>die Zielzeile „%1“ enthält keine Zahl; der Trainer liest den Zielprozentsatz als 0</translation>
    </message>
    <message>
        <source>the target percentage %1 is outside 0 to 100</source>
        <translation>der Zielprozentsatz %1 liegt nicht zwischen 0 und 100</translation>
    </message>
    <message>
        <source>the line ends after %1 characters, but a record needs 599 (book 11, puzzle 11, position 64, moves 512, score 1); the trainer reads this record on into the next line</source>
        <translation>die Zeile endet nach %1 Zeichen, aber ein Datensatz braucht 599 (Buch 11, Aufgabe 11, Stellung 64, Züge 512, Ergebnis 1); der Trainer liest diesen Datensatz in der nächsten Zeile weiter</translation>
    </message>
    <message>
        <source>book number</source>
        <translation>Buchnummer</translation>
    </message>
    <message>
        <source>puzzle number</source>
        <translation>Aufgabennummer</translation>
    </message>
    <message>
        <source>the score character &quot;%1&quot; is none of &quot; &quot; (solved), &quot;X&quot; (missed) and &quot;x&quot; (open)</source>
        <translation>das Ergebniszeichen &quot;%1&quot; ist keines von &quot; &quot; (gelöst), &quot;X&quot; (verfehlt) und &quot;x&quot; (offen)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands after the score character and is lost when the trainer saves the file</source>
        <translation>„%1“ steht hinter dem Ergebniszeichen und geht verloren, wenn der Trainer die Datei speichert</translation>
    </message>
    <message>
        <source>the %1 column &quot;%2&quot; is not a number; the trainer could not save any score of this file</source>
        <translation>die Spalte %1 „%2“ ist keine Zahl; der Trainer könnte kein Ergebnis dieser Datei speichern</translation>
    </message>
    <message>
        <source>the %1 %2 is not a whole number</source>
        <translation>%1 %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the %1 is 0: the trainer never plays this record</source>
        <translation>%1 ist 0: der Trainer spielt diesen Datensatz nie</translation>
    </message>
    <message>
        <source>the %1 %2 is outside 1 to %3</source>
        <translation>%1 %2 liegt nicht zwischen 1 und %3</translation>
    </message>
    <message>
        <source>the position holds &quot;%1&quot; on %2, which is none of the piece letters *cqrbkpCQRBKP</source>
        <translation>die Stellung enthält „%1“ auf %2, und das ist keiner der Figurenbuchstaben *cqrbkpCQRBKP</translation>
    </message>
    <message>
        <source>; %1 squares in all hold such characters</source>
        <translation>; insgesamt enthalten %1 Felder solche Zeichen</translation>
    </message>
    <message>
        <source>the line ends in stalemate, not mate</source>
        <translation>die Zugfolge endet im Patt, nicht im Matt</translation>
    </message>
    <message>
        <source>the line ends without mate</source>
        <translation>die Zugfolge endet ohne Matt</translation>
    </message>
    <message>
        <source>entry %1 &quot;%2&quot; is not four digits from 1 to 8</source>
        <translation>Eintrag %1 „%2“ besteht nicht aus vier Ziffern von 1 bis 8</translation>
    </message>
    <message>
        <source>the moves column holds no move for white</source>
        <translation>die Zugspalte enthält keinen Zug für Weiß</translation>
    </message>
    <message>
        <source>the line ends after black&apos;s reply; it must end with a move of white&apos;s and then a 0 entry</source>
        <translation>die Zugfolge endet nach der Antwort von Schwarz; sie muss mit einem Zug von Weiß und dann einem Eintrag 0 enden</translation>
    </message>
    <message>
        <source>entry %1 lies beyond character 300 of the moves column, which the trainer may not read</source>
        <translation>Eintrag %1 liegt hinter Zeichen 300 der Zugspalte, das der Trainer womöglich nicht liest</translation>
    </message>
    <message>
        <source>entry %1 (%2) moves from %3, where there is no piece</source>
        <translation>Eintrag %1 (%2) zieht von %3, wo keine Figur steht</translation>
    </message>
    <message>
        <source>entry %1 (%2) is %3&apos;s move but takes %4&apos;s &quot;%5&quot; on %6</source>
        <translation>Eintrag %1 (%2) ist ein Zug von %3, schlägt aber „%5“ von %4 auf %6</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>entry %1 (%2) moves a piece onto its own square, where the trainer makes it vanish</source>
        <translation>Eintrag %1 (%2) zieht eine Figur auf ihr eigenes Feld, wo der Trainer sie verschwinden lässt</translation>
    </message>
    <message>
        <source>entry %1 (%2) castles, so entry %3 must be the rook&apos;s move %4, which the trainer skips; it is &quot;%5&quot;</source>
        <translation>Eintrag %1 (%2) rochiert, also muss Eintrag %3 der Turmzug %4 sein, den der Trainer überspringt; er lautet „%5“</translation>
    </message>
    <message>
        <source>entry %1 (%2) breaks the rules: %3</source>
        <translation>Eintrag %1 (%2) verstößt gegen die Regeln: %3</translation>
    </message>
    <message>
        <source>entry %1 (%2) takes en passant, but the trainer leaves the taken pawn on %3</source>
        <translation>Eintrag %1 (%2) schlägt en passant, aber der Trainer lässt den geschlagenen Bauern auf %3 stehen</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2 is here a second time (first on line %3)</source>
        <translation>Aufgabe %1 von Buch %2 steht hier ein zweites Mal (zuerst in Zeile %3)</translation>
    </message>
    <message>
        <source>book %1 began on line %2 and starts again here after book %3; a book&apos;s records must stand together</source>
        <translation>Buch %1 begann in Zeile %2 und beginnt hier nach Buch %3 erneut; die Datensätze eines Buches müssen zusammenstehen</translation>
    </message>
    <message>
        <source>book %1 comes after book %2; books must be in order</source>
        <translation>Buch %1 folgt auf Buch %2; die Bücher müssen in Reihenfolge stehen</translation>
    </message>
    <message>
        <source>book %1 is missing before book %2</source>
        <translation>Buch %1 fehlt vor Buch %2</translation>
    </message>
    <message>
        <source>books %1 to %2 are missing before book %3</source>
        <translation>die Bücher %1 bis %2 fehlen vor Buch %3</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2 comes after puzzle %3; puzzles must be in order</source>
        <translation>Aufgabe %1 von Buch %2 folgt auf Aufgabe %3; die Aufgaben müssen in Reihenfolge stehen</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2 is missing</source>
        <translation>Aufgabe %1 von Buch %2 fehlt</translation>
    </message>
    <message>
        <source>puzzles %1 to %2 of book %3 are missing</source>
        <translation>die Aufgaben %1 bis %2 von Buch %3 fehlen</translation>
    </message>
    <message>
        <source>a line feed without a carriage return does not end a line for the trainer; it reads on as if the line went on</source>
        <translation>ein Zeilenvorschub ohne Wagenrücklauf beendet für den Trainer keine Zeile; er liest weiter, als ginge die Zeile weiter</translation>
    </message>
</context>
<context>
    <name>BookError</name>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1, line %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>the %1 column &quot;%2&quot; is not a number, so no score can be saved; the file was left as it was</source>
        <translation>die Spalte %1 „%2“ ist keine Zahl, also lässt sich kein Ergebnis speichern; die Datei blieb, wie sie war</translation>
    </message>
    <message>
        <source>the file has more than %1 records</source>
        <translation>die Datei hat mehr als %1 Datensätze</translation>
    </message>
    <message>
        <source>book number %1 is outside 0 to %2</source>
        <translation>die Buchnummer %1 liegt nicht zwischen 0 und %2</translation>
    </message>
    <message>
        <source>puzzle number %1 is outside 0 to %2</source>
        <translation>die Aufgabennummer %1 liegt nicht zwischen 0 und %2</translation>
    </message>
    <message>
        <source>book number</source>
        <translation>Buchnummer</translation>
    </message>
    <message>
        <source>puzzle number</source>
        <translation>Aufgabennummer</translation>
    </message>
    <message>
        <source>book %1 has more than %2 records</source>
        <translation>Buch %1 hat mehr als %2 Datensätze</translation>
    </message>
    <message>
        <source>another program has been writing the books in this folder for over %1 seconds (it holds the lock file %2); %3</source>
        <translation>ein anderes Programm schreibt seit über %1 Sekunden die Bücher in diesem Ordner (es hält die Sperrdatei %2); %3</translation>
    </message>
    <message>
        <source>another program kept changing the file while it was written; %1</source>
        <translation>ein anderes Programm hat die Datei ständig geändert, während sie geschrieben wurde; %1</translation>
    </message>
    <message>
        <source>the score was not saved</source>
        <translation>das Ergebnis wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>the book was changed while puzzle %1 of book %2 was played, and that puzzle is no longer in it; its score was not saved and the file was left as it was</source>
        <translation>das Buch wurde geändert, während Aufgabe %1 von Buch %2 gespielt wurde, und diese Aufgabe steht nicht mehr darin; ihr Ergebnis wurde nicht gespeichert und die Datei blieb, wie sie war</translation>
    </message>
    <message>
        <source>the scores were not reset</source>
        <translation>die Ergebnisse wurden nicht zurückgesetzt</translation>
    </message>
    <message>
        <source>it was left as it was</source>
        <translation>sie blieb, wie sie war</translation>
    </message>
</context>
<context>
    <name>BookInstaller</name>
    <message>
        <source>the play folder %1 cannot be made</source>
        <translation>der Spielordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a trainer plays in %1 (%2); it shows the new book from its next puzzle</source>
        <translation>ein Trainer spielt in %1 (%2); er zeigt das neue Buch ab seiner nächsten Aufgabe</translation>
    </message>
    <message>
        <source>waiting while a trainer or another install writes the books there (lock file %1)</source>
        <translation>warte, während ein Trainer oder eine andere Installation dort die Bücher schreibt (Sperrdatei %1)</translation>
    </message>
    <message>
        <source>the books in %1 are still being written after %2 seconds (lock file %3); nothing was installed</source>
        <translation>die Bücher in %1 werden nach %2 Sekunden noch immer geschrieben (Sperrdatei %3); nichts wurde installiert</translation>
    </message>
    <message>
        <source>; nothing was installed</source>
        <translation>; nichts wurde installiert</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>sie ist ein Link</translation>
    </message>
    <message>
        <source>%1 is left alone: %2; nothing was written</source>
        <translation>%1 bleibt unangetastet: %2; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>%1 cannot be kept as %2</source>
        <translation>%1 kann nicht als %2 aufbewahrt werden</translation>
    </message>
    <message>
        <source>the old %1 is kept as %2</source>
        <translation>die alte %1 wird als %2 aufbewahrt</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>1 character</source>
        <translation>1 Zeichen</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>file not found in the folder %1</source>
        <translation>Datei im Ordner %1 nicht gefunden</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>no such file: the folder %1 does not exist</source>
        <translation>keine solche Datei: der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>this is a folder, not a book file</source>
        <translation>dies ist ein Ordner, keine Buchdatei</translation>
    </message>
    <message>
        <source>this is not a regular file (a pipe, a device or a socket), so it is not read as a book</source>
        <translation>dies ist keine reguläre Datei (eine Pipe, ein Gerät oder ein Socket) und wird daher nicht als Buch gelesen</translation>
    </message>
    <message>
        <source>the file is larger than a full book can be (%1 bytes for 301 records), so it is not read</source>
        <translation>die Datei ist größer, als ein volles Buch sein kann (%1 Bytes für 301 Datensätze), und wird daher nicht gelesen</translation>
    </message>
    <message>
        <source>the file cannot be opened for reading (%1)</source>
        <translation>die Datei kann nicht zum Lesen geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file is empty; its first line must hold the target percentage</source>
        <translation>die Datei ist leer; ihre erste Zeile muss den Zielprozentsatz enthalten</translation>
    </message>
    <message>
        <source>the lines end with LF alone (Unix line ends); a book file&apos;s lines must end with CR LF</source>
        <translation>die Zeilen enden nur mit LF (Unix-Zeilenenden); die Zeilen einer Buchdatei müssen mit CR LF enden</translation>
    </message>
    <message>
        <source>an empty line follows the last record; the file must end right after the last record&apos;s line end</source>
        <translation>auf den letzten Datensatz folgt eine leere Zeile; die Datei muss direkt nach dem Zeilenende des letzten Datensatzes enden</translation>
    </message>
    <message>
        <source>book number</source>
        <translation>Buchnummer</translation>
    </message>
    <message>
        <source>puzzle number</source>
        <translation>Aufgabennummer</translation>
    </message>
    <message>
        <source>the file ends inside the %1 column of the record that begins on line %2 (%3 needed, %4 left)</source>
        <translation>die Datei endet in der Spalte %1 des Datensatzes, der in Zeile %2 beginnt (%3 nötig, %4 übrig)</translation>
    </message>
</context>
<context>
    <name>BookTool</name>
    <message>
        <source>writing to standard output failed</source>
        <translation>das Schreiben auf die Standardausgabe ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>a Lichess puzzle CSV</source>
        <translation>einer Lichess-Aufgaben-CSV</translation>
    </message>
    <message>
        <source>EPD lines</source>
        <translation>EPD-Zeilen</translation>
    </message>
    <message>
        <source>FEN lines</source>
        <translation>FEN-Zeilen</translation>
    </message>
    <message>
        <source>%1 is not a regular file, a pipe or a character device; nothing was written</source>
        <translation>%1 ist weder eine reguläre Datei noch eine Pipe noch ein zeichenorientiertes Gerät; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>to play it, start the trainer with &quot;ploverly --play-folder&quot; and choose &quot;%1&quot; in its menu</source>
        <translation>zum Spielen den Trainer mit „ploverly --play-folder“ starten und in seinem Menü „%1“ wählen</translation>
    </message>
    <message>
        <source>writing the book failed</source>
        <translation>das Schreiben des Buches ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>--format is lichess, fen or epd</source>
        <translation>--format ist lichess, fen oder epd</translation>
    </message>
    <message>
        <source>--rating is a range such as 1200-1800</source>
        <translation>--rating ist ein Bereich wie 1200-1800</translation>
    </message>
    <message>
        <source>--themes names at least one theme</source>
        <translation>--themes nennt mindestens ein Thema</translation>
    </message>
    <message>
        <source>--count is 1 to %1: what one book file holds</source>
        <translation>--count ist 1 bis %1: so viel fasst eine Buchdatei</translation>
    </message>
    <message>
        <source>--seed is a whole number of 0 or more</source>
        <translation>--seed ist eine ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>--install is 1 or 2, for pieces1.txt or pieces2.txt</source>
        <translation>--install ist 1 oder 2, für pieces1.txt oder pieces2.txt</translation>
    </message>
    <message>
        <source>reading %1: %2%</source>
        <translation>lese %1: %2 %</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles left out: %1</source>
        <translation>
            <numerusform>%n Aufgabe ausgelassen: %1</numerusform>
            <numerusform>%n Aufgaben ausgelassen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nichts geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles from %1 written</source>
        <translation>
            <numerusform>%n Aufgabe aus %1 geschrieben</numerusform>
            <numerusform>%n Aufgaben aus %1 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles from %1 written to %2</source>
        <translation>
            <numerusform>%n Aufgabe aus %1 geschrieben nach %2</numerusform>
            <numerusform>%n Aufgaben aus %1 geschrieben nach %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 rows/s</source>
        <translation>%1 Zeilen/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>time left not known yet</source>
        <translation>Restzeit noch unbekannt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1: %2% read, %3 rows, %4, %5</source>
        <translation>%1: %2 % gelesen, %3 Zeilen, %4, %5</translation>
    </message>
    <message>
        <source>the play folder %1 cannot be made</source>
        <translation>der Spielordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>counting the puzzles by theme and rating</source>
        <translation>zähle die Aufgaben nach Thema und Wertung</translation>
    </message>
    <message>
        <source>make one with &quot;ploverly-book library import lichess_db_puzzle.csv.zst&quot;; the file is the Lichess puzzle database, free to download from https://database.lichess.org/#puzzles</source>
        <translation>legen Sie eine mit „ploverly-book library import lichess_db_puzzle.csv.zst“ an; die Datei ist die Aufgabendatenbank von Lichess, frei herunterzuladen von https://database.lichess.org/#puzzles</translation>
    </message>
    <message>
        <source>--all-themes needs --themes</source>
        <translation>--all-themes braucht --themes</translation>
    </message>
    <message>
        <source>--into is 1 or 2, for pieces1.txt or pieces2.txt</source>
        <translation>--into ist 1 oder 2, für pieces1.txt oder pieces2.txt</translation>
    </message>
    <message>
        <source>no puzzle of the library matches; nothing written</source>
        <translation>keine Aufgabe der Bibliothek passt; nichts geschrieben</translation>
    </message>
    <message>
        <source>all %1 puzzles that match are in a book file or solved (--seen deals solved ones again); nothing written</source>
        <translation>alle %1 passenden Aufgaben stehen in einer Buchdatei oder sind gelöst (--seen teilt gelöste erneut aus); nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 puzzles dealt from the %2 that match</source>
        <translation>%1 Aufgaben aus den %2 passenden ausgeteilt</translation>
    </message>
    <message>
        <source>%1 puzzles dealt from the %2 that match, written to %3</source>
        <translation>%1 Aufgaben aus den %2 passenden ausgeteilt, geschrieben nach %3</translation>
    </message>
    <message>
        <source>book %1 holds %2 of ten puzzles; the trainer plays those and skips the missing ones</source>
        <translation>Buch %1 enthält %2 von zehn Aufgaben; der Trainer spielt diese und überspringt die fehlenden</translation>
    </message>
    <message>
        <source>the depth must be a whole number of 0 or more</source>
        <translation>die Tiefe muss eine ganze Zahl ab 0 sein</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>check, import, stats, perft, library, deal, review or rating</source>
        <translation>check, import, stats, perft, library, deal, review oder rating</translation>
    </message>
    <message>
        <source>Write the book file to &lt;file&gt; (import only).</source>
        <translation>Die Buchdatei nach &lt;file&gt; schreiben (nur import).</translation>
    </message>
    <message>
        <source>Read the input as &lt;format&gt;: lichess, fen or epd (import only; found from the content without it).</source>
        <translation>Die Eingabe als &lt;format&gt; lesen: lichess, fen oder epd (nur import; ohne die Option am Inhalt erkannt).</translation>
    </message>
    <message>
        <source>Keep Lichess puzzles rated &lt;min-max&gt;, both included (import and deal).</source>
        <translation>Lichess-Aufgaben mit einer Wertung von &lt;min-max&gt; behalten, beide eingeschlossen (import und deal).</translation>
    </message>
    <message>
        <source>Keep Lichess puzzles with one of the themes &lt;a,b,...&gt; (import and deal).</source>
        <translation>Lichess-Aufgaben mit einem der Themen &lt;a,b,...&gt; behalten (import und deal).</translation>
    </message>
    <message>
        <source>Keep &lt;n&gt; puzzles, 1 to 50 (import only; 50 without it).</source>
        <translation>&lt;n&gt; Aufgaben behalten, 1 bis 50 (nur import; ohne die Option 50).</translation>
    </message>
    <message>
        <source>Pick the puzzles at random from the whole input, the same for the same &lt;n&gt; (import: the first ones without it; deal: a new pick each time without it).</source>
        <translation>Die Aufgaben zufällig aus der ganzen Eingabe wählen, dieselben für dasselbe &lt;n&gt; (import: ohne die Option die ersten; deal: ohne die Option jedes Mal eine neue Auswahl).</translation>
    </message>
    <message>
        <source>Write the book as pieces&lt;n&gt;.txt, n 1 or 2, into the trainer&apos;s play folder, keeping the old one as a backup (import only).</source>
        <translation>Das Buch als pieces&lt;n&gt;.txt, n 1 oder 2, in den Spielordner des Trainers schreiben und das alte als Sicherung behalten (nur import).</translation>
    </message>
    <message>
        <source>Keep puzzles with every one of the --themes, not any (deal only).</source>
        <translation>Aufgaben mit allen --themes behalten, nicht mit irgendeinem (nur deal).</translation>
    </message>
    <message>
        <source>Keep puzzles with the opening tag &lt;tag&gt;, e.g. Sicilian_Defense (deal only).</source>
        <translation>Aufgaben mit dem Eröffnungs-Tag &lt;tag&gt; behalten, z. B. Sicilian_Defense (nur deal).</translation>
    </message>
    <message>
        <source>Write the books as pieces&lt;n&gt;.txt, n 1 or 2, into the trainer&apos;s play folder, keeping the old one as a backup (deal only).</source>
        <translation>Die Bücher als pieces&lt;n&gt;.txt, n 1 oder 2, in den Spielordner des Trainers schreiben und die alte Datei als Sicherung behalten (nur deal).</translation>
    </message>
    <message>
        <source>Deal puzzles the practice history shows solved, too (deal only).</source>
        <translation>Auch Aufgaben austeilen, die laut Übungsverlauf gelöst sind (nur deal).</translation>
    </message>
    <message>
        <source>Print the count below each first move (perft only).</source>
        <translation>Die Zahl unter jedem ersten Zug ausgeben (nur perft).</translation>
    </message>
    <message>
        <source>The desired retention &lt;r&gt;, 0.70 to 0.97 (review replay only; 0.9 without it).</source>
        <translation>Die gewünschte Behaltensquote &lt;r&gt;, 0.70 bis 0.97 (nur review replay; ohne die Option 0.9).</translation>
    </message>
    <message>
        <source>--%1 belongs to import</source>
        <translation>--%1 gehört zu import</translation>
    </message>
    <message>
        <source>--%1 belongs to import and deal</source>
        <translation>--%1 gehört zu import und deal</translation>
    </message>
    <message>
        <source>--%1 belongs to deal</source>
        <translation>--%1 gehört zu deal</translation>
    </message>
    <message>
        <source>--divide belongs to perft</source>
        <translation>--divide gehört zu perft</translation>
    </message>
    <message>
        <source>--retention belongs to review replay</source>
        <translation>--retention gehört zu review replay</translation>
    </message>
    <message>
        <source>%1 replay needs one file</source>
        <translation>%1 replay braucht eine Datei</translation>
    </message>
    <message>
        <source>--retention is 0.70 to 0.97</source>
        <translation>--retention ist 0.70 bis 0.97</translation>
    </message>
    <message>
        <source>perft needs a FEN and a depth</source>
        <translation>perft braucht eine FEN und eine Tiefe</translation>
    </message>
    <message>
        <source>check needs at least one file</source>
        <translation>check braucht mindestens eine Datei</translation>
    </message>
    <message>
        <source>import needs one input file</source>
        <translation>import braucht eine Eingabedatei</translation>
    </message>
    <message>
        <source>--install and --output exclude each other</source>
        <translation>--install und --output schließen einander aus</translation>
    </message>
    <message>
        <source>library import needs at least one file</source>
        <translation>library import braucht mindestens eine Datei</translation>
    </message>
    <message>
        <source>library %1 takes no file</source>
        <translation>library %1 nimmt keine Datei</translation>
    </message>
    <message>
        <source>library is followed by import, stats or path</source>
        <translation>auf library folgt import, stats oder path</translation>
    </message>
    <message>
        <source>deal takes no file</source>
        <translation>deal nimmt keine Datei</translation>
    </message>
    <message>
        <source>stats needs one file</source>
        <translation>stats braucht eine Datei</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>no puzzle is due for review today</source>
        <translation>heute ist keine Aufgabe zur Wiederholung fällig</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n puzzle(s) due for review come first; the others are in the other book file, past the fifty places, or neither in the library nor in the book file replaced</source>
        <translation>
            <numerusform>%1 der %n fälligen Wiederholung steht vorn; die übrigen stehen in der anderen Buchdatei, jenseits der fünfzig Plätze, oder weder in der Bibliothek noch in der ersetzten Buchdatei</numerusform>
            <numerusform>%1 der %n fälligen Wiederholungen stehen vorn; die übrigen stehen in der anderen Buchdatei, jenseits der fünfzig Plätze, oder weder in der Bibliothek noch in der ersetzten Buchdatei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n puzzle(s) due for review come first</source>
        <translation>
            <numerusform>%1 der %n fälligen Wiederholung steht vorn</numerusform>
            <numerusform>%1 der %n fälligen Wiederholungen stehen vorn</numerusform>
        </translation>
    </message>
    <message>
        <source>Checks, builds and summarises Ploverly book files.

  check FILE...                 report every problem as FILE:LINE:COLUMN: message
                                (lines end at CR LF or CR; exit status 0 only when
                                every file is clean; notes do not count)
  import [OPTIONS] INPUT        build a book file from a Lichess puzzle CSV, FEN
                                lines or EPD (to standard output without --output
                                or --install)
  stats FILE                    solved, missed and open puzzles per book
  perft [--divide] FEN DEPTH    count the move paths of DEPTH plies from FEN (the
                                count is the last line; --divide splits it by the
                                first move)
  library import FILE...        read puzzles into the puzzle library in the play
                                folder: a Lichess puzzle CSV (also .zst), FEN lines
                                or EPD; Ctrl+C stops it, and the next run of the
                                same file goes on from there
  library stats                 the library&apos;s puzzles by rating band and by theme
  library path                  where the library file is
  deal [OPTIONS]                fill a book file from the library: five books of
                                ten, from easy to hard, none from the other book
                                file nor solved before (to standard output without
                                --into); --due puts the reviews due first; without
                                --rating, where you solve 85 % (&quot;success&quot; in the
                                trainer&apos;s settings)
  review replay [--retention R] FILE
                                the review schedule over CSV lines
                                key,unix_seconds,pass|fail (&quot;-&quot; reads standard
                                input); prints key,stability,difficulty,
                                retrievability,due_unix_seconds after each
  rating replay FILE            the rating over CSV lines
                                puzzle_rating,puzzle_rd,win|loss; prints
                                rating,rd,volatility after each</source>
        <translation>Prüft, erstellt und fasst Ploverly-Buchdateien zusammen.

  check DATEI...                meldet jedes Problem als DATEI:ZEILE:SPALTE: Meldung
                                (Zeilen enden mit CR LF oder CR; Exit-Status 0 nur,
                                wenn jede Datei fehlerfrei ist; Hinweise zählen
                                nicht)
  import [OPTIONEN] EINGABE     erstellt eine Buchdatei aus einer
                                Lichess-Aufgaben-CSV, FEN-Zeilen oder EPD (auf die
                                Standardausgabe ohne --output oder --install)
  stats DATEI                   gelöste, verfehlte und offene Aufgaben je Buch
  perft [--divide] FEN TIEFE    zählt die Zugfolgen von TIEFE Halbzügen ab FEN (die
                                Zahl steht in der letzten Zeile; --divide teilt sie
                                nach dem ersten Zug auf)
  library import DATEI...       liest Aufgaben in die Aufgabenbibliothek im
                                Spielordner: eine Lichess-Aufgaben-CSV (auch .zst),
                                FEN-Zeilen oder EPD; Strg+C hält an, und der nächste
                                Lauf derselben Datei macht dort weiter
  library stats                 die Aufgaben der Bibliothek nach Wertungsband und
                                nach Thema
  library path                  wo die Bibliotheksdatei liegt
  deal [OPTIONEN]               füllt eine Buchdatei aus der Bibliothek: fünf Bücher
                                zu zehn, von leicht bis schwer, keine aus der
                                anderen Buchdatei und keine schon gelösten (auf die
                                Standardausgabe ohne --into); --due stellt die
                                fälligen Wiederholungen voran; ohne --rating dort,
                                wo Sie 85 % lösen („success“ in den Einstellungen
                                des Trainers)
  review replay [--retention R] DATEI
                                der Wiederholungsplan über CSV-Zeilen
                                key,unix_seconds,pass|fail („-“ liest die
                                Standardeingabe); gibt nach jeder
                                key,stability,difficulty,
                                retrievability,due_unix_seconds aus
  rating replay DATEI           die Wertung über CSV-Zeilen
                                puzzle_rating,puzzle_rd,win|loss; gibt nach jeder
                                rating,rd,volatility aus</translation>
    </message>
    <message>
        <source>Put the puzzles due for review first, the lowest chance of recall first (deal only).</source>
        <translation>Die fälligen Wiederholungen zuerst, die am ehesten vergessenen zuerst (nur deal).</translation>
    </message>
</context>
<context>
    <name>BookWriteLock</name>
    <message>
        <source>the lock file %1 is a link; a lock file must be a regular file</source>
        <translation>die Sperrdatei %1 ist ein Link; eine Sperrdatei muss eine reguläre Datei sein</translation>
    </message>
    <message>
        <source>the lock file %1 is no regular file (a pipe, a device, a socket or a folder); a lock file must be a regular file</source>
        <translation>die Sperrdatei %1 ist keine reguläre Datei (eine Pipe, ein Gerät, ein Socket oder ein Ordner); eine Sperrdatei muss eine reguläre Datei sein</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made (%2)</source>
        <translation>die Sperrdatei %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 is no regular file</source>
        <translation>die Sperrdatei %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <translation>die Sperrdatei %1 kann nicht gesperrt werden (%2)</translation>
    </message>
</context>
<context>
    <name>ClassicWindow</name>
    <message>
        <source>&amp;Tray</source>
        <translation>&amp;Leiste</translation>
    </message>
    <message>
        <source>&amp;Send to Tray</source>
        <translation>In die &amp;Leiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>This desktop has no system tray: the window is minimized instead</source>
        <translation>Diese Arbeitsfläche hat keinen Infobereich: Das Fenster wird stattdessen minimiert</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the window larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

H gives a hint: the piece, then its square, then the move; the first counts as a miss.

Ctrl+Shift+L shows the board as large as the window.</source>
        <translation>Strg+Plus und Strg+Minus oder Strg mit dem Mausrad machen das Fenster größer oder kleiner; Strg+0 gibt ihm seine normale Größe.

Ohne Maus: Die Pfeiltasten bewegen einen Feldcursor über das Brett, und Eingabe oder Leertaste klicken das Feld darunter.

H gibt einen Tipp: die Figur, dann ihr Zielfeld, dann den Zug; der erste zählt als Fehler.

Strg+Umschalt+L zeigt das Brett so groß wie das Fenster.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Ploverly I</source>
        <translation>Ploverly I</translation>
    </message>
    <message>
        <source>Ploverly II</source>
        <translation>Ploverly II</translation>
    </message>
    <message>
        <source>New Books from Library…</source>
        <translation>Neue Bücher aus der Bibliothek …</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Fortschritt …</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Normalgröße</translation>
    </message>
    <message>
        <source>&amp;Classic Layout</source>
        <translation>&amp;Klassische Ansicht</translation>
    </message>
    <message>
        <source>&amp;Hide to Tray</source>
        <translation>In den &amp;Infobereich</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>DISPLAY=%1 names no display</source>
        <translation>DISPLAY=%1 nennt keine Anzeige</translation>
    </message>
    <message>
        <source>the display %1 does not answer (nothing listens on %2)</source>
        <translation>die Anzeige %1 antwortet nicht (niemand lauscht auf %2)</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (nothing listens on %2)</source>
        <translation>die Wayland-Anzeige %1 antwortet nicht (niemand lauscht auf %2)</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>. Ploverly plays without it, so a second Ploverly could change the same books. Remove it and start Ploverly again.</source>
        <translation>. Ploverly spielt ohne sie, also könnte ein zweites Ploverly dieselben Bücher ändern. Entfernen Sie sie und starten Sie Ploverly erneut.</translation>
    </message>
    <message>
        <source>The folder %1 is locked by Ploverly on the computer &quot;%2&quot; (process %3; the lock file is %4). If Ploverly no longer runs there, play here anyway?</source>
        <translation>Der Ordner %1 ist von Ploverly auf dem Computer „%2“ gesperrt (Prozess %3; die Sperrdatei ist %4). Wenn Ploverly dort nicht mehr läuft: trotzdem hier spielen?</translation>
    </message>
    <message>
        <source>Ploverly is already running in the folder %1 (process %2). Only one Ploverly can play its books at a time. If none runs, remove its lock file %3.</source>
        <translation>Ploverly läuft bereits im Ordner %1 (Prozess %2). Nur ein Ploverly kann seine Bücher zur gleichen Zeit spielen. Wenn keines läuft, entfernen Sie seine Sperrdatei %3.</translation>
    </message>
    <message>
        <source>Ploverly is already running in the folder %1. Only one Ploverly can play its books at a time. If none runs, remove its lock file %2.</source>
        <translation>Ploverly läuft bereits im Ordner %1. Nur ein Ploverly kann seine Bücher zur gleichen Zeit spielen. Wenn keines läuft, entfernen Sie seine Sperrdatei %2.</translation>
    </message>
    <message>
        <source>process %1 on this computer</source>
        <translation>Prozess %1 auf diesem Computer</translation>
    </message>
    <message>
        <source>process %1 on the computer &quot;%2&quot;</source>
        <translation>Prozess %1 auf dem Computer „%2“</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No puzzles. Load a different book</source>
        <translation>Keine Aufgaben. Laden Sie ein anderes Buch</translation>
    </message>
    <message>
        <source>%1. The next puzzle comes from the book as it is now.</source>
        <translation>%1. Die nächste Aufgabe kommt aus dem Buch, wie es jetzt ist.</translation>
    </message>
    <message>
        <source>Book %1 of %2 has no puzzle %3.</source>
        <translation>Buch %1 von %2 hat keine Aufgabe %3.</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset Cancelled</source>
        <translation>Zurücksetzen abgebrochen</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <translation>Alle Züge werden zurückgesetzt. Bitte warten …</translation>
    </message>
    <message>
        <source>Setting piece move speed...</source>
        <translation>Zuggeschwindigkeit der Figuren wird eingestellt …</translation>
    </message>
    <message>
        <source>That also wins. Find the book&apos;s move.</source>
        <translation>Das gewinnt auch. Finden Sie den Zug des Buches.</translation>
    </message>
    <message>
        <source>Also mate: solved.</source>
        <translation>Auch matt: gelöst.</translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message>
        <source>New Books from Library</source>
        <translation>Neue Bücher aus der Bibliothek</translation>
    </message>
    <message>
        <source>&lt;p&gt;There is no puzzle library yet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Es gibt noch keine Aufgabenbibliothek.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Make one from the public Lichess puzzle database: download &lt;b&gt;lichess_db_puzzle.csv.zst&lt;/b&gt; from &lt;a href=&quot;https://database.lichess.org/#puzzles&quot;&gt;https://database.lichess.org/#puzzles&lt;/a&gt;, then run&lt;/p&gt;&lt;p&gt;&lt;code&gt;ploverly-book library import lichess_db_puzzle.csv.zst&lt;/code&gt;&lt;/p&gt;&lt;p&gt;and open this window again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Legen Sie eine aus der öffentlichen Aufgabendatenbank von Lichess an: Laden Sie &lt;b&gt;lichess_db_puzzle.csv.zst&lt;/b&gt; von &lt;a href=&quot;https://database.lichess.org/#puzzles&quot;&gt;https://database.lichess.org/#puzzles&lt;/a&gt; herunter, führen Sie dann&lt;/p&gt;&lt;p&gt;&lt;code&gt;ploverly-book library import lichess_db_puzzle.csv.zst&lt;/code&gt;&lt;/p&gt;&lt;p&gt;aus und öffnen Sie dieses Fenster erneut.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Motive</translation>
    </message>
    <message>
        <source>Search themes</source>
        <translation>Motive suchen</translation>
    </message>
    <message>
        <source>Every checked theme, not any</source>
        <translation>Alle angehakten Motive, nicht irgendeines</translation>
    </message>
    <message>
        <source>Any opening</source>
        <translation>Jede Eröffnung</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Eröffnung</translation>
    </message>
    <message>
        <source>Book file</source>
        <translation>Buchdatei</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Austeilen</translation>
    </message>
    <message numerus="yes">
        <source>%1 puzzles match</source>
        <translation>
            <numerusform>%1 Aufgabe passt</numerusform>
            <numerusform>%1 Aufgaben passen</numerusform>
        </translation>
    </message>
    <message>
        <source>Every puzzle that matches is in the other book file or solved already.</source>
        <translation>Jede passende Aufgabe steht schon in der anderen Buchdatei oder ist bereits gelöst.</translation>
    </message>
    <message>
        <source>Reviews due today: %1</source>
        <translation>Heute fällige Wiederholungen: %1</translation>
    </message>
    <message>
        <source>Due Reviews</source>
        <translation>Fällige Wiederholungen</translation>
    </message>
    <message>
        <source>The puzzles due for review first, the ones you are likeliest to have forgotten first; then new ones as chosen above</source>
        <translation>Zuerst die fälligen Wiederholungen, die am ehesten vergessenen zuerst; dann neue, wie oben gewählt</translation>
    </message>
</context>
<context>
    <name>MarkGridWidget</name>
    <message>
        <source>Puzzles</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Buch %1</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation>Buch %1, Aufgabe %2: %3</translation>
    </message>
    <message>
        <source>Book %1: %2</source>
        <translation>Buch %1: %2</translation>
    </message>
    <message>
        <source>no puzzles</source>
        <translation>keine Aufgaben</translation>
    </message>
</context>
<context>
    <name>ModernOptionsDialog</name>
    <message>
        <source>Board Color</source>
        <translation>Brettfarbe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Score Bar</source>
        <translation>Wertungsleiste</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Board color:</source>
        <translation>Brettfarbe:</translation>
    </message>
    <message>
        <source>&amp;Change Board Color…</source>
        <translation>Brettfarbe ä&amp;ndern …</translation>
    </message>
    <message>
        <source>&amp;Default Color</source>
        <translation>&amp;Standardfarbe</translation>
    </message>
    <message>
        <source>&amp;Pause between the steps of a move:</source>
        <translation>&amp;Pause zwischen den Schritten eines Zuges:</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Shorter is faster. &quot;Measure Again&quot; finds the pause that makes a move take half a second here.</source>
        <translation>Kürzer ist schneller. „Neu messen“ findet die Pause, mit der ein Zug hier eine halbe Sekunde dauert.</translation>
    </message>
    <message>
        <source>&amp;Measure Again</source>
        <translation>Neu &amp;messen</translation>
    </message>
    <message>
        <source>&amp;Hide the score bar</source>
        <translation>Wertungsleiste &amp;ausblenden</translation>
    </message>
    <message>
        <source>Judging</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>&amp;Accept other winning moves</source>
        <translation>Andere &amp;Gewinnzüge gelten lassen</translation>
    </message>
    <message>
        <source>A move that mates at once solves the puzzle; one that mates as fast as the book&apos;s line is no miss.</source>
        <translation>Ein Zug, der sofort matt setzt, löst die Aufgabe; einer, der so schnell matt setzt wie die Variante des Buches, ist kein Fehler.</translation>
    </message>
</context>
<context>
    <name>ModernPanel</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Reviews due today: %1</source>
        <translation>Heute fällige Wiederholungen: %1</translation>
    </message>
</context>
<context>
    <name>ModernWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation>&amp;Zurücksetzen …</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the panel&apos;s text larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

Play → Hint (H) gives a hint: the piece, then its square, then the move; the first counts as a miss.

View → Classic Layout (Ctrl+Shift+L) shows the classic window.</source>
        <translation>Strg+Plus und Strg+Minus oder Strg mit dem Mausrad machen den Text der Leiste größer oder kleiner; Strg+0 gibt ihm seine normale Größe.

Ohne Maus: Die Pfeiltasten bewegen einen Feldcursor über das Brett, und Eingabe oder Leertaste klicken das Feld darunter.

Spiel → Tipp (H) gibt einen Tipp: die Figur, dann ihr Zielfeld, dann den Zug; der erste zählt als Fehler.

Ansicht → Klassisches Layout (Strg+Umschalt+L) zeigt das klassische Fenster.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>Type mismatch: &quot;%1&quot; is not a number</source>
        <translation>Typen unverträglich: „%1“ ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Hinter</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Board Color</source>
        <translation>Brettfarbe</translation>
    </message>
    <message>
        <source>&amp;Change Board Color</source>
        <translation>Brettfarbe ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Set to Default Color</source>
        <translation>&amp;Standardfarbe setzen</translation>
    </message>
    <message>
        <source>Piece Drag Speed</source>
        <translation>Zuggeschwindigkeit</translation>
    </message>
    <message>
        <source>Seconds to wait</source>
        <translation>Sekunden Wartezeit</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Sch&amp;neller</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Hint Square</source>
        <translation>Hinweisfeld</translation>
    </message>
    <message>
        <source>&amp;Hide Scoring Bar</source>
        <translation>Wertungsleiste &amp;ausblenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The time to wait must be a number of seconds, such as 0.0025.</source>
        <translation>Die Wartezeit muss eine Zahl von Sekunden sein, etwa 0.0025.</translation>
    </message>
    <message>
        <source>%1 seconds is too long a time to wait.</source>
        <translation>%1 Sekunden sind eine zu lange Wartezeit.</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>sie ist %1</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>sie ist ein Link auf %1, das nicht existiert</translation>
    </message>
    <message>
        <source>it is a link to %1, which is %2</source>
        <translation>sie ist ein Link auf %1, und das ist %2</translation>
    </message>
    <message>
        <source>it is a link to %1, outside %2</source>
        <translation>sie ist ein Link auf %1, außerhalb von %2</translation>
    </message>
    <message>
        <source>it is not a regular file, a pipe or a character device</source>
        <translation>sie ist weder eine reguläre Datei noch eine Pipe noch ein zeichenorientiertes Gerät</translation>
    </message>
</context>
<context>
    <name>PlayFolder</name>
    <message>
        <source>Cannot create the play folder %1</source>
        <translation>Der Spielordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot copy %1 into %2</source>
        <translation>%1 kann nicht nach %2 kopiert werden</translation>
    </message>
</context>
<context>
    <name>PlaySummary</name>
    <message>
        <source>Book %1</source>
        <translation>Buch %1</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2</source>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Line over. Click the board or press Enter for the next puzzle.</source>
        <translation>Variante zu Ende. Klicken Sie auf das Brett oder drücken Sie die Eingabetaste für die nächste Aufgabe.</translation>
    </message>
    <message>
        <source>Solved. Click the board or press Enter for the next puzzle.</source>
        <translation>Gelöst. Klicken Sie auf das Brett oder drücken Sie die Eingabetaste für die nächste Aufgabe.</translation>
    </message>
    <message>
        <source>Miss. The right move is shown: play on.</source>
        <translation>Daneben. Der richtige Zug wird gezeigt: Spielen Sie weiter.</translation>
    </message>
    <message>
        <source>White to move: click the square white moves to, or the piece that moves.</source>
        <translation>Weiß am Zug: Klicken Sie auf das Zielfeld des weißen Zuges oder auf die ziehende Figur.</translation>
    </message>
    <message>
        <source>target %1 %</source>
        <translation>Ziel %1 %</translation>
    </message>
    <message>
        <source>Every puzzle in %1 is solved. They start again, all open.</source>
        <translation>Jede Aufgabe in %1 ist gelöst. Sie beginnen von vorn, alle offen.</translation>
    </message>
    <message>
        <source>%1 Click the board or press Enter for the next puzzle.</source>
        <translation>%1 Klicken Sie auf das Brett oder drücken Sie die Eingabetaste für die nächste Aufgabe.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Overflow: the saved piece drag speed &quot;%1&quot; is out of range and was not used.</source>
        <translation>Überlauf: Die gespeicherte Ziehgeschwindigkeit der Figuren „%1“ liegt außerhalb des Bereichs und wurde nicht verwendet.</translation>
    </message>
</context>
<context>
    <name>ProgressModule</name>
    <message>
        <source>The Progress window cannot be opened: %1</source>
        <translation>Das Fortschrittsfenster lässt sich nicht öffnen: %1</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>%n misses</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuchen</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>Per session</source>
        <translation>Pro Sitzung</translation>
    </message>
    <message>
        <source>Export plots…</source>
        <translation>Diagramme exportieren …</translation>
    </message>
    <message>
        <source>Export attempts…</source>
        <translation>Versuche exportieren …</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;Hits:</source>
        <translation>&amp;Treffer:</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>&amp;Reviews and rating</source>
        <translation>&amp;Wiederholungen und Wertung</translation>
    </message>
    <message>
        <source>hits (%)</source>
        <translation>Treffer (%)</translation>
    </message>
    <message>
        <source>target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Median time to the first click per day (seconds)</source>
        <translation>Median der Zeit bis zum ersten Klick pro Tag (Sekunden)</translation>
    </message>
    <message>
        <source>median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Misses by book and puzzle</source>
        <translation>Fehler nach Buch und Aufgabe</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Buch %1</translation>
    </message>
    <message>
        <source>Most missed (double-click one to play it)</source>
        <translation>Am häufigsten verfehlt (Doppelklick spielt die Aufgabe)</translation>
    </message>
    <message>
        <source>The practice history is not available, so there is nothing to show.</source>
        <translation>Der Trainingsverlauf ist nicht verfügbar, daher gibt es nichts zu zeigen.</translation>
    </message>
    <message>
        <source>The practice history could not be read: %1</source>
        <translation>Der Trainingsverlauf konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No attempts at %1 in this period yet.</source>
        <translation>Noch keine Versuche mit %1 in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Hits per session (%)</source>
        <translation>Treffer pro Sitzung (%)</translation>
    </message>
    <message>
        <source>Hits per day (%)</source>
        <translation>Treffer pro Tag (%)</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation>Buch %1, Aufgabe %2: %3</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <translation>Buch %1, Aufgabe %2</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2 (no longer in the book)</source>
        <translation>Buch %1, Aufgabe %2 (nicht mehr im Buch)</translation>
    </message>
    <message>
        <source>the practice history is not available</source>
        <translation>der Trainingsverlauf ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Exporting the attempts…</source>
        <translation>Die Versuche werden exportiert …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>the export failed</source>
        <translation>der Export ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The attempts could not be saved to %1: %2</source>
        <translation>Die Versuche konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Export plots</source>
        <translation>Diagramme exportieren</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The plots could not be saved to %1: %2</source>
        <translation>Die Diagramme konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Export attempts</source>
        <translation>Versuche exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Most missed puzzles</source>
        <translation>Am häufigsten verfehlte Aufgaben</translation>
    </message>
</context>
<context>
    <name>PuzzleImporter</name>
    <message>
        <source>a line longer than %1 characters</source>
        <translation>eine Zeile länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the line has %1 characters: %2</source>
        <translation>die Zeile hat %1 Zeichen: %2</translation>
    </message>
    <message>
        <source>ratings and themes are read from a Lichess puzzle CSV, and this input is %1</source>
        <translation>Wertungen und Themen werden aus einer Lichess-Aufgaben-CSV gelesen, und diese Eingabe besteht aus %1</translation>
    </message>
    <message>
        <source>puzzle %1: %2</source>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>the input holds no puzzle that can be stored</source>
        <translation>die Eingabe enthält keine Aufgabe, die sich speichern lässt</translation>
    </message>
    <message>
        <source>the first %1 puzzles are kept and the rest of the input is not read; --seed picks at random from all</source>
        <translation>die ersten %1 Aufgaben werden behalten und der Rest der Eingabe wird nicht gelesen; --seed wählt zufällig aus allen</translation>
    </message>
    <message>
        <source>%1 puzzles picked at random from %2 rows</source>
        <translation>%1 Aufgaben zufällig aus %2 Zeilen gewählt</translation>
    </message>
    <message>
        <source>book %1 holds %2 of ten puzzles; the trainer plays those and skips the missing ones</source>
        <translation>Buch %1 enthält %2 von zehn Aufgaben; der Trainer spielt diese und überspringt die fehlenden</translation>
    </message>
</context>
<context>
    <name>PuzzleMarks</name>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Keine Aufgabe</translation>
    </message>
</context>
<context>
    <name>RatingRangeSlider</name>
    <message>
        <source>Rating range</source>
        <translation>Wertungsbereich</translation>
    </message>
</context>
<context>
    <name>ReviewPanel</name>
    <message>
        <source>Reviews due in the next %1 days</source>
        <translation>Fällige Wiederholungen in den nächsten %1 Tagen</translation>
    </message>
    <message>
        <source>due</source>
        <translation>fällig</translation>
    </message>
    <message>
        <source>Your rating, with its deviation as a band</source>
        <translation>Ihre Wertung, mit ihrer Abweichung als Band</translation>
    </message>
    <message>
        <source>± deviation</source>
        <translation>± Abweichung</translation>
    </message>
    <message>
        <source>rating</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Predicted against actual recall</source>
        <translation>Vorhergesagte gegen tatsächliche Erinnerung</translation>
    </message>
    <message>
        <source>as predicted</source>
        <translation>wie vorhergesagt</translation>
    </message>
    <message>
        <source>reviews, in ten bins</source>
        <translation>Wiederholungen, in zehn Klassen</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>vorhergesagt</translation>
    </message>
    <message>
        <source>actual</source>
        <translation>tatsächlich</translation>
    </message>
    <message>
        <source>&amp;Fit the schedule to my reviews</source>
        <translation>Zeitplan an meine Wiederholungen &amp;anpassen</translation>
    </message>
    <message>
        <source>The schedule can be fitted to your own reviews once there are %1 (%2 so far).</source>
        <translation>Der Zeitplan kann an Ihre eigenen Wiederholungen angepasst werden, sobald es %1 sind (bisher %2).</translation>
    </message>
    <message>
        <source>The schedule can be fitted</source>
        <translation>Der Zeitplan kann an Ihre</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>Your rating: no rated games yet</source>
        <translation>Ihre Wertung: noch keine gewerteten Aufgaben</translation>
    </message>
    <message>
        <source>Your rating, %1 ± %2</source>
        <translation>Ihre Wertung, %1 ± %2</translation>
    </message>
    <message>
        <source>Over %1 predicted reviews, the schedule&apos;s log loss is %2; always predicting the average recall would give %3. Lower is better.</source>
        <translation>Über %1 vorhergesagte Wiederholungen ist der Log-Loss des Zeitplans %2; stets die mittlere Erinnerung vorherzusagen ergäbe %3. Niedriger ist besser.</translation>
    </message>
    <message>
        <source>How well the schedule predicts shows once %1 reviews were predicted (%2 so far).</source>
        <translation>Wie gut der Zeitplan vorhersagt, zeigt sich, sobald %1 Wiederholungen vorhergesagt wurden (bisher %2).</translation>
    </message>
    <message>
        <source>Fitting the schedule to your %1 reviews…</source>
        <translation>Der Zeitplan wird an Ihre %1 Wiederholungen angepasst …</translation>
    </message>
    <message>
        <source>Fitted: the log loss over your reviews is %1, against %2 with the default parameters. The schedule uses the fit from now on.</source>
        <translation>Angepasst: Der Log-Loss über Ihre Wiederholungen ist %1, gegenüber %2 mit den Standardparametern. Der Zeitplan nutzt ab jetzt die Anpassung.</translation>
    </message>
    <message>
        <source>The fit (log loss %1) does not predict your reviews better than the default parameters (%2), so they stay.</source>
        <translation>Die Anpassung (Log-Loss %1) sagt Ihre Wiederholungen nicht besser vorher als die Standardparameter (%2), daher bleiben diese.</translation>
    </message>
</context>
<context>
    <name>ReviewReplay</name>
    <message>
        <source>%1 fields where %2 has 3</source>
        <translation>%1 Felder, wo %2 3 hat</translation>
    </message>
    <message>
        <source>the key is empty</source>
        <translation>der Schlüssel ist leer</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a whole number of seconds</source>
        <translation>die Zeit „%1“ ist keine ganze Zahl von Sekunden</translation>
    </message>
    <message>
        <source>the result &quot;%1&quot; is neither pass nor fail</source>
        <translation>das Ergebnis „%1“ ist weder pass noch fail</translation>
    </message>
    <message>
        <source>the time %1 is before this puzzle&apos;s review on line %2</source>
        <translation>die Zeit %1 liegt vor der Wiederholung dieser Aufgabe in Zeile %2</translation>
    </message>
    <message>
        <source>the puzzle rating &quot;%1&quot; is not a number</source>
        <translation>die Aufgabenwertung „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the puzzle deviation &quot;%1&quot; is not a number above 0</source>
        <translation>die Aufgabenabweichung „%1“ ist keine Zahl über 0</translation>
    </message>
    <message>
        <source>the result &quot;%1&quot; is neither win nor loss</source>
        <translation>das Ergebnis „%1“ ist weder win noch loss</translation>
    </message>
</context>
<context>
    <name>ScoreGridWidget</name>
    <message>
        <source>click to change</source>
        <translation>zum Ändern klicken</translation>
    </message>
</context>
<context>
    <name>ScorePanel</name>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Daneben</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is not used: %2.
Ploverly plays on with the settings it has and does not save them.</source>
        <translation>Die Einstellungsdatei %1 wird nicht verwendet: %2.
Ploverly spielt mit den vorhandenen Einstellungen weiter und speichert sie nicht.</translation>
    </message>
    <message>
        <source>The settings file %1 holds lines that are not settings; they are left out, and dropped when a setting is saved next.</source>
        <translation>Die Einstellungsdatei %1 enthält Zeilen, die keine Einstellungen sind; sie werden übergangen und beim nächsten Speichern einer Einstellung entfernt.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; could not be saved: %2 cannot be written.</source>
        <translation>Die Einstellung „%1“ konnte nicht gespeichert werden: %2 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>SystemInfoViewer</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TallyBarWidget</name>
    <message>
        <source>%1 missed, %2 open, %3 solved</source>
        <translation>%1 verfehlt, %2 offen, %3 gelöst</translation>
    </message>
    <message>
        <source>Score bar: %1</source>
        <translation>Wertungsleiste: %1</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Click on the square where white should move.

</source>
        <translation>Klicken Sie auf das Feld, auf das Weiß ziehen soll.

</translation>
    </message>
    <message>
        <source>The puzzle pictured is no longer in %1, so it cannot be played.</source>
        <translation>Die abgebildete Aufgabe ist nicht mehr in %1 und kann daher nicht gespielt werden.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Chess-puzzle trainer</source>
        <translation>Schachaufgaben-Trainer</translation>
    </message>
    <message>
        <source>Play in the per-user folder, seeded with the bundled books, instead of the current directory.</source>
        <translation>Im Ordner des Benutzers spielen, mit den mitgelieferten Büchern angelegt, statt im aktuellen Verzeichnis.</translation>
    </message>
    <message>
        <source>Show the classic layout for this run, without storing that choice.</source>
        <translation>Für diesen Lauf die klassische Ansicht zeigen, ohne diese Wahl zu speichern.</translation>
    </message>
    <message>
        <source>%1; start it from a desktop session, or under X forwarding with ssh -X</source>
        <translation>%1; starten Sie das Programm aus einer Desktop-Sitzung oder mit X-Weiterleitung über ssh -X</translation>
    </message>
    <message>
        <source>no book file (pieces1.txt, pieces2.txt) in %1; playing in %2</source>
        <translation>keine Buchdatei (pieces1.txt, pieces2.txt) in %1; gespielt wird in %2</translation>
    </message>
</context>
<context>
    <name>plv::PracticeHistory</name>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>Der SQLite-Treiber von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>it was written by a newer version of Ploverly (schema %1); it is left as it is</source>
        <translation>er wurde von einer neueren Version von Ploverly geschrieben (Schema %1); er bleibt unverändert</translation>
    </message>
    <message>
        <source>The practice history %1 is not used: %2.
Ploverly goes on without recording your practice.</source>
        <translation>Der Trainingsverlauf %1 wird nicht benutzt: %2.
Ploverly macht weiter, ohne Ihr Training aufzuzeichnen.</translation>
    </message>
    <message>
        <source>The practice history cannot be kept in %1: %2.
Ploverly goes on without recording your practice.</source>
        <translation>Der Trainingsverlauf kann nicht in %1 geführt werden: %2.
Ploverly macht weiter, ohne Ihr Training aufzuzeichnen.</translation>
    </message>
    <message>
        <source>the file is damaged and could not be renamed to keep it</source>
        <translation>die Datei ist beschädigt und konnte nicht umbenannt werden, um sie aufzuheben</translation>
    </message>
    <message>
        <source>The practice history %1 was damaged. It is kept as %2, and a new history begins.</source>
        <translation>Der Trainingsverlauf %1 war beschädigt. Er wird als %2 aufgehoben, und ein neuer Verlauf beginnt.</translation>
    </message>
    <message>
        <source>The practice history cannot be kept in %1: %2.
Ploverly plays on, keeps the attempts it could not record and tries again with the next one.</source>
        <translation>Der Trainingsverlauf kann nicht in %1 geführt werden: %2.
Ploverly spielt weiter, behält die nicht aufgezeichneten Versuche und versucht es beim nächsten erneut.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is nearly full. Ploverly stops recording your practice so that your books can still be saved, and records it again when there is room.</source>
        <translation>Der Datenträger mit %1 ist fast voll. Ploverly hört auf, Ihr Training aufzuzeichnen, damit Ihre Bücher noch gespeichert werden können, und zeichnet wieder auf, sobald Platz ist.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Ploverly stops recording your practice so that your books can still be saved, and records it again when there is room.</source>
        <translation>Der Datenträger mit %1 ist voll. Ploverly hört auf, Ihr Training aufzuzeichnen, damit Ihre Bücher noch gespeichert werden können, und zeichnet wieder auf, sobald Platz ist.</translation>
    </message>
    <message>
        <source>%1 attempts wait to be written to the practice history %2; later ones are not recorded until it can be written again.</source>
        <translation>%1 Versuche warten darauf, in den Trainingsverlauf %2 geschrieben zu werden; spätere werden erst aufgezeichnet, wenn er wieder geschrieben werden kann.</translation>
    </message>
</context>
</TS>
