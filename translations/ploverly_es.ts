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
    <message>
        <source>piece</source>
        <translation>pieza</translation>
    </message>
    <message>
        <source>Hint: the %1 on %2 moves to %3</source>
        <translation>Pista: %1 en %2 va a %3</translation>
    </message>
    <message>
        <source>Hint: the %1 on %2</source>
        <translation>Pista: %1 en %2</translation>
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
    <name>BookChecker</name>
    <message>
        <source>more than %1 records (this is record %2): the trainer cannot load the file</source>
        <translation>más de %1 registros (este es el registro %2): el entrenador no puede cargar el archivo</translation>
    </message>
    <message>
        <source>the target line &quot;%1&quot; holds no number; the trainer reads the target percentage as 0</source>
        <translation>la línea de objetivo «%1» no contiene ningún número; el entrenador lee el porcentaje objetivo como 0</translation>
    </message>
    <message>
        <source>the target percentage %1 is outside 0 to 100</source>
        <translation>el porcentaje objetivo %1 está fuera del intervalo de 0 a 100</translation>
    </message>
    <message>
        <source>the line ends after %1 characters, but a record needs 599 (book 11, puzzle 11, position 64, moves 512, score 1); the trainer reads this record on into the next line</source>
        <translation>la línea termina tras %1 caracteres, pero un registro necesita 599 (libro 11, problema 11, posición 64, jugadas 512, resultado 1); el entrenador sigue leyendo este registro en la línea siguiente</translation>
    </message>
    <message>
        <source>book number</source>
        <translation>número de libro</translation>
    </message>
    <message>
        <source>puzzle number</source>
        <translation>número de problema</translation>
    </message>
    <message>
        <source>the score character &quot;%1&quot; is none of &quot; &quot; (solved), &quot;X&quot; (missed) and &quot;x&quot; (open)</source>
        <translation>el carácter de resultado &quot;%1&quot; no es ninguno de &quot; &quot; (resuelto), &quot;X&quot; (fallado) y &quot;x&quot; (abierto)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands after the score character and is lost when the trainer saves the file</source>
        <translation>«%1» va después del carácter de resultado y se pierde cuando el entrenador guarda el archivo</translation>
    </message>
    <message>
        <source>the %1 column &quot;%2&quot; is not a number; the trainer could not save any score of this file</source>
        <translation>la columna %1 «%2» no es un número; el entrenador no podría guardar ningún resultado de este archivo</translation>
    </message>
    <message>
        <source>the %1 %2 is not a whole number</source>
        <translation>el %1 %2 no es un número entero</translation>
    </message>
    <message>
        <source>the %1 is 0: the trainer never plays this record</source>
        <translation>el %1 es 0: el entrenador nunca juega este registro</translation>
    </message>
    <message>
        <source>the %1 %2 is outside 1 to %3</source>
        <translation>el %1 %2 está fuera del intervalo de 1 a %3</translation>
    </message>
    <message>
        <source>the position holds &quot;%1&quot; on %2, which is none of the piece letters *cqrbkpCQRBKP</source>
        <translation>la posición contiene «%1» en %2, que no es ninguna de las letras de pieza *cqrbkpCQRBKP</translation>
    </message>
    <message>
        <source>; %1 squares in all hold such characters</source>
        <translation>; %1 casillas en total contienen tales caracteres</translation>
    </message>
    <message>
        <source>the line ends in stalemate, not mate</source>
        <translation>la línea termina en tablas por ahogado, no en mate</translation>
    </message>
    <message>
        <source>the line ends without mate</source>
        <translation>la línea termina sin mate</translation>
    </message>
    <message>
        <source>entry %1 &quot;%2&quot; is not four digits from 1 to 8</source>
        <translation>la entrada %1 «%2» no son cuatro cifras del 1 al 8</translation>
    </message>
    <message>
        <source>the moves column holds no move for white</source>
        <translation>la columna de jugadas no contiene ninguna jugada de las blancas</translation>
    </message>
    <message>
        <source>the line ends after black&apos;s reply; it must end with a move of white&apos;s and then a 0 entry</source>
        <translation>la línea termina tras la respuesta de las negras; debe terminar con una jugada de las blancas y luego una entrada 0</translation>
    </message>
    <message>
        <source>entry %1 lies beyond character 300 of the moves column, which the trainer may not read</source>
        <translation>la entrada %1 está más allá del carácter 300 de la columna de jugadas, que el entrenador puede no leer</translation>
    </message>
    <message>
        <source>entry %1 (%2) moves from %3, where there is no piece</source>
        <translation>la entrada %1 (%2) mueve desde %3, donde no hay ninguna pieza</translation>
    </message>
    <message>
        <source>entry %1 (%2) is %3&apos;s move but takes %4&apos;s &quot;%5&quot; on %6</source>
        <translation>la entrada %1 (%2) es una jugada de las %3 pero captura «%5» de las %4 en %6</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blancas</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negras</translation>
    </message>
    <message>
        <source>entry %1 (%2) moves a piece onto its own square, where the trainer makes it vanish</source>
        <translation>la entrada %1 (%2) mueve una pieza a su propia casilla, donde el entrenador la hace desaparecer</translation>
    </message>
    <message>
        <source>entry %1 (%2) castles, so entry %3 must be the rook&apos;s move %4, which the trainer skips; it is &quot;%5&quot;</source>
        <translation>la entrada %1 (%2) enroca, así que la entrada %3 debe ser la jugada de torre %4, que el entrenador omite; es «%5»</translation>
    </message>
    <message>
        <source>entry %1 (%2) breaks the rules: %3</source>
        <translation>la entrada %1 (%2) infringe las reglas: %3</translation>
    </message>
    <message>
        <source>entry %1 (%2) takes en passant, but the trainer leaves the taken pawn on %3</source>
        <translation>la entrada %1 (%2) captura al paso, pero el entrenador deja el peón capturado en %3</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2 is here a second time (first on line %3)</source>
        <translation>el problema %1 del libro %2 aparece aquí por segunda vez (primero en la línea %3)</translation>
    </message>
    <message>
        <source>book %1 began on line %2 and starts again here after book %3; a book&apos;s records must stand together</source>
        <translation>el libro %1 empezó en la línea %2 y vuelve a empezar aquí tras el libro %3; los registros de un libro deben ir juntos</translation>
    </message>
    <message>
        <source>book %1 comes after book %2; books must be in order</source>
        <translation>el libro %1 va después del libro %2; los libros deben estar en orden</translation>
    </message>
    <message>
        <source>book %1 is missing before book %2</source>
        <translation>falta el libro %1 antes del libro %2</translation>
    </message>
    <message>
        <source>books %1 to %2 are missing before book %3</source>
        <translation>faltan los libros %1 a %2 antes del libro %3</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2 comes after puzzle %3; puzzles must be in order</source>
        <translation>el problema %1 del libro %2 va después del problema %3; los problemas deben estar en orden</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2 is missing</source>
        <translation>falta el problema %1 del libro %2</translation>
    </message>
    <message>
        <source>puzzles %1 to %2 of book %3 are missing</source>
        <translation>faltan los problemas %1 a %2 del libro %3</translation>
    </message>
    <message>
        <source>a line feed without a carriage return does not end a line for the trainer; it reads on as if the line went on</source>
        <translation>un salto de línea sin retorno de carro no termina una línea para el entrenador; sigue leyendo como si la línea continuara</translation>
    </message>
</context>
<context>
    <name>BookError</name>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>%1, line %2, column %3</source>
        <translation>%1, línea %2, columna %3</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>the %1 column &quot;%2&quot; is not a number, so no score can be saved; the file was left as it was</source>
        <translation>la columna %1 «%2» no es un número, así que no se puede guardar ningún resultado; el archivo quedó como estaba</translation>
    </message>
    <message>
        <source>the file has more than %1 records</source>
        <translation>el archivo tiene más de %1 registros</translation>
    </message>
    <message>
        <source>book number %1 is outside 0 to %2</source>
        <translation>el número de libro %1 está fuera del intervalo de 0 a %2</translation>
    </message>
    <message>
        <source>puzzle number %1 is outside 0 to %2</source>
        <translation>el número de problema %1 está fuera del intervalo de 0 a %2</translation>
    </message>
    <message>
        <source>book number</source>
        <translation>número de libro</translation>
    </message>
    <message>
        <source>puzzle number</source>
        <translation>número de problema</translation>
    </message>
    <message>
        <source>book %1 has more than %2 records</source>
        <translation>el libro %1 tiene más de %2 registros</translation>
    </message>
    <message>
        <source>another program has been writing the books in this folder for over %1 seconds (it holds the lock file %2); %3</source>
        <translation>otro programa lleva más de %1 segundos escribiendo los libros de esta carpeta (tiene el archivo de bloqueo %2); %3</translation>
    </message>
    <message>
        <source>another program kept changing the file while it was written; %1</source>
        <translation>otro programa no dejó de cambiar el archivo mientras se escribía; %1</translation>
    </message>
    <message>
        <source>the score was not saved</source>
        <translation>el resultado no se guardó</translation>
    </message>
    <message>
        <source>the book was changed while puzzle %1 of book %2 was played, and that puzzle is no longer in it; its score was not saved and the file was left as it was</source>
        <translation>el libro cambió mientras se jugaba el problema %1 del libro %2, y ese problema ya no está en él; su resultado no se guardó y el archivo quedó como estaba</translation>
    </message>
    <message>
        <source>the scores were not reset</source>
        <translation>los resultados no se reiniciaron</translation>
    </message>
    <message>
        <source>it was left as it was</source>
        <translation>quedó como estaba</translation>
    </message>
</context>
<context>
    <name>BookInstaller</name>
    <message>
        <source>the play folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta de juego %1</translation>
    </message>
    <message>
        <source>a trainer plays in %1 (%2); it shows the new book from its next puzzle</source>
        <translation>un entrenador juega en %1 (%2); muestra el libro nuevo desde su próximo problema</translation>
    </message>
    <message>
        <source>waiting while a trainer or another install writes the books there (lock file %1)</source>
        <translation>esperando mientras un entrenador u otra instalación escribe allí los libros (archivo de bloqueo %1)</translation>
    </message>
    <message>
        <source>the books in %1 are still being written after %2 seconds (lock file %3); nothing was installed</source>
        <translation>los libros de %1 se siguen escribiendo tras %2 segundos (archivo de bloqueo %3); no se instaló nada</translation>
    </message>
    <message>
        <source>; nothing was installed</source>
        <translation>; no se instaló nada</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>%1 is left alone: %2; nothing was written</source>
        <translation>%1 se deja intacto: %2; no se escribió nada</translation>
    </message>
    <message>
        <source>%1 cannot be kept as %2</source>
        <translation>%1 no se puede conservar como %2</translation>
    </message>
    <message>
        <source>the old %1 is kept as %2</source>
        <translation>el %1 anterior se conserva como %2</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>1 character</source>
        <translation>1 carácter</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>file not found in the folder %1</source>
        <translation>no se encontró el archivo en la carpeta %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>no such file: the folder %1 does not exist</source>
        <translation>no existe el archivo: la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>this is a folder, not a book file</source>
        <translation>es una carpeta, no un archivo de libro</translation>
    </message>
    <message>
        <source>this is not a regular file (a pipe, a device or a socket), so it is not read as a book</source>
        <translation>no es un archivo normal (una tubería, un dispositivo o un socket), así que no se lee como libro</translation>
    </message>
    <message>
        <source>the file is larger than a full book can be (%1 bytes for 301 records), so it is not read</source>
        <translation>el archivo es mayor de lo que puede ser un libro lleno (%1 bytes para 301 registros), así que no se lee</translation>
    </message>
    <message>
        <source>the file cannot be opened for reading (%1)</source>
        <translation>el archivo no se puede abrir para lectura (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the file is empty; its first line must hold the target percentage</source>
        <translation>el archivo está vacío; su primera línea debe contener el porcentaje objetivo</translation>
    </message>
    <message>
        <source>the lines end with LF alone (Unix line ends); a book file&apos;s lines must end with CR LF</source>
        <translation>las líneas terminan solo con LF (finales de línea de Unix); las líneas de un archivo de libro deben terminar con CR LF</translation>
    </message>
    <message>
        <source>an empty line follows the last record; the file must end right after the last record&apos;s line end</source>
        <translation>una línea vacía sigue al último registro; el archivo debe terminar justo tras el final de línea del último registro</translation>
    </message>
    <message>
        <source>book number</source>
        <translation>número de libro</translation>
    </message>
    <message>
        <source>puzzle number</source>
        <translation>número de problema</translation>
    </message>
    <message>
        <source>the file ends inside the %1 column of the record that begins on line %2 (%3 needed, %4 left)</source>
        <translation>el archivo termina dentro de la columna %1 del registro que empieza en la línea %2 (se necesitan %3, quedan %4)</translation>
    </message>
</context>
<context>
    <name>BookTool</name>
    <message>
        <source>writing to standard output failed</source>
        <translation>falló la escritura en la salida estándar</translation>
    </message>
    <message>
        <source>a Lichess puzzle CSV</source>
        <translation>un CSV de problemas de Lichess</translation>
    </message>
    <message>
        <source>EPD lines</source>
        <translation>líneas EPD</translation>
    </message>
    <message>
        <source>FEN lines</source>
        <translation>líneas FEN</translation>
    </message>
    <message>
        <source>%1 is not a regular file, a pipe or a character device; nothing was written</source>
        <translation>%1 no es un archivo normal, una tubería ni un dispositivo de caracteres; no se escribió nada</translation>
    </message>
    <message>
        <source>to play it, start the trainer with &quot;ploverly --play-folder&quot; and choose &quot;%1&quot; in its menu</source>
        <translation>para jugarlo, inicie el entrenador con «ploverly --play-folder» y elija «%1» en su menú</translation>
    </message>
    <message>
        <source>writing the book failed</source>
        <translation>falló la escritura del libro</translation>
    </message>
    <message>
        <source>--format is lichess, fen or epd</source>
        <translation>--format es lichess, fen o epd</translation>
    </message>
    <message>
        <source>--rating is a range such as 1200-1800</source>
        <translation>--rating es un intervalo como 1200-1800</translation>
    </message>
    <message>
        <source>--themes names at least one theme</source>
        <translation>--themes nombra al menos un tema</translation>
    </message>
    <message>
        <source>--count is 1 to %1: what one book file holds</source>
        <translation>--count va de 1 a %1: lo que cabe en un archivo de libro</translation>
    </message>
    <message>
        <source>--seed is a whole number of 0 or more</source>
        <translation>--seed es un número entero de 0 o más</translation>
    </message>
    <message>
        <source>--install is 1 or 2, for pieces1.txt or pieces2.txt</source>
        <translation>--install es 1 o 2, para pieces1.txt o pieces2.txt</translation>
    </message>
    <message>
        <source>reading %1: %2%</source>
        <translation>leyendo %1: %2 %</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles left out: %1</source>
        <translation>
            <numerusform>%n problema descartado: %1</numerusform>
            <numerusform>%n problemas descartados: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>no se escribió nada</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles from %1 written</source>
        <translation>
            <numerusform>%n problema escrito a partir de %1</numerusform>
            <numerusform>%n problemas escritos a partir de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles from %1 written to %2</source>
        <translation>
            <numerusform>%n problema escrito a partir de %1 en %2</numerusform>
            <numerusform>%n problemas escritos a partir de %1 en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 rows/s</source>
        <translation>%1 filas/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>time left not known yet</source>
        <translation>tiempo restante aún desconocido</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1: %2% read, %3 rows, %4, %5</source>
        <translation>%1: %2 % leído, %3 filas, %4, %5</translation>
    </message>
    <message>
        <source>the play folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta de juego %1</translation>
    </message>
    <message>
        <source>counting the puzzles by theme and rating</source>
        <translation>contando los problemas por tema y puntuación</translation>
    </message>
    <message>
        <source>make one with &quot;ploverly-book library import lichess_db_puzzle.csv.zst&quot;; the file is the Lichess puzzle database, free to download from https://database.lichess.org/#puzzles</source>
        <translation>cree una con «ploverly-book library import lichess_db_puzzle.csv.zst»; el archivo es la base de problemas de Lichess, de descarga libre en https://database.lichess.org/#puzzles</translation>
    </message>
    <message>
        <source>--all-themes needs --themes</source>
        <translation>--all-themes necesita --themes</translation>
    </message>
    <message>
        <source>--into is 1 or 2, for pieces1.txt or pieces2.txt</source>
        <translation>--into es 1 o 2, para pieces1.txt o pieces2.txt</translation>
    </message>
    <message>
        <source>no puzzle of the library matches; nothing written</source>
        <translation>ningún problema de la biblioteca coincide; no se escribió nada</translation>
    </message>
    <message>
        <source>all %1 puzzles that match are in a book file or solved (--seen deals solved ones again); nothing written</source>
        <translation>los %1 problemas que coinciden están todos en un archivo de libro o resueltos (--seen reparte de nuevo los resueltos); no se escribió nada</translation>
    </message>
    <message>
        <source>%1 puzzles dealt from the %2 that match</source>
        <translation>%1 problemas repartidos de los %2 que coinciden</translation>
    </message>
    <message>
        <source>%1 puzzles dealt from the %2 that match, written to %3</source>
        <translation>%1 problemas repartidos de los %2 que coinciden, escritos en %3</translation>
    </message>
    <message>
        <source>book %1 holds %2 of ten puzzles; the trainer plays those and skips the missing ones</source>
        <translation>el libro %1 contiene %2 de diez problemas; el entrenador juega esos y omite los que faltan</translation>
    </message>
    <message>
        <source>the depth must be a whole number of 0 or more</source>
        <translation>la profundidad debe ser un número entero de 0 o más</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>check, import, stats, perft, library, deal, review or rating</source>
        <translation>check, import, stats, perft, library, deal, review o rating</translation>
    </message>
    <message>
        <source>Write the book file to &lt;file&gt; (import only).</source>
        <translation>Escribir el archivo de libro en &lt;file&gt; (solo import).</translation>
    </message>
    <message>
        <source>Read the input as &lt;format&gt;: lichess, fen or epd (import only; found from the content without it).</source>
        <translation>Leer la entrada como &lt;format&gt;: lichess, fen o epd (solo import; sin la opción se deduce del contenido).</translation>
    </message>
    <message>
        <source>Keep Lichess puzzles rated &lt;min-max&gt;, both included (import and deal).</source>
        <translation>Conservar los problemas de Lichess con puntuación &lt;min-max&gt;, ambos incluidos (import y deal).</translation>
    </message>
    <message>
        <source>Keep Lichess puzzles with one of the themes &lt;a,b,...&gt; (import and deal).</source>
        <translation>Conservar los problemas de Lichess con uno de los temas &lt;a,b,...&gt; (import y deal).</translation>
    </message>
    <message>
        <source>Keep &lt;n&gt; puzzles, 1 to 50 (import only; 50 without it).</source>
        <translation>Conservar &lt;n&gt; problemas, de 1 a 50 (solo import; 50 sin la opción).</translation>
    </message>
    <message>
        <source>Pick the puzzles at random from the whole input, the same for the same &lt;n&gt; (import: the first ones without it; deal: a new pick each time without it).</source>
        <translation>Elegir los problemas al azar de toda la entrada, los mismos para el mismo &lt;n&gt; (import: sin la opción, los primeros; deal: sin la opción, una elección nueva cada vez).</translation>
    </message>
    <message>
        <source>Write the book as pieces&lt;n&gt;.txt, n 1 or 2, into the trainer&apos;s play folder, keeping the old one as a backup (import only).</source>
        <translation>Escribir el libro como pieces&lt;n&gt;.txt, n 1 o 2, en la carpeta de juego del entrenador, conservando el anterior como copia de seguridad (solo import).</translation>
    </message>
    <message>
        <source>Keep puzzles with every one of the --themes, not any (deal only).</source>
        <translation>Conservar los problemas con todos los --themes, no con cualquiera (solo deal).</translation>
    </message>
    <message>
        <source>Keep puzzles with the opening tag &lt;tag&gt;, e.g. Sicilian_Defense (deal only).</source>
        <translation>Conservar los problemas con la etiqueta de apertura &lt;tag&gt;, p. ej. Sicilian_Defense (solo deal).</translation>
    </message>
    <message>
        <source>Write the books as pieces&lt;n&gt;.txt, n 1 or 2, into the trainer&apos;s play folder, keeping the old one as a backup (deal only).</source>
        <translation>Escribir los libros como pieces&lt;n&gt;.txt, n 1 o 2, en la carpeta de juego del entrenador, conservando el anterior como copia de seguridad (solo deal).</translation>
    </message>
    <message>
        <source>Deal puzzles the practice history shows solved, too (deal only).</source>
        <translation>Repartir también los problemas que el historial de práctica muestra resueltos (solo deal).</translation>
    </message>
    <message>
        <source>Print the count below each first move (perft only).</source>
        <translation>Imprimir el total bajo cada primera jugada (solo perft).</translation>
    </message>
    <message>
        <source>The desired retention &lt;r&gt;, 0.70 to 0.97 (review replay only; 0.9 without it).</source>
        <translation>La retención deseada &lt;r&gt;, de 0.70 a 0.97 (solo review replay; 0.9 sin la opción).</translation>
    </message>
    <message>
        <source>--%1 belongs to import</source>
        <translation>--%1 pertenece a import</translation>
    </message>
    <message>
        <source>--%1 belongs to import and deal</source>
        <translation>--%1 pertenece a import y deal</translation>
    </message>
    <message>
        <source>--%1 belongs to deal</source>
        <translation>--%1 pertenece a deal</translation>
    </message>
    <message>
        <source>--divide belongs to perft</source>
        <translation>--divide pertenece a perft</translation>
    </message>
    <message>
        <source>--retention belongs to review replay</source>
        <translation>--retention pertenece a review replay</translation>
    </message>
    <message>
        <source>%1 replay needs one file</source>
        <translation>%1 replay necesita un archivo</translation>
    </message>
    <message>
        <source>--retention is 0.70 to 0.97</source>
        <translation>--retention va de 0.70 a 0.97</translation>
    </message>
    <message>
        <source>perft needs a FEN and a depth</source>
        <translation>perft necesita una FEN y una profundidad</translation>
    </message>
    <message>
        <source>check needs at least one file</source>
        <translation>check necesita al menos un archivo</translation>
    </message>
    <message>
        <source>import needs one input file</source>
        <translation>import necesita un archivo de entrada</translation>
    </message>
    <message>
        <source>--install and --output exclude each other</source>
        <translation>--install y --output se excluyen mutuamente</translation>
    </message>
    <message>
        <source>library import needs at least one file</source>
        <translation>library import necesita al menos un archivo</translation>
    </message>
    <message>
        <source>library %1 takes no file</source>
        <translation>library %1 no admite ningún archivo</translation>
    </message>
    <message>
        <source>library is followed by import, stats or path</source>
        <translation>library va seguido de import, stats o path</translation>
    </message>
    <message>
        <source>deal takes no file</source>
        <translation>deal no admite ningún archivo</translation>
    </message>
    <message>
        <source>stats needs one file</source>
        <translation>stats necesita un archivo</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ninguna orden</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>no puzzle is due for review today</source>
        <translation>hoy no toca repasar ningún problema</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n puzzle(s) due for review come first; the others are in the other book file, past the fifty places, or neither in the library nor in the book file replaced</source>
        <translation>
            <numerusform>%1 del %n problema que toca repasar va primero; los demás están en el otro archivo de libros, más allá de los cincuenta puestos, o ni en la biblioteca ni en el archivo de libros reemplazado</numerusform>
            <numerusform>%1 de los %n problemas que toca repasar van primero; los demás están en el otro archivo de libros, más allá de los cincuenta puestos, o ni en la biblioteca ni en el archivo de libros reemplazado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n puzzle(s) due for review come first</source>
        <translation>
            <numerusform>%1 del %n problema que toca repasar va primero</numerusform>
            <numerusform>%1 de los %n problemas que toca repasar van primero</numerusform>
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
        <translation>Comprueba, construye y resume los archivos de libros de Ploverly.

  check ARCHIVO...              informa de cada problema como ARCHIVO:LÍNEA:COLUMNA:
                                mensaje (las líneas terminan en CR LF o CR; estado
                                de salida 0 solo si todos los archivos están
                                limpios; las notas no cuentan)
  import [OPCIONES] ENTRADA     construye un archivo de libro a partir de un CSV de
                                problemas de Lichess, líneas FEN o EPD (a la salida
                                estándar sin --output ni --install)
  stats ARCHIVO                 problemas resueltos, fallados y abiertos por libro
  perft [--divide] FEN PROFUNDIDAD
                                cuenta las secuencias de jugadas de PROFUNDIDAD
                                medias jugadas desde FEN (el total es la última
                                línea; --divide lo reparte por primera jugada)
  library import ARCHIVO...     lee problemas en la biblioteca de problemas de la
                                carpeta de juego: un CSV de problemas de Lichess
                                (también .zst), líneas FEN o EPD; Ctrl+C la detiene,
                                y la siguiente lectura del mismo archivo sigue desde
                                ahí
  library stats                 los problemas de la biblioteca por franja de
                                puntuación y por tema
  library path                  dónde está el archivo de la biblioteca
  deal [OPCIONES]               llena un archivo de libro desde la biblioteca: cinco
                                libros de diez, de fácil a difícil, ninguno del otro
                                archivo de libro ni resuelto antes (a la salida
                                estándar sin --into); --due pone primero los repasos pendientes;
                                sin --rating, donde usted resuelve el 85 %
                                («success» en los ajustes del entrenador)
  review replay [--retention R] ARCHIVO
                                el calendario de repaso sobre líneas CSV
                                key,unix_seconds,pass|fail («-» lee la entrada
                                estándar); imprime key,stability,difficulty,
                                retrievability,due_unix_seconds tras cada una
  rating replay ARCHIVO         la puntuación sobre líneas CSV
                                puzzle_rating,puzzle_rd,win|loss; imprime
                                rating,rd,volatility tras cada una</translation>
    </message>
    <message>
        <source>Put the puzzles due for review first, the lowest chance of recall first (deal only).</source>
        <translation>Pone primero los problemas que toca repasar, los más fáciles de olvidar primero (solo deal).</translation>
    </message>
</context>
<context>
    <name>BookWriteLock</name>
    <message>
        <source>the lock file %1 is a link; a lock file must be a regular file</source>
        <translation>el archivo de bloqueo %1 es un enlace; un archivo de bloqueo debe ser un archivo normal</translation>
    </message>
    <message>
        <source>the lock file %1 is no regular file (a pipe, a device, a socket or a folder); a lock file must be a regular file</source>
        <translation>el archivo de bloqueo %1 no es un archivo normal (una tubería, un dispositivo, un socket o una carpeta); un archivo de bloqueo debe ser un archivo normal</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made (%2)</source>
        <translation>no se puede crear el archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 is no regular file</source>
        <translation>el archivo de bloqueo %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <translation>no se puede bloquear el archivo de bloqueo %1 (%2)</translation>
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
        <source>This desktop has no system tray: the window is minimized instead</source>
        <translation>Este escritorio no tiene bandeja del sistema: la ventana se minimiza en su lugar</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the window larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

H gives a hint: the piece, then its square, then the move; the first counts as a miss.

Ctrl+Shift+L shows the board as large as the window.</source>
        <translation>Ctrl+Más y Ctrl+Menos, o Ctrl con la rueda del ratón, agrandan o reducen la ventana; Ctrl+0 le devuelve su tamaño normal.

Sin ratón: las flechas mueven un cursor de casilla por el tablero, e Intro o Espacio hacen clic en la casilla señalada.

H da una pista: la pieza, luego su casilla de destino, luego la jugada; la primera cuenta como fallo.

Ctrl+Mayús+L muestra el tablero tan grande como la ventana.</translation>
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
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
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
    <name>FolderLock</name>
    <message>
        <source>. Ploverly plays without it, so a second Ploverly could change the same books. Remove it and start Ploverly again.</source>
        <translation>. Ploverly juega sin él, así que un segundo Ploverly podría cambiar los mismos libros. Elimínelo y vuelva a iniciar Ploverly.</translation>
    </message>
    <message>
        <source>The folder %1 is locked by Ploverly on the computer &quot;%2&quot; (process %3; the lock file is %4). If Ploverly no longer runs there, play here anyway?</source>
        <translation>La carpeta %1 está bloqueada por Ploverly en el equipo «%2» (proceso %3; el archivo de bloqueo es %4). Si Ploverly ya no se ejecuta allí, ¿jugar aquí de todos modos?</translation>
    </message>
    <message>
        <source>Ploverly is already running in the folder %1 (process %2). Only one Ploverly can play its books at a time. If none runs, remove its lock file %3.</source>
        <translation>Ploverly ya se está ejecutando en la carpeta %1 (proceso %2). Solo un Ploverly puede jugar sus libros a la vez. Si no se ejecuta ninguno, elimine su archivo de bloqueo %3.</translation>
    </message>
    <message>
        <source>Ploverly is already running in the folder %1. Only one Ploverly can play its books at a time. If none runs, remove its lock file %2.</source>
        <translation>Ploverly ya se está ejecutando en la carpeta %1. Solo un Ploverly puede jugar sus libros a la vez. Si no se ejecuta ninguno, elimine su archivo de bloqueo %2.</translation>
    </message>
    <message>
        <source>process %1 on this computer</source>
        <translation>proceso %1 en este equipo</translation>
    </message>
    <message>
        <source>process %1 on the computer &quot;%2&quot;</source>
        <translation>proceso %1 en el equipo «%2»</translation>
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
    <message>
        <source>That also wins. Find the book&apos;s move.</source>
        <translation>Esa jugada también gana. Encuentre la jugada del libro.</translation>
    </message>
    <message>
        <source>Also mate: solved.</source>
        <translation>También es mate: resuelto.</translation>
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
    <message>
        <source>Judging</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>&amp;Accept other winning moves</source>
        <translation>&amp;Aceptar otras jugadas ganadoras</translation>
    </message>
    <message>
        <source>A move that mates at once solves the puzzle; one that mates as fast as the book&apos;s line is no miss.</source>
        <translation>Una jugada que da jaque mate al instante resuelve el problema; una que da mate tan rápido como la línea del libro no es un fallo.</translation>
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
        <source>&amp;Play</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the panel&apos;s text larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

Play → Hint (H) gives a hint: the piece, then its square, then the move; the first counts as a miss.

View → Classic Layout (Ctrl+Shift+L) shows the classic window.</source>
        <translation>Ctrl+Más y Ctrl+Menos, o Ctrl con la rueda del ratón, agrandan o reducen el texto del panel; Ctrl+0 le devuelve su tamaño normal.

Sin ratón: las flechas mueven un cursor de casilla por el tablero, e Intro o Espacio hacen clic en la casilla señalada.

Juego → Pista (H) da una pista: la pieza, luego su casilla de destino, luego la jugada; la primera cuenta como fallo.

Ver → Diseño clásico (Ctrl+Mayús+L) muestra la ventana clásica.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>Type mismatch: &quot;%1&quot; is not a number</source>
        <translation>No coinciden los tipos: «%1» no es un número</translation>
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
    <name>PlainFile</name>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es %1</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>es un enlace a %1, que no existe</translation>
    </message>
    <message>
        <source>it is a link to %1, which is %2</source>
        <translation>es un enlace a %1, que es %2</translation>
    </message>
    <message>
        <source>it is a link to %1, outside %2</source>
        <translation>es un enlace a %1, fuera de %2</translation>
    </message>
    <message>
        <source>it is not a regular file, a pipe or a character device</source>
        <translation>no es un archivo normal, una tubería ni un dispositivo de caracteres</translation>
    </message>
</context>
<context>
    <name>PlayFolder</name>
    <message>
        <source>Cannot create the play folder %1</source>
        <translation>No se puede crear la carpeta de juego %1</translation>
    </message>
    <message>
        <source>Cannot copy %1 into %2</source>
        <translation>No se puede copiar %1 en %2</translation>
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
    <message>
        <source>%1 Click the board or press Enter for the next puzzle.</source>
        <translation>%1 Haga clic en el tablero o pulse Intro para el siguiente problema.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Overflow: the saved piece drag speed &quot;%1&quot; is out of range and was not used.</source>
        <translation>Desbordamiento: la velocidad de arrastre de las piezas guardada «%1» está fuera de rango y no se usó.</translation>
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
    <name>PuzzleImporter</name>
    <message>
        <source>a line longer than %1 characters</source>
        <translation>una línea de más de %1 caracteres</translation>
    </message>
    <message>
        <source>the line has %1 characters: %2</source>
        <translation>la línea tiene %1 caracteres: %2</translation>
    </message>
    <message>
        <source>ratings and themes are read from a Lichess puzzle CSV, and this input is %1</source>
        <translation>las puntuaciones y los temas se leen de un CSV de problemas de Lichess, y esta entrada son %1</translation>
    </message>
    <message>
        <source>puzzle %1: %2</source>
        <translation>problema %1: %2</translation>
    </message>
    <message>
        <source>the input holds no puzzle that can be stored</source>
        <translation>la entrada no contiene ningún problema que se pueda guardar</translation>
    </message>
    <message>
        <source>the first %1 puzzles are kept and the rest of the input is not read; --seed picks at random from all</source>
        <translation>se conservan los %1 primeros problemas y el resto de la entrada no se lee; --seed elige al azar entre todos</translation>
    </message>
    <message>
        <source>%1 puzzles picked at random from %2 rows</source>
        <translation>%1 problemas elegidos al azar de %2 filas</translation>
    </message>
    <message>
        <source>book %1 holds %2 of ten puzzles; the trainer plays those and skips the missing ones</source>
        <translation>el libro %1 contiene %2 de diez problemas; el entrenador juega esos y omite los que faltan</translation>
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
    <name>ReviewReplay</name>
    <message>
        <source>%1 fields where %2 has 3</source>
        <translation>%1 campos donde %2 tiene 3</translation>
    </message>
    <message>
        <source>the key is empty</source>
        <translation>la clave está vacía</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a whole number of seconds</source>
        <translation>el tiempo «%1» no es un número entero de segundos</translation>
    </message>
    <message>
        <source>the result &quot;%1&quot; is neither pass nor fail</source>
        <translation>el resultado «%1» no es ni pass ni fail</translation>
    </message>
    <message>
        <source>the time %1 is before this puzzle&apos;s review on line %2</source>
        <translation>el tiempo %1 es anterior al repaso de este problema en la línea %2</translation>
    </message>
    <message>
        <source>the puzzle rating &quot;%1&quot; is not a number</source>
        <translation>la puntuación del problema «%1» no es un número</translation>
    </message>
    <message>
        <source>the puzzle deviation &quot;%1&quot; is not a number above 0</source>
        <translation>la desviación del problema «%1» no es un número mayor que 0</translation>
    </message>
    <message>
        <source>the result &quot;%1&quot; is neither win nor loss</source>
        <translation>el resultado «%1» no es ni win ni loss</translation>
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
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is not used: %2.
Ploverly plays on with the settings it has and does not save them.</source>
        <translation>El archivo de ajustes %1 no se usa: %2.
Ploverly sigue jugando con los ajustes que tiene y no los guarda.</translation>
    </message>
    <message>
        <source>The settings file %1 holds lines that are not settings; they are left out, and dropped when a setting is saved next.</source>
        <translation>El archivo de ajustes %1 contiene líneas que no son ajustes; se omiten, y se eliminan la próxima vez que se guarde un ajuste.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; could not be saved: %2 cannot be written.</source>
        <translation>No se pudo guardar el ajuste «%1»: no se puede escribir %2.</translation>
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
    <message>
        <source>%1; start it from a desktop session, or under X forwarding with ssh -X</source>
        <translation>%1; inícielo desde una sesión de escritorio, o con reenvío X mediante ssh -X</translation>
    </message>
    <message>
        <source>no book file (pieces1.txt, pieces2.txt) in %1; playing in %2</source>
        <translation>ningún archivo de libro (pieces1.txt, pieces2.txt) en %1; se juega en %2</translation>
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
