<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Ploverly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written with Qt by the Ploverly developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later. The piece pictures are drawn from free fonts; see assets/README.md.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rooks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bishop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bishops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>knight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>knights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white knight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black knight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pawns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle finished. White: %1. Black: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White to move. White: %1. Black: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White played %1 %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black played %1 %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassicWindow</name>
    <message>
        <source>&amp;Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send to Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the window larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

Ctrl+Shift+L shows the board as large as the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no system tray: the window is minimized instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Ploverly I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ploverly II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Books from Library…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide to Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>DISPLAY=%1 names no display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display %1 does not answer (nothing listens on %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (nothing listens on %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No puzzles. Load a different book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The next puzzle comes from the book as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1 of %2 has no puzzle %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting piece move speed...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message>
        <source>New Books from Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;There is no puzzle library yet.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Make one from the public Lichess puzzle database: download &lt;b&gt;lichess_db_puzzle.csv.zst&lt;/b&gt; from &lt;a href=&quot;https://database.lichess.org/#puzzles&quot;&gt;https://database.lichess.org/#puzzles&lt;/a&gt;, then run&lt;/p&gt;&lt;p&gt;&lt;code&gt;ploverly-book library import lichess_db_puzzle.csv.zst&lt;/code&gt;&lt;/p&gt;&lt;p&gt;and open this window again.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every checked theme, not any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 puzzles match</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Every puzzle that matches is in the other book file or solved already.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkGridWidget</name>
    <message>
        <source>Puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no puzzles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModernOptionsDialog</name>
    <message>
        <source>Board Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Board Color…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause between the steps of a move:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorter is faster. &quot;Measure Again&quot; finds the pause that makes a move take half a second here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Measure Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide the score bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModernPanel</name>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModernWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the panel&apos;s text larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

View → Classic Layout (Ctrl+Shift+L) shows the classic window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Board Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set to Default Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piece Drag Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds to wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide Scoring Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time to wait must be a number of seconds, such as 0.0025.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds is too long a time to wait.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaySummary</name>
    <message>
        <source>Book %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line over. Click the board or press Enter for the next puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved. Click the board or press Enter for the next puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miss. The right move is shown: play on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White to move: click the square white moves to, or the piece that moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>target %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every puzzle in %1 is solved. They start again, all open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressModule</name>
    <message>
        <source>The Progress window cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n misses</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export plots…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export attempts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reviews and rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hits (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median time to the first click per day (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misses by book and puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most missed (double-click one to play it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice history is not available, so there is nothing to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice history could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No attempts at %1 in this period yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hits per session (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hits per day (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, puzzle %2 (no longer in the book)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the practice history is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the attempts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attempts could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plots could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PuzzleMarks</name>
    <message>
        <source>Solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RatingRangeSlider</name>
    <message>
        <source>Rating range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewPanel</name>
    <message>
        <source>Reviews due in the next %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rating, with its deviation as a band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted against actual recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as predicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reviews, in ten bins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>predicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit the schedule to my reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule can be fitted to your own reviews once there are %1 (%2 so far).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule can be fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rating: no rated games yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rating, %1 ± %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %1 predicted reviews, the schedule&apos;s log loss is %2; always predicting the average recall would give %3. Lower is better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How well the schedule predicts shows once %1 reviews were predicted (%2 so far).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitting the schedule to your %1 reviews…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitted: the log loss over your reviews is %1, against %2 with the default parameters. The schedule uses the fit from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fit (log loss %1) does not predict your reviews better than the default parameters (%2), so they stay.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreGridWidget</name>
    <message>
        <source>click to change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScorePanel</name>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemInfoViewer</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TallyBarWidget</name>
    <message>
        <source>%1 missed, %2 open, %3 solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score bar: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Click on the square where white should move.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle pictured is no longer in %1, so it cannot be played.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plv::PracticeHistory</name>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by a newer version of Ploverly (schema %1); it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice history %1 is not used: %2.
Ploverly goes on without recording your practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice history cannot be kept in %1: %2.
Ploverly goes on without recording your practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged and could not be renamed to keep it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice history %1 was damaged. It is kept as %2, and a new history begins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice history cannot be kept in %1: %2.
Ploverly plays on, keeps the attempts it could not record and tries again with the next one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds %1 is nearly full. Ploverly stops recording your practice so that your books can still be saved, and records it again when there is room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Ploverly stops recording your practice so that your books can still be saved, and records it again when there is room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 attempts wait to be written to the practice history %2; later ones are not recorded until it can be written again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
