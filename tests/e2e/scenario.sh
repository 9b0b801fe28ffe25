#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# One user's session with the real trainer in its classic face, on a private X server with a
# system tray: start-up, a right and a wrong move, a double click, the tray and its menu,
# reset, the score bar option, exit after a solved line, a puzzle played from the keyboard
# alone, exit in the middle of the speed calibration, a start without a tray, a start outside
# a book folder, and a book installed by the book tool while the trainer plays. Then the
# modern face on a screen of 1600 x 1200: its first start, a miss, its panel, a resize, and
# the change to the classic face and back. The program is driven from outside with xdotool
# and read back from screenshots and from its book and settings files, as a user would see
# them.
#
# Usage: scenario.sh PATH-TO-PLOVERLY PATH-TO-PLOVERLY-BOOK
# Needs: Xvfb, trayer, xdotool, xwininfo, ImageMagick (scripts/install-deps.sh).
# Prints one "ok - ..." line per check and stops at the first "not ok - ...".

set -eEuo pipefail

if [[ $# -ne 2 || ! -x $1 || ! -x $2 ]]; then
    echo "usage: $0 PATH-TO-PLOVERLY PATH-TO-PLOVERLY-BOOK" >&2
    exit 2
fi
PLOVERLY=$(realpath "$1")
BOOK_TOOL=$(realpath "$2")
TEST_DATA=$(realpath "$(dirname "$0")/../data")

for tool in Xvfb trayer xdotool xwininfo import convert; do
    if ! command -v "$tool" > /dev/null; then
        echo "not ok - $tool is missing: run scripts/install-deps.sh (or make test)"
        exit 1
    fi
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/ploverly-e2e.XXXXXX")
PLAY=$WORK/play
BOOK=$PLAY/pieces1.txt
SETTINGS=$WORK/config/Ploverly/Ploverly.conf
SHOT=$WORK/screen.png
mkdir -p "$PLAY" "$WORK/config/Ploverly" "$WORK/runtime" "$WORK/data" "$WORK/cache"
chmod 700 "$WORK/runtime"

XVFB_PID='' TRAYER_PID='' PLOVERLY_PID='' LARGE_XVFB_PID=''
PASSED=false

cleanup() {
    local pid
    for pid in "$PLOVERLY_PID" "$TRAYER_PID" "$XVFB_PID" "$LARGE_XVFB_PID"; do
        if [[ -n $pid ]] && kill -0 "$pid" 2> /dev/null; then
            kill "$pid" 2> /dev/null || true
            wait "$pid" 2> /dev/null || true
        fi
    done
    if $PASSED; then
        rm -rf "$WORK"
    else
        echo "# files of the failed run: $WORK"
    fi
}
trap cleanup EXIT
# A timeout's signal still runs the clean-up.
trap 'exit 143' TERM INT
trap 'fail "line $LINENO: $BASH_COMMAND failed"' ERR

# ---------------------------------------------------------------------------------------
# Reporting and waiting

ok() { echo "ok - $*"; }

fail() {
    echo "not ok - $*"
    if [[ -n ${DISPLAY:-} ]] && import -window root "$WORK/failure.png" 2> /dev/null; then
        echo "# screenshot: $WORK/failure.png"
    fi
    if [[ -s $WORK/ploverly.log ]]; then
        echo "# ploverly's output:"
        sed 's/^/#   /' "$WORK/ploverly.log" | tail -20
    fi
    exit 1
}

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# expect WHAT SECONDS COMMAND...: runs COMMAND until it succeeds, every 20 ms, for at most
# SECONDS. A command that fails says why in REASON.
REASON=''
expect() {
    local what=$1 limit=$2
    shift 2
    local end=$(($(now_ms) + limit * 1000))
    REASON=''
    until "$@"; do
        if (($(now_ms) >= end)); then
            fail "$what${REASON:+ ($REASON)}"
        fi
        sleep 0.02
    done
    ok "$what"
}

# ---------------------------------------------------------------------------------------
# The book file and the positions

# position SQUARE=LETTER...: the 64-character position text, rank 1 first, "*" elsewhere.
position() {
    local text placement square file rank index
    text=$(printf '%64s' '' | tr ' ' '*')
    for placement in "$@"; do
        square=${placement%=*}
        file=$(($(printf '%d' "'${square:0:1}") - 96))
        rank=${square:1:1}
        index=$(((rank - 1) * 8 + file - 1))
        text=${text:0:index}${placement#*=}${text:index+1}
    done
    printf '%s' "$text"
}

# Book 1 puzzle 1: Qd1-h5 e7-e6 Qh5-h7. Puzzle 2: the rook's long way a1-h1, slow enough to
# watch, Kd8-c8, Rh1-h8. Puzzle 3 was missed before, puzzle 4 solved; book 2 has one solved
# and one open puzzle, so that a reset has something to undo.
P1_START=$(position e1=c d1=q e2=p e7=P e8=C)
P1_REPLIED=$(position e1=c h5=q e2=p e6=P e8=C)
P1_END=$(position e1=c h7=q e2=p e6=P e8=C)
P2_START=$(position a1=r e3=c d8=C)
P2_REPLIED=$(position h1=r e3=c c8=C)
P2_END=$(position h8=r e3=c c8=C)
P3_START=$(position a1=c c3=k f6=B h8=C)
RECORD_BOOK=(1 1 1 1 2 2)
RECORD_PUZZLE=(1 2 3 4 1 2)
RECORD_POSITION=("$P1_START" "$P2_START" "$P3_START" "$P1_START" "$P2_START" "$P3_START")
P1_MOVES="1458 7565 5878 0"
P2_MOVES="1118 8483 1888 0"
RECORD_MOVES=("$P1_MOVES" "$P2_MOVES" "3345 0" "$P1_MOVES" "$P2_MOVES" "3345 0")

# book_bytes SCORE...: the book file with these score characters, one per record in order:
# the target line, then each record at its column widths, ended by CR LF.
book_bytes() {
    printf '80\r\n'
    local i=0 score
    for score in "$@"; do
        printf '%-11s%-11s%-64s%-512s%-50s\r\n' "${RECORD_BOOK[i]}" "${RECORD_PUZZLE[i]}" \
            "${RECORD_POSITION[i]}" "${RECORD_MOVES[i]}" "$score"
        i=$((i + 1))
    done
}

# book_is SCORE...: the book file holds exactly these bytes.
book_is() {
    book_bytes "$@" > "$WORK/expected.txt"
    if ! cmp -s "$WORK/expected.txt" "$BOOK"; then
        REASON=$(cmp "$WORK/expected.txt" "$BOOK" 2>&1 || true)
        return 1
    fi
}

# score_char I: the score character of record I (from 0): after the target line "80" CR LF,
# 650 bytes per record and 598 characters of each before its score column.
score_char() {
    dd if="$BOOK" bs=1 skip=$((4 + 650 * $1 + 598)) count=1 2> /dev/null
}

settings_has() {
    grep -qx "$1" "$SETTINGS" 2> /dev/null || {
        REASON="$SETTINGS: $(tr '\n' ' ' < "$SETTINGS" 2> /dev/null)"
        return 1
    }
}

# ---------------------------------------------------------------------------------------
# Windows, screenshots and the board

shoot() { import -window root "$SHOT"; }

# The colours, as RRGGBB, of the screenshot's pixels at the given "x,y" places.
pixels() {
    local format='' place
    for place in "$@"; do format+="%[hex:p{$place}] "; done
    convert "$SHOT" -format "$format\n" info:
}

visible_windows() { xdotool search --onlyvisible --pid "$1" 2> /dev/null || true; }
is_visible() { [[ $(xwininfo -id "$1" 2> /dev/null) == *"Map State: IsViewable"* ]]; }
is_hidden() { ! is_visible "$1"; }

# window_geometry -id ID | -root: sets WIN_X, WIN_Y, WIN_W, WIN_H from xwininfo.
window_geometry() {
    local info
    info=$(xwininfo "$@")
    WIN_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")
    WIN_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")
    WIN_W=$(sed -n 's/^ *Width: *//p' <<< "$info")
    WIN_H=$(sed -n 's/^ *Height: *//p' <<< "$info")
}

# new_window PID KNOWN...: sets FOUND to a visible window of PID that is none of KNOWN.
new_window() {
    local pid=$1 id
    shift
    FOUND=''
    for id in $(visible_windows "$pid"); do
        [[ " $* " == *" $id "* ]] || { FOUND=$id; return 0; }
    done
    return 1
}

gone() { [[ $FOUND == '' ]] || is_hidden "$FOUND"; }

# The board's top-left corner on the screen, BX and BY: the light squares are pure yellow,
# and the top-left square is light, as is the bottom-right one, so the yellow pixels span
# exactly the board's 193 x 193 pixels.
find_board() {
    shoot
    local box
    box=$(convert "$SHOT" -fill black +opaque '#FFFF00' -format '%@' info:)
    [[ $box =~ ^193x193\+([0-9]+)\+([0-9]+)$ ]] || {
        REASON="yellow squares span $box"
        return 1
    }
    BX=${BASH_REMATCH[1]}
    BY=${BASH_REMATCH[2]}
}

# Screen place of board pixel (x, y), and of the middle of grid square (column, row).
at() { echo "$((BX + $1)),$((BY + $2))"; }
square_middle() { echo "$((BX + 24 * ($1 - 1) + 12)) $((BY + 24 * ($2 - 1) + 12))"; }

# No --sync on mousemove: it waits for a motion that never comes when the pointer is
# already there, and the server keeps the move and the click in order anyway.
click_square() {
    local x y
    read -r x y <<< "$(square_middle "$1" "$2")"
    xdotool mousemove "$x" "$y" click 1
}

# Two clicks 150 ms apart, well inside the double-click time, and long enough for the
# first one to be handled before the second arrives.
double_click_square() {
    local x y
    read -r x y <<< "$(square_middle "$1" "$2")"
    xdotool mousemove "$x" "$y" click --repeat 2 --delay 150 1
}

# The part of a 24 x 24 square that only its piece draws on, clear of the grid dots and
# the frame on the square's edges: with a piece it shows more than one colour.
INSIDE=21x22+2+1

# board_shows POSITION: the screenshot shows every square in its colour (yellow when
# column + row is even, the board colour otherwise) and a piece on exactly the squares
# where POSITION has one. Pixel (1, 12) of a square is never covered by a piece, a frame
# or a grid dot.
board_shows() {
    local want=$1 counts colours places=() col row tile index letter colour has
    mapfile -t counts < <(convert "$SHOT" -crop "192x192+$BX+$BY" +repage -crop 24x24 +repage \
        -crop "$INSIDE" +repage -format '%k\n' info:)
    for row in 1 2 3 4 5 6 7 8; do
        for col in 1 2 3 4 5 6 7 8; do
            places+=("$(at $((24 * (col - 1) + 1)) $((24 * (row - 1) + 12)))")
        done
    done
    read -ra colours < <(pixels "${places[@]}")
    for row in 1 2 3 4 5 6 7 8; do
        for col in 1 2 3 4 5 6 7 8; do
            tile=$(((row - 1) * 8 + col - 1))
            index=$(((8 - row) * 8 + col - 1))
            letter=${want:index:1}
            colour=$DARK
            (((col + row) % 2 == 0)) && colour=FFFF00
            if [[ ${colours[tile]} != "$colour" ]]; then
                REASON="square ($col, $row) is ${colours[tile]}, not $colour"
                return 1
            fi
            has='*'
            ((counts[tile] > 1)) && has=piece
            if [[ $letter == [cqrbkpCQRBKP] && $has == '*' ]] ||
                [[ $letter != [cqrbkpCQRBKP] && $has == piece ]]; then
                REASON="square ($col, $row) should hold '$letter' but shows $has"
                return 1
            fi
        done
    done
}

screen_shows() { shoot && board_shows "$1"; }

# shows_piece COLUMN ROW: the screenshot shows a piece on that square.
shows_piece() {
    local count
    count=$(convert "$SHOT" -crop "24x24+$((BX + 24 * ($1 - 1)))+$((BY + 24 * ($2 - 1)))" \
        +repage -crop "$INSIDE" +repage -format '%k' info:)
    ((count > 1))
}

# square_framed COLUMN ROW: the grey outline of a finished puzzle's last square.
square_framed() {
    local colours
    read -ra colours < <(pixels "$(at $((24 * ($1 - 1))) $((24 * ($2 - 1) + 11)))" \
        "$(at $((24 * ($1 - 1) + 11)) $((24 * ($2 - 1) + 23)))")
    [[ ${colours[*]} == '808080 808080' ]] || {
        REASON="frame pixels are ${colours[*]}"
        return 1
    }
}

screen_shows_finished() { screen_shows "$1" && square_framed "$2" "$3"; }

# The score bar lies 4 pixels left of the board and 24 above it, 205 x 17 pixels: 4 pixels
# per missed puzzle in red, then the other open ones in green, then the solved ones in
# black up to x = 200. score_bar X=COLOUR...: its colours halfway down at those x.
score_bar() {
    shoot
    local sample places=() want=''
    for sample in "$@"; do
        places+=("$(at $((${sample%=*} - 4)) -16)")
        want+="${sample#*=} "
    done
    local colours
    colours=$(pixels "${places[@]}")
    [[ $colours == "$want" ]] || {
        REASON="bar shows $colours"
        return 1
    }
}

# colour_share GEOMETRY COLOUR: the share of the screenshot's GEOMETRY (WxH+X+Y) that is
# exactly COLOUR, 0 to 1.
colour_share() {
    convert "$SHOT" -crop "$1" +repage \
        -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean]' info:
}

# No pure green anywhere in the main window: the score bar is not shown.
no_score_bar() {
    shoot
    local share
    share=$(colour_share "${WIN_W}x${WIN_H}+$WIN_X+$WIN_Y" '#00FF00')
    [[ $share == 0 ]] || {
        REASON="green covers $share of the window"
        return 1
    }
}

banner_shown() {
    shoot
    [[ $(pixels "$(at 100 10)") == '00FFFF ' ]] || {
        REASON='no banner'
        return 1
    }
}

# The keyboard cursor: corner marks in pure blue on the square's edges. cursor_at COLUMN
# ROW: the screenshot shows them at the square's top-left and bottom-right corners.
cursor_at() {
    shoot
    local colours
    colours=$(pixels "$(at $((24 * ($1 - 1))) $((24 * ($2 - 1))))" "$(at $((24 * $1)) $((24 * $2)))")
    [[ $colours == '0000FF 0000FF ' ]] || {
        REASON="corner pixels are $colours"
        return 1
    }
}

# No pure blue on the board and its edge: no cursor.
no_cursor() {
    shoot
    local share
    share=$(colour_share "195x195+$((BX - 1))+$((BY - 1))" '#0000FF')
    [[ $share == 0 ]] || {
        REASON="blue covers $share of the board"
        return 1
    }
}

# The tray icon: a child of trayer's "panel" window whose class is ploverly's. Sets
# ICON_X, ICON_Y (its middle on the screen) and ICON.
tray_icon() {
    local panel line
    panel=$(xdotool search --onlyvisible --name '^panel$' 2> /dev/null | head -1 || true)
    [[ -n $panel ]] || {
        REASON='no panel'
        return 1
    }
    line=$(xwininfo -tree -id "$panel" | grep '("ploverly"' | head -1 || true)
    # e.g.   0x400010 "Ploverly": ("ploverly" "Ploverly")  22x22+0+0  +1001+1
    [[ $line =~ (0x[0-9a-f]+).*\ ([0-9]+)x([0-9]+)\+-?[0-9]+\+-?[0-9]+\ +\+(-?[0-9]+)\+(-?[0-9]+) ]] || {
        REASON='no ploverly icon in the panel'
        return 1
    }
    ICON=$((BASH_REMATCH[1]))
    ICON_X=$((BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
    ICON_Y=$((BASH_REMATCH[5] + BASH_REMATCH[3] / 2))
}

no_tray_icon() { ! tray_icon; }

focus_main() { xdotool windowfocus --sync "$MAIN"; }

process_ended() { ! kill -0 "$1" 2> /dev/null; }

start_ploverly() {
    (cd "$PLAY" && exec "$PLOVERLY" >> "$WORK/ploverly.log" 2>&1) &
    PLOVERLY_PID=$!
}

# ---------------------------------------------------------------------------------------
# The desktop: a private X server and a tray host

# The trainer must find the X11 tray, not a D-Bus one, and must not take the offscreen
# platform that the unit tests use.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
export XDG_DATA_HOME=$WORK/data XDG_CACHE_HOME=$WORK/cache

# Xvfb picks a free display itself and writes its number to the descriptor. -noreset: the
# server must not reset when its last client goes, or a program started just after another
# ended may find no display.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 800x600x24 3> "$WORK/display" \
    > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
display_known() { [[ -s $WORK/display ]] && grep -q '^[0-9]' "$WORK/display"; }
expect "the X server starts" 10 display_known
DISPLAY=:$(head -1 "$WORK/display")
export DISPLAY

trayer --edge top --align right --widthtype pixel --width 120 --height 24 \
    --SetDockType true > "$WORK/trayer.log" 2>&1 &
TRAYER_PID=$!
panel_shown() { xdotool search --onlyvisible --name '^panel$' > /dev/null 2>&1; }
expect "the tray host shows its panel" 10 panel_shown
# The panel maps a moment before trayer owns the tray selection.
sleep 0.2

# The animation pause per frame: the rook's way across the board takes 16 frames, about a
# second, long enough to look at the board in the middle of it. The classic face, until the
# modern one's part at the end.
printf '[Startup]\nface=classic\nspeed=0.06\n' > "$SETTINGS"
book_bytes x x X ' ' ' ' x > "$BOOK"
DARK=CCCC99 # the default board colour, 10079436

# ---------------------------------------------------------------------------------------
# Start-up

start_ploverly
main_window() { MAIN=$(visible_windows "$PLOVERLY_PID" | head -1) && [[ -n $MAIN ]]; }
expect "the main window maps" 10 main_window

expect "the board is on the screen" 5 find_board
window_geometry -id "$MAIN"
MENU_BAR=$((BY - WIN_Y - 28))
if ((BX - WIN_X != 12 || MENU_BAR < 0 || WIN_W != 220 || WIN_H - MENU_BAR != 265)); then
    fail "board at ($((BX - WIN_X)), $((BY - WIN_Y))) of a ${WIN_W}x$WIN_H window"
fi
ok "the board sits at (12, 28) of the 220 x 265 client area, under the menu bar"

# Light grey beside the squares; grid dots every other pixel on the square edges.
read -ra colours < <(pixels "$(at 196 100)" "$(at 24 0)" "$(at 24 2)" "$(at 24 1)" "$(at 25 0)")
[[ ${colours[*]} == "C0C0C0 000000 000000 $DARK $DARK" ]] ||
    fail "board background and grid dots: ${colours[*]}"
ok "the board has its grey background and dotted grid lines"

expect "the first open puzzle's pieces stand where its record puts them" 5 \
    screen_shows "$P1_START"
expect "the score bar counts 1 missed and 2 solved puzzles" 5 \
    score_bar 2=FF0000 6=00FF00 190=00FF00 194=000000

# ---------------------------------------------------------------------------------------
# A right move, and the click that ends the puzzle

click_square 8 4 # h5, where the queen goes
expect "a right first click plays white's move and black's reply" 10 \
    screen_shows "$P1_REPLIED"
click_square 8 4 # the queen, which goes on to h7
expect "a right click on the piece plays white's last move and frames its square" 10 \
    screen_shows_finished "$P1_END" 8 2
expect "playing the moves leaves the book file as it was" 0 book_is x x X ' ' ' ' x

# A double click after the end, on c3, which is a wrong square of the next puzzle: its
# first press moves on, its second press is no board click.
double_click_square 3 6
expect "the first press of a double click after the end shows the next puzzle" 10 \
    screen_shows "$P2_START"
# Its second press has long been handled by now: had it been judged, "X" would be in the
# file at once and the rook on its way.
sleep 0.5
expect "its second press leaves the next puzzle as it was" 0 screen_shows "$P2_START"
expect "and \" \" is written for the solved puzzle, every other byte unchanged" 0 \
    book_is ' ' x X ' ' ' ' x

# ---------------------------------------------------------------------------------------
# A wrong move: the miss reaches the file before anything moves

click_square 4 5 # d4: the rook should go to h1
missed() { [[ $(score_char 1) == X ]]; }
# Polled quickly: the board is looked at as soon as the file says "X".
end=$(($(now_ms) + 5000))
until missed; do
    (($(now_ms) < end)) || fail "a wrong click writes \"X\" to the book file"
    sleep 0.01
done
shoot
if ! shows_piece 4 1 || shows_piece 8 8; then
    fail "\"X\" is written before the rook reaches h1 and black replies"
fi
ok "a wrong click writes \"X\" to the book file before the board changes"
expect "the file holds \"X\" for that puzzle and nothing else new" 0 book_is ' ' X X ' ' ' ' x
expect "then the expected move and the reply are played" 10 screen_shows "$P2_REPLIED"
click_square 8 1 # h8
expect "a right click plays the last move" 10 screen_shows_finished "$P2_END" 8 1

click_square 1 1
expect "the click after a missed puzzle shows the next one" 10 screen_shows "$P3_START"
expect "and writes nothing: the missed puzzle stays \"X\"" 0 book_is ' ' X X ' ' ' ' x
expect "the score bar counts 2 missed and 3 solved puzzles" 5 \
    score_bar 6=FF0000 10=00FF00 186=00FF00 190=000000

# ---------------------------------------------------------------------------------------
# The tray

focus_main
xdotool key alt+t
expect "\"&Tray\" hides the window" 5 is_hidden "$MAIN"
expect "and shows an icon in the tray" 5 tray_icon
TRAY_ICON=$ICON

xdotool mousemove "$ICON_X" "$ICON_Y" click 3
tray_menu() { new_window "$PLOVERLY_PID" "$MAIN" "$TRAY_ICON"; }
expect "a right click on the tray icon opens its menu" 5 tray_menu
TRAY_MENU=$FOUND
# Nothing else is expected to happen, so the window is watched for a while instead.
end=$(($(now_ms) + 700))
while (($(now_ms) < end)); do
    is_hidden "$MAIN" || fail "a right click on the tray icon leaves the window hidden"
    sleep 0.02
done
ok "and leaves the window hidden"
xdotool key Escape
FOUND=$TRAY_MENU
expect "Escape closes the menu" 5 gone
is_hidden "$MAIN" || fail "closing the tray menu shows the window"

xdotool mousemove "$ICON_X" "$ICON_Y" click 1
expect "a left click on the tray icon brings the window back" 5 is_visible "$MAIN"
expect "with the board as it was" 5 screen_shows "$P3_START"
expect "and the icon stays in the tray" 0 tray_icon

focus_main
xdotool key alt+t
expect "\"&Tray\" hides the window again" 5 is_hidden "$MAIN"
xdotool mousemove "$ICON_X" "$ICON_Y" click 3
expect "the tray menu opens again" 5 tray_menu
xdotool key Down Return
expect "its first item, \"Restore\", brings the window back" 5 is_visible "$MAIN"
expect "with the board as it was" 5 screen_shows "$P3_START"

# ---------------------------------------------------------------------------------------
# Reset, refused and then done

focus_main
xdotool key alt+r
expect "\"&Reset\" asks first" 5 new_window "$PLOVERLY_PID" "$MAIN" "$TRAY_ICON"
QUESTION=$FOUND
xdotool windowfocus --sync "$QUESTION"
xdotool key Return # the default answer
expect "Return answers the question" 5 gone
new_cancelled() { new_window "$PLOVERLY_PID" "$MAIN" "$TRAY_ICON" "$QUESTION"; }
expect "its default \"No\" is followed by a \"Reset Cancelled\" box" 5 new_cancelled
xdotool windowfocus --sync "$FOUND"
xdotool key Return
expect "which OK closes" 5 gone
expect "the book file is unchanged" 0 book_is ' ' X X ' ' ' ' x
expect "and so is the board" 5 screen_shows "$P3_START"

focus_main
xdotool key alt+r
expect "\"&Reset\" asks again" 5 new_window "$PLOVERLY_PID" "$MAIN" "$TRAY_ICON"
xdotool windowfocus --sync "$FOUND"
asked=$(now_ms)
xdotool key y
expect "\"Yes\" shows the reset banner on the board" 5 banner_shown
expect "play starts again at book 1, puzzle 1" 10 screen_shows "$P1_START"
waited=$(($(now_ms) - asked))
((waited >= 2000)) || fail "the board came back after $waited ms, before the 2-second wait"
ok "after the 2-second wait ($waited ms)"
expect "every score in the book file is \"x\"" 0 book_is x x x x x x
expect "the score bar shows every puzzle open" 5 score_bar 2=00FF00 100=00FF00 198=00FF00

# ---------------------------------------------------------------------------------------
# Options: hide the score bar

focus_main
xdotool key alt+o
options_shown() {
    FOUND=$(xdotool search --all --onlyvisible --pid "$PLOVERLY_PID" --name '^Options$' 2> /dev/null |
        head -1 || true)
    [[ -n $FOUND ]]
}
expect "\"&Options\" opens the options dialog" 5 options_shown
OPTIONS=$FOUND
window_geometry -root
read -r screen_w screen_h <<< "$WIN_W $WIN_H"
window_geometry -id "$OPTIONS"
centre_x=$(((screen_w - WIN_W) / 2))
centre_y=$(((screen_h - WIN_H) / 2))
if ((WIN_W != 227 || WIN_H != 159 || WIN_X - centre_x > 1 || centre_x - WIN_X > 1 ||
    WIN_Y - centre_y > 1 || centre_y - WIN_Y > 1)); then
    fail "options dialog ${WIN_W}x$WIN_H at ($WIN_X, $WIN_Y)"
fi
ok "it is 227 x 159 pixels, centred on the screen"
window_geometry -id "$MAIN"
xdotool windowfocus --sync "$OPTIONS"
xdotool key alt+h
# Alt+H reaches the check box only on the page it is on, "Hinter".
expect "the dialog opens on \"Hinter\", whose \"&Hide Scoring Bar\" stores \"talk\" as \"1\"" 5 \
    settings_has talk=1
expect "and hides the score bar while the dialog is open" 5 no_score_bar
xdotool key alt+c
FOUND=$OPTIONS
expect "\"&Close\" closes the dialog" 5 gone
expect "the score bar stays hidden" 5 no_score_bar
expect "the board is drawn again as it was" 5 screen_shows "$P1_START"

# ---------------------------------------------------------------------------------------
# Exit after a solved line: the solve is written as the next board click would write it

click_square 8 4
expect "a right click plays white's move and black's reply" 10 screen_shows "$P1_REPLIED"
click_square 8 2
expect "and the last one ends the line" 10 screen_shows_finished "$P1_END" 8 2
expect "the solved line waits for the next click to be written" 0 book_is x x x x x x

focus_main
xdotool key alt+f
expect "\"&File\" opens its menu" 5 new_window "$PLOVERLY_PID" "$MAIN" "$TRAY_ICON"
xdotool key x
expect "\"E&xit\" ends the program" 5 process_ended "$PLOVERLY_PID"
status=0
wait "$PLOVERLY_PID" || status=$?
PLOVERLY_PID=''
((status == 0)) || fail "the program ended with status $status"
ok "with status 0"
expect "and leaves no icon in the tray" 5 no_tray_icon
expect "the solved line was written on the way out" 0 book_is ' ' x x x x x

# ---------------------------------------------------------------------------------------
# The keyboard alone: a puzzle solved and left with keys only

book_bytes x x X ' ' ' ' x > "$BOOK"
start_ploverly
expect "started again, the main window maps" 10 main_window
expect "and shows the first open puzzle" 5 find_board
window_geometry -id "$MAIN"
expect "the stored \"talk=1\" keeps the score bar hidden from the start" 5 no_score_bar
expect "with its pieces" 5 screen_shows "$P1_START"
focus_main
expect "no cursor shows before a key is used" 0 no_cursor
xdotool key Right
expect "the first arrow key shows the cursor on the top-left square" 5 cursor_at 1 1
xdotool key Right Right Right Right Right Right Right Down Down Down
expect "the arrow keys move it to h5" 5 cursor_at 8 4
xdotool key Return
expect "Enter plays white's move there and black's reply" 10 screen_shows "$P1_REPLIED"
xdotool key Up Up
expect "the cursor goes on to h7" 5 cursor_at 8 2
xdotool key shift+Return
expect "Shift+Enter plays the last move and frames its square" 10 \
    screen_shows_finished "$P1_END" 8 2
expect "playing from the keyboard leaves the book file as it was" 0 book_is x x X ' ' ' ' x
xdotool key space
expect "Space goes on to the next puzzle" 10 screen_shows "$P2_START"
expect "and writes \" \" for the solved puzzle" 0 book_is ' ' x X ' ' ' ' x
xdotool key Left
expect "the keys still reach the board" 5 cursor_at 7 2
xdotool key alt+f
expect "\"&File\" opens its menu" 5 new_window "$PLOVERLY_PID" "$MAIN"
xdotool key x
expect "\"E&xit\" ends the program" 5 process_ended "$PLOVERLY_PID"
wait "$PLOVERLY_PID" || fail "the program ended with status $?"
PLOVERLY_PID=''

# ---------------------------------------------------------------------------------------
# Exit in the middle of the speed calibration, at a start with no speed stored

cp "$SETTINGS" "$WORK/settings.kept"
printf '[Startup]\nface=classic\ntalk=1\n' > "$SETTINGS"
start_ploverly
expect "a start without a stored speed maps the main window" 10 main_window
expect "the calibration shows its banner" 10 banner_shown
# The calibration takes a second or two: Ctrl+Q, the key of "E&xit", chooses it at once.
focus_main
xdotool key ctrl+q
chosen=$(now_ms)
until process_ended "$PLOVERLY_PID"; do
    (($(now_ms) - chosen < 500)) || fail "\"E&xit\" during the calibration ends the program"
    sleep 0.01
done
ok "\"E&xit\" during the calibration ends the program within half a second ($(($(now_ms) - chosen)) ms)"
status=0
wait "$PLOVERLY_PID" || status=$?
PLOVERLY_PID=''
((status == 0)) || fail "the program ended with status $status"
ok "with status 0"
no_speed() {
    ! grep -q '^speed=' "$SETTINGS" || {
        REASON="$SETTINGS: $(tr '\n' ' ' < "$SETTINGS")"
        return 1
    }
}
expect "and stores no calibrated speed" 0 no_speed
expect "the book file is untouched" 0 book_is ' ' x X ' ' ' ' x
cp "$WORK/settings.kept" "$SETTINGS"

# ---------------------------------------------------------------------------------------
# No tray (GNOME has none): the program plays all the same

kill "$TRAYER_PID"
wait "$TRAYER_PID" 2> /dev/null || true
TRAYER_PID=''
panel_gone() { ! panel_shown; }
expect "the tray host is gone" 5 panel_gone

book_bytes x x x x x x > "$BOOK"
start_ploverly
expect "without a tray, the main window maps" 10 main_window
only_one=$(visible_windows "$PLOVERLY_PID" | wc -l)
((only_one == 1)) || fail "$only_one windows, not the main window alone"
ok "and no message box"
expect "the board shows the first open puzzle" 5 find_board
expect "with its pieces" 5 screen_shows "$P1_START"
click_square 8 4
expect "and a right click plays white's move and black's reply" 10 screen_shows "$P1_REPLIED"

focus_main
xdotool key alt+t
# Without a window manager a minimized window stays on the screen; what counts here is that
# the program goes on running and puts no icon anywhere.
sleep 0.5
kill -0 "$PLOVERLY_PID" 2> /dev/null || fail "\"&Tray\" without a tray ends the program"
no_tray_icon || fail "\"&Tray\" without a tray made an icon"
ok "\"&Tray\" without a tray keeps the program running"

focus_main
xdotool key ctrl+q
expect "Ctrl+Q ends the program" 5 process_ended "$PLOVERLY_PID"
status=0
wait "$PLOVERLY_PID" || status=$?
PLOVERLY_PID=''
((status == 0)) || fail "the program ended with status $status"
ok "with status 0"
expect "the book file is untouched" 0 book_is x x x x x x

# ---------------------------------------------------------------------------------------
# Started outside a book folder: it plays in the per-user folder

mkdir -p "$WORK/elsewhere"
(cd "$WORK/elsewhere" && exec "$PLOVERLY" 2> "$WORK/elsewhere.log") &
PLOVERLY_PID=$!
expect "started in a folder without books, the main window maps" 10 main_window
grep -q "playing in $XDG_DATA_HOME/Ploverly" "$WORK/elsewhere.log" ||
    fail "standard error says: $(cat "$WORK/elsewhere.log")"
ok "and standard error names the per-user play folder"
[[ -s $XDG_DATA_HOME/Ploverly/pieces1.txt && ! -e $WORK/elsewhere/pieces1.txt ]] ||
    fail "the play folder holds no pieces1.txt"
ok "which holds the bundled books"
focus_main
xdotool key ctrl+q
expect "Ctrl+Q ends it" 5 process_ended "$PLOVERLY_PID"
wait "$PLOVERLY_PID" || true
PLOVERLY_PID=''

# ---------------------------------------------------------------------------------------
# The book tool installs a book while the trainer plays in its folder

BOOK=$XDG_DATA_HOME/Ploverly/pieces1.txt
book_bytes x x X ' ' ' ' x > "$BOOK"
(cd "$WORK/elsewhere" && exec "$PLOVERLY" --play-folder >> "$WORK/ploverly.log" 2>&1) &
PLOVERLY_PID=$!
expect "started with --play-folder, the main window maps" 10 main_window
expect "and shows the first open puzzle" 5 find_board
expect "with its pieces" 5 screen_shows "$P1_START"
click_square 1 1 # a8: the queen should go to h5
missed_first() { [[ $(score_char 0) == X ]]; }
expect "a miss writes \"X\" to the book in the play folder" 5 missed_first
expect "and the expected move and the reply are played" 10 screen_shows "$P1_REPLIED"

"$BOOK_TOOL" import "$TEST_DATA/import-lichess.csv" --install 1 2> "$WORK/install.log" ||
    fail "the book tool could not install: $(cat "$WORK/install.log")"
grep -qF "a trainer plays in $XDG_DATA_HOME/Ploverly (process $PLOVERLY_PID on this computer); it shows the new book from its next puzzle" \
    "$WORK/install.log" || fail "the book tool says: $(cat "$WORK/install.log")"
ok "the book tool installs a new book and says that a trainer plays there"
cp "$BOOK" "$WORK/installed.txt"

click_square 8 2 # h7
expect "the old puzzle's line is played to its end" 10 screen_shows_finished "$P1_END" 8 2
# The new book's puzzle 2: its position, and the squares of white's first move.
NEW_P2=$(dd if="$BOOK" bs=1 skip=$((4 + 650 + 22)) count=64 2> /dev/null)
first_move=$(dd if="$BOOK" bs=1 skip=$((4 + 650 + 86)) count=4 2> /dev/null)
click_square 4 4
expect "the next click shows puzzle 2 of the book as it is now" 10 screen_shows "$NEW_P2"
# A square that is neither the piece that should move nor its target.
for corner in '1 1' '8 8' '1 8' '8 1'; do
    read -r col row <<< "$corner"
    if ! ((col == ${first_move:1:1} && row == 9 - ${first_move:0:1})) &&
        ! ((col == ${first_move:3:1} && row == 9 - ${first_move:2:1})); then
        break
    fi
done
click_square "$col" "$row"
missed_new() { [[ $(score_char 1) == X ]]; }
expect "a miss of it writes \"X\" to that puzzle of the new book" 5 missed_new
cp "$WORK/installed.txt" "$WORK/expected.txt"
printf 'X' | dd of="$WORK/expected.txt" bs=1 seek=$((4 + 650 + 598)) conv=notrunc 2> /dev/null
cmp -s "$WORK/expected.txt" "$BOOK" || fail "the new book changed elsewhere: $(cmp "$WORK/expected.txt" "$BOOK")"
ok "and nowhere else"
[[ $(dd if="$BOOK.bak" bs=1 skip=$((4 + 598)) count=1 2> /dev/null) == X ]] ||
    fail "the old book was not kept with its \"X\""
ok "the old book is kept beside it with its \"X\""
focus_main
xdotool key ctrl+q
expect "Ctrl+Q ends the trainer" 5 process_ended "$PLOVERLY_PID"
wait "$PLOVERLY_PID" || fail "the program ended with status $?"
PLOVERLY_PID=''

# ---------------------------------------------------------------------------------------
# The modern face, on a screen of 1600 x 1200

Xvfb -displayfd 4 -nolisten tcp -noreset -screen 0 1600x1200x24 4> "$WORK/large-display" \
    > "$WORK/large-xvfb.log" 2>&1 &
LARGE_XVFB_PID=$!
large_display_known() { [[ -s $WORK/large-display ]] && grep -q '^[0-9]' "$WORK/large-display"; }
expect "a second X server with a screen of 1600 x 1200 starts" 10 large_display_known
DISPLAY=:$(head -1 "$WORK/large-display")

# A first start: nothing stored but the speed, so the modern face shows at its first size.
printf '[Startup]\nspeed=0.06\n' > "$SETTINGS"
BOOK=$PLAY/pieces1.txt
book_bytes x x X ' ' ' ' x > "$BOOK"
start_ploverly
expect "the modern window maps" 10 main_window

# The board's squares, BS pixels a side from (BX, BY): the light ones are pure yellow, the
# top-left and bottom-right squares among them, so the yellow spans the whole board.
find_large_board() {
    shoot
    local box
    box=$(convert "$SHOT" -fill black +opaque '#FFFF00' -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || {
        REASON="yellow squares span $box"
        return 1
    }
    ((BASH_REMATCH[1] == BASH_REMATCH[2])) || {
        REASON="the board is ${BASH_REMATCH[1]} x ${BASH_REMATCH[2]}"
        return 1
    }
    BS=${BASH_REMATCH[1]}
    BX=${BASH_REMATCH[3]}
    BY=${BASH_REMATCH[4]}
}
board_at_least() {
    find_large_board && ((BS >= $1)) || {
        REASON="${REASON:-the board is $BS pixels}"
        return 1
    }
}
expect "at the first start the board is a square of at least 600 pixels" 5 board_at_least 600
ok "($BS pixels)"
FIRST_SIDE=$BS

# The middle of grid square (column, row) on a board of BS pixels for 193 board pixels.
large_square_middle() {
    echo "$((BX + (24 * ($1 - 1) + 12) * BS / 193)) $((BY + (24 * ($2 - 1) + 12) * BS / 193))"
}
click_large_square() {
    local x y
    read -r x y <<< "$(large_square_middle "$1" "$2")"
    xdotool mousemove "$x" "$y" click 1
}
# red_on_square COLUMN ROW: the frame of a wrong click, inside the square's left edge.
red_on_square() {
    shoot
    local left=$((BX + 24 * ($1 - 1) * BS / 193)) middle
    read -r _ middle <<< "$(large_square_middle "$1" "$2")"
    local colours
    colours=$(pixels "$((left + 3)),$middle" "$((left + 4)),$((middle - 20))")
    [[ $colours == 'D00000 D00000 ' ]] || {
        REASON="the square's edge shows $colours"
        return 1
    }
}

click_large_square 4 5 # d4: the queen should go to h5
expect "a wrong click writes \"X\" to the book file" 5 book_is X x X ' ' ' ' x
expect "and leaves red on the clicked square while the right move is played" 5 red_on_square 4 5
sleep 2
expect "the red stays once the moves are over and the line goes on" 0 red_on_square 4 5

# The upper half of the panel beside the board: rows of dark pixels on the light ground
# make lines of text. There must be one at least for each of its first texts (where, what to
# do, and the three captioned figures), each as tall as a readable face makes it.
panel_lines() {
    shoot
    window_geometry -id "$MAIN"
    local left=$((BX + BS + 4)) width=$((WIN_X + WIN_W - BX - BS - 8)) height=$((BS / 2))
    LINES_SEEN=$(convert "$SHOT" -crop "${width}x$height+$left+$BY" +repage -colorspace gray \
        -threshold 55% -negate -scale "1x$height!" -depth 16 txt:- | awk -F'[(),: ]+' '
        /^[0-9]/ { if ($3 > 0) { run++ } else if (run) { printf "%d ", run; run = 0 } }')
    local lines=0 run
    for run in $LINES_SEEN; do
        ((run >= 8 && run <= 40)) && lines=$((lines + 1))
    done
    ((lines >= 5)) || {
        REASON="text lines of $LINES_SEEN pixels"
        return 1
    }
}
expect "the panel's captions and figures stand in lines of readable text" 5 panel_lines
ok "(lines of ${LINES_SEEN% } pixels)"

xdotool windowmove "$MAIN" 0 0 windowsize "$MAIN" 900 700
smaller_board() { find_large_board && ((BS < FIRST_SIDE && BS >= 400)); }
expect "a smaller window shows a smaller square board" 5 smaller_board
xdotool windowsize "$MAIN" 1400 1100
larger_board() { find_large_board && ((BS > FIRST_SIDE)); }
expect "a larger one a larger board" 5 larger_board

focus_main
xdotool key ctrl+shift+l
classic_shown() {
    main_window && find_board && window_geometry -id "$MAIN" &&
        ((BX - WIN_X == 12 && WIN_W == 220)) || {
        REASON="${REASON:-board at $((BX - WIN_X)) of a window $WIN_W wide}"
        return 1
    }
}
expect "\"Classic Layout\" brings back the classic window" 5 classic_shown
expect "where the game is as it was" 5 screen_shows "$(position e1=c h5=q e2=p e6=P e8=C)"
expect "and keeps the choice" 0 settings_has face=classic
focus_main
xdotool key ctrl+shift+l
modern_shown() { main_window && board_at_least 400; }
expect "and the same key goes back to the modern one" 5 modern_shown
expect "the book file saw nothing of it" 0 book_is X x X ' ' ' ' x
focus_main
xdotool key ctrl+q
expect "Ctrl+Q ends the program" 5 process_ended "$PLOVERLY_PID"
wait "$PLOVERLY_PID" || fail "the program ended with status $?"
PLOVERLY_PID=''
expect "which keeps the modern face and its place" 0 settings_has face=modern
grep -q '^geometry=' "$SETTINGS" || fail "no geometry in $SETTINGS"

ARGS_CLASSIC=--classic
(cd "$PLAY" && exec "$PLOVERLY" "$ARGS_CLASSIC" >> "$WORK/ploverly.log" 2>&1) &
PLOVERLY_PID=$!
expect "--classic starts in the classic face" 10 classic_shown
focus_main
xdotool key ctrl+q
expect "Ctrl+Q ends it" 5 process_ended "$PLOVERLY_PID"
wait "$PLOVERLY_PID" || true
PLOVERLY_PID=''
expect "and the stored face is still the modern one" 0 settings_has face=modern

PASSED=true
