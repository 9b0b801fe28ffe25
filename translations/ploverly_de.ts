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
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the window larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

Ctrl+Shift+L shows the board as large as the window.</source>
        <translation>Strg+Plus und Strg+Minus oder Strg mit dem Mausrad machen das Fenster größer oder kleiner; Strg+0 gibt ihm seine normale Größe.

Ohne Maus: Die Pfeiltasten bewegen einen Feldcursor über das Brett, Eingabe oder Leertaste klicken auf das Feld darunter.

Strg+Umschalt+L zeigt das Brett so groß wie das Fenster.</translation>
    </message>
    <message>
        <source>This desktop has no system tray: the window is minimized instead</source>
        <translation>Diese Arbeitsfläche hat keinen Infobereich: Das Fenster wird stattdessen minimiert</translation>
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
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the panel&apos;s text larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

View → Classic Layout (Ctrl+Shift+L) shows the classic window.</source>
        <translation>Strg+Plus und Strg+Minus oder Strg mit dem Mausrad machen die Schrift der Seitenleiste größer oder kleiner; Strg+0 gibt ihr ihre normale Größe.

Ohne Maus: Die Pfeiltasten bewegen einen Feldcursor über das Brett, Eingabe oder Leertaste klicken auf das Feld darunter.

Ansicht → Klassische Ansicht (Strg+Umschalt+L) zeigt das klassische Fenster.</translation>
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
