<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Ploverly</source>
        <translation>Acerca de Ploverly</translation>
    </message>
    <message>
        <source>Written with Qt by the Ploverly developers.</source>
        <translation>Escrito con Qt por los desarrolladores de Ploverly.</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later. The piece pictures are drawn from free fonts; see assets/README.md.</source>
        <translation>Software libre bajo la GNU GPL, versión 3 o posterior. Las imágenes de las piezas proceden de fuentes libres; véase assets/README.md.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>BoardDescription</name>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>reyes</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>rey blanco</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>rey negro</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>damas</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dama blanca</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dama negra</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>torres</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre blanca</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre negra</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>alfil</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>alfiles</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>alfil blanco</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>alfil negro</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>caballos</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>caballo blanco</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>caballo negro</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>peón</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>peones</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>peón blanco</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>peón negro</translation>
    </message>
    <message>
        <source>no pieces</source>
        <translation>ninguna pieza</translation>
    </message>
    <message>
        <source>Puzzle finished. White: %1. Black: %2.</source>
        <translation>Problema terminado. Blancas: %1. Negras: %2.</translation>
    </message>
    <message>
        <source>White to move. White: %1. Black: %2.</source>
        <translation>Juegan blancas. Blancas: %1. Negras: %2.</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacía</translation>
    </message>
    <message>
        <source>a piece</source>
        <translation>una pieza</translation>
    </message>
    <message>
        <source>White played %1 %2 to %3.</source>
        <translation>Las blancas jugaron %1 de %2 a %3.</translation>
    </message>
    <message>
        <source>Black played %1 %2 to %3.</source>
        <translation>Las negras jugaron %1 de %2 a %3.</translation>
    </message>
</context>
<context>
    <name>BoardWidget</name>
    <message>
        <source>Chess board</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>Chess board: %1</source>
        <translation>Tablero de ajedrez: %1</translation>
    </message>
</context>
<context>
    <name>ClassicWindow</name>
    <message>
        <source>&amp;Tray</source>
        <translation>&amp;Bandeja</translation>
    </message>
    <message>
        <source>&amp;Send to Tray</source>
        <translation>&amp;A la bandeja</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the window larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

Ctrl+Shift+L shows the board as large as the window.</source>
        <translation>Ctrl+Más y Ctrl+Menos, o Ctrl con la rueda del ratón, agrandan o reducen la ventana; Ctrl+0 le devuelve su tamaño normal.

Sin ratón: las flechas mueven un cursor de casilla por el tablero, e Intro o Espacio hacen clic en la casilla de debajo.

Ctrl+Mayús+L muestra el tablero tan grande como la ventana.</translation>
    </message>
    <message>
        <source>This desktop has no system tray: the window is minimized instead</source>
        <translation>Este escritorio no tiene bandeja del sistema: la ventana se minimiza en su lugar</translation>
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
        <translation>Libros nuevos de la biblioteca…</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progreso…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Classic Layout</source>
        <translation>Disposición &amp;clásica</translation>
    </message>
    <message>
        <source>&amp;Hide to Tray</source>
        <translation>&amp;Ocultar en la bandeja</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>DISPLAY=%1 names no display</source>
        <translation>DISPLAY=%1 no nombra ninguna pantalla</translation>
    </message>
    <message>
        <source>the display %1 does not answer (nothing listens on %2)</source>
        <translation>la pantalla %1 no responde (nada escucha en %2)</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (nothing listens on %2)</source>
        <translation>la pantalla Wayland %1 no responde (nada escucha en %2)</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no se encontró ninguna pantalla (no está definido ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No puzzles. Load a different book</source>
        <translation>No hay problemas. Cargue otro libro</translation>
    </message>
    <message>
        <source>%1. The next puzzle comes from the book as it is now.</source>
        <translation>%1. El siguiente problema sale del libro tal como está ahora.</translation>
    </message>
    <message>
        <source>Book %1 of %2 has no puzzle %3.</source>
        <translation>El libro %1 de %2 no tiene el problema %3.</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>¿Restablecer?</translation>
    </message>
    <message>
        <source>Reset Cancelled</source>
        <translation>Restablecimiento cancelado</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <translation>Restableciendo todas las jugadas. Espere, por favor…</translation>
    </message>
    <message>
        <source>Setting piece move speed...</source>
        <translation>Ajustando la velocidad de las piezas…</translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message>
        <source>New Books from Library</source>
        <translation>Libros nuevos de la biblioteca</translation>
    </message>
    <message>
        <source>&lt;p&gt;There is no puzzle library yet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Todavía no hay biblioteca de problemas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Make one from the public Lichess puzzle database: download &lt;b&gt;lichess_db_puzzle.csv.zst&lt;/b&gt; from &lt;a href=&quot;https://database.lichess.org/#puzzles&quot;&gt;https://database.lichess.org/#puzzles&lt;/a&gt;, then run&lt;/p&gt;&lt;p&gt;&lt;code&gt;ploverly-book library import lichess_db_puzzle.csv.zst&lt;/code&gt;&lt;/p&gt;&lt;p&gt;and open this window again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cree una a partir de la base pública de problemas de Lichess: descargue &lt;b&gt;lichess_db_puzzle.csv.zst&lt;/b&gt; de &lt;a href=&quot;https://database.lichess.org/#puzzles&quot;&gt;https://database.lichess.org/#puzzles&lt;/a&gt;, luego ejecute&lt;/p&gt;&lt;p&gt;&lt;code&gt;ploverly-book library import lichess_db_puzzle.csv.zst&lt;/code&gt;&lt;/p&gt;&lt;p&gt;y vuelva a abrir esta ventana.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Search themes</source>
        <translation>Buscar temas</translation>
    </message>
    <message>
        <source>Every checked theme, not any</source>
        <translation>Todos los temas marcados, no cualquiera</translation>
    </message>
    <message>
        <source>Any opening</source>
        <translation>Cualquier apertura</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Book file</source>
        <translation>Archivo de libros</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Repartir</translation>
    </message>
    <message numerus="yes">
        <source>%1 puzzles match</source>
        <translation>
            <numerusform>%1 problema coincide</numerusform>
            <numerusform>%1 problemas coinciden</numerusform>
        </translation>
    </message>
    <message>
        <source>Every puzzle that matches is in the other book file or solved already.</source>
        <translation>Todos los problemas que coinciden están en el otro archivo de libros o ya resueltos.</translation>
    </message>
    <message>
        <source>Reviews due today: %1</source>
        <translation>Repasos pendientes hoy: %1</translation>
    </message>
    <message>
        <source>Due Reviews</source>
        <translation>Repasos pendientes</translation>
    </message>
    <message>
        <source>The puzzles due for review first, the ones you are likeliest to have forgotten first; then new ones as chosen above</source>
        <translation>Primero los problemas que toca repasar, los que más probablemente ha olvidado primero; luego otros nuevos, como se eligió arriba</translation>
    </message>
</context>
<context>
    <name>MarkGridWidget</name>
    <message>
        <source>Puzzles</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Libro %1</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation>Libro %1, problema %2: %3</translation>
    </message>
    <message>
        <source>Book %1: %2</source>
        <translation>Libro %1: %2</translation>
    </message>
    <message>
        <source>no puzzles</source>
        <translation>ningún problema</translation>
    </message>
</context>
<context>
    <name>ModernOptionsDialog</name>
    <message>
        <source>Board Color</source>
        <translation>Color del tablero</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Score Bar</source>
        <translation>Barra de puntuación</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Board color:</source>
        <translation>Color del tablero:</translation>
    </message>
    <message>
        <source>&amp;Change Board Color…</source>
        <translation>&amp;Cambiar el color del tablero…</translation>
    </message>
    <message>
        <source>&amp;Default Color</source>
        <translation>Color &amp;predeterminado</translation>
    </message>
    <message>
        <source>&amp;Pause between the steps of a move:</source>
        <translation>&amp;Pausa entre los pasos de una jugada:</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Shorter is faster. &quot;Measure Again&quot; finds the pause that makes a move take half a second here.</source>
        <translation>Más corta es más rápida. «Medir de nuevo» busca la pausa con la que una jugada dura aquí medio segundo.</translation>
    </message>
    <message>
        <source>&amp;Measure Again</source>
        <translation>&amp;Medir de nuevo</translation>
    </message>
    <message>
        <source>&amp;Hide the score bar</source>
        <translation>&amp;Ocultar la barra de puntuación</translation>
    </message>
</context>
<context>
    <name>ModernPanel</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Tasa de aciertos</translation>
    </message>
    <message>
        <source>Reviews due today: %1</source>
        <translation>Repasos pendientes hoy: %1</translation>
    </message>
</context>
<context>
    <name>ModernWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation>&amp;Restablecer…</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>&amp;Opciones…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the panel&apos;s text larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

View → Classic Layout (Ctrl+Shift+L) shows the classic window.</source>
        <translation>Ctrl+Más y Ctrl+Menos, o Ctrl con la rueda del ratón, agrandan o reducen el texto del panel; Ctrl+0 le devuelve su tamaño normal.

Sin ratón: las flechas mueven un cursor de casilla por el tablero, e Intro o Espacio hacen clic en la casilla de debajo.

Ver → Disposición clásica (Ctrl+Mayús+L) muestra la ventana clásica.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Hinter</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Board Color</source>
        <translation>Color del tablero</translation>
    </message>
    <message>
        <source>&amp;Change Board Color</source>
        <translation>&amp;Cambiar color</translation>
    </message>
    <message>
        <source>&amp;Set to Default Color</source>
        <translation>Color &amp;predeterminado</translation>
    </message>
    <message>
        <source>Piece Drag Speed</source>
        <translation>Velocidad de piezas</translation>
    </message>
    <message>
        <source>Seconds to wait</source>
        <translation>Segundos de espera</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Más &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>Más &amp;lento</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message>
        <source>Hint Square</source>
        <translation>Casilla de pista</translation>
    </message>
    <message>
        <source>&amp;Hide Scoring Bar</source>
        <translation>&amp;Ocultar la barra</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The time to wait must be a number of seconds, such as 0.0025.</source>
        <translation>El tiempo de espera debe ser un número de segundos, como 0.0025.</translation>
    </message>
    <message>
        <source>%1 seconds is too long a time to wait.</source>
        <translation>%1 segundos es una espera demasiado larga.</translation>
    </message>
</context>
<context>
    <name>PlaySummary</name>
    <message>
        <source>Book %1</source>
        <translation>Libro %1</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2</source>
        <translation>Problema %1 de %2</translation>
    </message>
    <message>
        <source>Line over. Click the board or press Enter for the next puzzle.</source>
        <translation>Variante terminada. Haga clic en el tablero o pulse Intro para el siguiente problema.</translation>
    </message>
    <message>
        <source>Solved. Click the board or press Enter for the next puzzle.</source>
        <translation>Resuelto. Haga clic en el tablero o pulse Intro para el siguiente problema.</translation>
    </message>
    <message>
        <source>Miss. The right move is shown: play on.</source>
        <translation>Fallo. Se muestra la jugada correcta: siga jugando.</translation>
    </message>
    <message>
        <source>White to move: click the square white moves to, or the piece that moves.</source>
        <translation>Juegan blancas: haga clic en la casilla de destino de la jugada blanca o en la pieza que mueve.</translation>
    </message>
    <message>
        <source>target %1 %</source>
        <translation>objetivo %1 %</translation>
    </message>
    <message>
        <source>Every puzzle in %1 is solved. They start again, all open.</source>
        <translation>Todos los problemas de %1 están resueltos. Empiezan de nuevo, todos abiertos.</translation>
    </message>
</context>
<context>
    <name>ProgressModule</name>
    <message>
        <source>The Progress window cannot be opened: %1</source>
        <translation>No se puede abrir la ventana de progreso: %1</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n misses</source>
        <translation>
            <numerusform>%n fallo</numerusform>
            <numerusform>%n fallos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>Per session</source>
        <translation>Por sesión</translation>
    </message>
    <message>
        <source>Export plots…</source>
        <translation>Exportar gráficos…</translation>
    </message>
    <message>
        <source>Export attempts…</source>
        <translation>Exportar intentos…</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>&amp;Hits:</source>
        <translation>&amp;Aciertos:</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entrenamiento</translation>
    </message>
    <message>
        <source>&amp;Reviews and rating</source>
        <translation>&amp;Repasos y puntuación</translation>
    </message>
    <message>
        <source>hits (%)</source>
        <translation>aciertos (%)</translation>
    </message>
    <message>
        <source>target</source>
        <translation>objetivo</translation>
    </message>
    <message>
        <source>Median time to the first click per day (seconds)</source>
        <translation>Mediana del tiempo hasta el primer clic por día (segundos)</translation>
    </message>
    <message>
        <source>median</source>
        <translation>mediana</translation>
    </message>
    <message>
        <source>Misses by book and puzzle</source>
        <translation>Fallos por libro y problema</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Libro %1</translation>
    </message>
    <message>
        <source>Most missed (double-click one to play it)</source>
        <translation>Los más fallados (doble clic para jugar uno)</translation>
    </message>
    <message>
        <source>The practice history is not available, so there is nothing to show.</source>
        <translation>El historial de entrenamiento no está disponible, así que no hay nada que mostrar.</translation>
    </message>
    <message>
        <source>The practice history could not be read: %1</source>
        <translation>No se pudo leer el historial de entrenamiento: %1</translation>
    </message>
    <message>
        <source>No attempts at %1 in this period yet.</source>
        <translation>Todavía no hay intentos en %1 en este periodo.</translation>
    </message>
    <message>
        <source>Hits per session (%)</source>
        <translation>Aciertos por sesión (%)</translation>
    </message>
    <message>
        <source>Hits per day (%)</source>
        <translation>Aciertos por día (%)</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation>Libro %1, problema %2: %3</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <translation>Libro %1, problema %2</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2 (no longer in the book)</source>
        <translation>Libro %1, problema %2 (ya no está en el libro)</translation>
    </message>
    <message>
        <source>the practice history is not available</source>
        <translation>el historial de entrenamiento no está disponible</translation>
    </message>
    <message>
        <source>Exporting the attempts…</source>
        <translation>Exportando los intentos…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the export failed</source>
        <translation>la exportación falló</translation>
    </message>
    <message>
        <source>The attempts could not be saved to %1: %2</source>
        <translation>No se pudieron guardar los intentos en %1: %2</translation>
    </message>
    <message>
        <source>Export plots</source>
        <translation>Exportar gráficos</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The plots could not be saved to %1: %2</source>
        <translation>No se pudieron guardar los gráficos en %1: %2</translation>
    </message>
    <message>
        <source>Export attempts</source>
        <translation>Exportar intentos</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Most missed puzzles</source>
        <translation>Problemas más fallados</translation>
    </message>
</context>
<context>
    <name>PuzzleMarks</name>
    <message>
        <source>Solved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fallado</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Sin problema</translation>
    </message>
</context>
<context>
    <name>RatingRangeSlider</name>
    <message>
        <source>Rating range</source>
        <translation>Rango de puntuación</translation>
    </message>
</context>
<context>
    <name>ReviewPanel</name>
    <message>
        <source>Reviews due in the next %1 days</source>
        <translation>Repasos pendientes en los próximos %1 días</translation>
    </message>
    <message>
        <source>due</source>
        <translation>pendientes</translation>
    </message>
    <message>
        <source>Your rating, with its deviation as a band</source>
        <translation>Su puntuación, con su desviación como banda</translation>
    </message>
    <message>
        <source>± deviation</source>
        <translation>± desviación</translation>
    </message>
    <message>
        <source>rating</source>
        <translation>puntuación</translation>
    </message>
    <message>
        <source>Predicted against actual recall</source>
        <translation>Recuerdo previsto frente a real</translation>
    </message>
    <message>
        <source>as predicted</source>
        <translation>según lo previsto</translation>
    </message>
    <message>
        <source>reviews, in ten bins</source>
        <translation>repasos, en diez grupos</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>previsto</translation>
    </message>
    <message>
        <source>actual</source>
        <translation>real</translation>
    </message>
    <message>
        <source>&amp;Fit the schedule to my reviews</source>
        <translation>&amp;Ajustar el calendario a mis repasos</translation>
    </message>
    <message>
        <source>The schedule can be fitted to your own reviews once there are %1 (%2 so far).</source>
        <translation>El calendario se puede ajustar a sus propios repasos cuando haya %1 (%2 hasta ahora).</translation>
    </message>
    <message>
        <source>The schedule can be fitted</source>
        <translation>El calendario se puede ajustar</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>Your rating: no rated games yet</source>
        <translation>Su puntuación: todavía no hay problemas puntuados</translation>
    </message>
    <message>
        <source>Your rating, %1 ± %2</source>
        <translation>Su puntuación, %1 ± %2</translation>
    </message>
    <message>
        <source>Over %1 predicted reviews, the schedule&apos;s log loss is %2; always predicting the average recall would give %3. Lower is better.</source>
        <translation>Sobre %1 repasos previstos, la pérdida logarítmica del calendario es %2; prever siempre el recuerdo medio daría %3. Más bajo es mejor.</translation>
    </message>
    <message>
        <source>How well the schedule predicts shows once %1 reviews were predicted (%2 so far).</source>
        <translation>Lo bien que prevé el calendario se verá cuando se hayan previsto %1 repasos (%2 hasta ahora).</translation>
    </message>
    <message>
        <source>Fitting the schedule to your %1 reviews…</source>
        <translation>Ajustando el calendario a sus %1 repasos…</translation>
    </message>
    <message>
        <source>Fitted: the log loss over your reviews is %1, against %2 with the default parameters. The schedule uses the fit from now on.</source>
        <translation>Ajustado: la pérdida logarítmica sobre sus repasos es %1, frente a %2 con los parámetros predeterminados. El calendario usa el ajuste a partir de ahora.</translation>
    </message>
    <message>
        <source>The fit (log loss %1) does not predict your reviews better than the default parameters (%2), so they stay.</source>
        <translation>El ajuste (pérdida logarítmica %1) no prevé sus repasos mejor que los parámetros predeterminados (%2), así que estos se mantienen.</translation>
    </message>
</context>
<context>
    <name>ScoreGridWidget</name>
    <message>
        <source>click to change</source>
        <translation>clic para cambiar</translation>
    </message>
</context>
<context>
    <name>ScorePanel</name>
    <message>
        <source>Go</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Fallo</translation>
    </message>
</context>
<context>
    <name>SystemInfoViewer</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>TallyBarWidget</name>
    <message>
        <source>%1 missed, %2 open, %3 solved</source>
        <translation>%1 fallados, %2 abiertos, %3 resueltos</translation>
    </message>
    <message>
        <source>Score bar: %1</source>
        <translation>Barra de puntuación: %1</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Click on the square where white should move.

</source>
        <translation>Haga clic en la casilla a la que deben jugar las blancas.

</translation>
    </message>
    <message>
        <source>The puzzle pictured is no longer in %1, so it cannot be played.</source>
        <translation>El problema mostrado ya no está en %1, así que no se puede jugar.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Chess-puzzle trainer</source>
        <translation>Entrenador de problemas de ajedrez</translation>
    </message>
    <message>
        <source>Play in the per-user folder, seeded with the bundled books, instead of the current directory.</source>
        <translation>Jugar en la carpeta del usuario, con los libros incluidos, en lugar del directorio actual.</translation>
    </message>
    <message>
        <source>Show the classic layout for this run, without storing that choice.</source>
        <translation>Mostrar la disposición clásica en esta ejecución, sin guardar esa elección.</translation>
    </message>
</context>
<context>
    <name>plv::PracticeHistory</name>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>El controlador SQLite de Qt no está instalado</translation>
    </message>
    <message>
        <source>it was written by a newer version of Ploverly (schema %1); it is left as it is</source>
        <translation>lo escribió una versión más reciente de Ploverly (esquema %1); se deja como está</translation>
    </message>
    <message>
        <source>The practice history %1 is not used: %2.
Ploverly goes on without recording your practice.</source>
        <translation>El historial de entrenamiento %1 no se usa: %2.
Ploverly sigue sin registrar su entrenamiento.</translation>
    </message>
    <message>
        <source>The practice history cannot be kept in %1: %2.
Ploverly goes on without recording your practice.</source>
        <translation>El historial de entrenamiento no se puede llevar en %1: %2.
Ploverly sigue sin registrar su entrenamiento.</translation>
    </message>
    <message>
        <source>the file is damaged and could not be renamed to keep it</source>
        <translation>el archivo está dañado y no se pudo renombrar para conservarlo</translation>
    </message>
    <message>
        <source>The practice history %1 was damaged. It is kept as %2, and a new history begins.</source>
        <translation>El historial de entrenamiento %1 estaba dañado. Se conserva como %2 y empieza un historial nuevo.</translation>
    </message>
    <message>
        <source>The practice history cannot be kept in %1: %2.
Ploverly plays on, keeps the attempts it could not record and tries again with the next one.</source>
        <translation>El historial de entrenamiento no se puede llevar en %1: %2.
Ploverly sigue jugando, guarda los intentos que no pudo registrar y lo vuelve a intentar con el siguiente.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is nearly full. Ploverly stops recording your practice so that your books can still be saved, and records it again when there is room.</source>
        <translation>El disco que contiene %1 está casi lleno. Ploverly deja de registrar su entrenamiento para que sus libros aún se puedan guardar, y vuelve a registrarlo cuando haya espacio.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Ploverly stops recording your practice so that your books can still be saved, and records it again when there is room.</source>
        <translation>El disco que contiene %1 está lleno. Ploverly deja de registrar su entrenamiento para que sus libros aún se puedan guardar, y vuelve a registrarlo cuando haya espacio.</translation>
    </message>
    <message>
        <source>%1 attempts wait to be written to the practice history %2; later ones are not recorded until it can be written again.</source>
        <translation>%1 intentos esperan a escribirse en el historial de entrenamiento %2; los siguientes no se registran hasta que se pueda volver a escribir.</translation>
    </message>
</context>
</TS>
