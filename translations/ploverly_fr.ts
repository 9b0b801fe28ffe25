<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Ploverly</source>
        <translation>À propos de Ploverly</translation>
    </message>
    <message>
        <source>Written with Qt by the Ploverly developers.</source>
        <translation>Écrit avec Qt par les développeurs de Ploverly.</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later. The piece pictures are drawn from free fonts; see assets/README.md.</source>
        <translation>Logiciel libre sous GNU GPL, version 3 ou ultérieure. Les images des pièces sont tirées de polices libres ; voir assets/README.md.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système…</translation>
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
        <translation>roi</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>rois</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>roi blanc</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>roi noir</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>dames</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dame blanche</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dame noire</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>tours</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>tour blanche</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>tour noire</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>fou</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>fous</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>fou blanc</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>fou noir</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>cavaliers</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavalier blanc</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavalier noir</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>pions</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>no pieces</source>
        <translation>aucune pièce</translation>
    </message>
    <message>
        <source>Puzzle finished. White: %1. Black: %2.</source>
        <translation>Problème terminé. Blancs : %1. Noirs : %2.</translation>
    </message>
    <message>
        <source>White to move. White: %1. Black: %2.</source>
        <translation>Les blancs jouent. Blancs : %1. Noirs : %2.</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>a piece</source>
        <translation>une pièce</translation>
    </message>
    <message>
        <source>White played %1 %2 to %3.</source>
        <translation>Les blancs ont joué %1 de %2 en %3.</translation>
    </message>
    <message>
        <source>Black played %1 %2 to %3.</source>
        <translation>Les noirs ont joué %1 de %2 en %3.</translation>
    </message>
    <message>
        <source>piece</source>
        <translation>pièce</translation>
    </message>
    <message>
        <source>Hint: the %1 on %2 moves to %3</source>
        <translation>Indice : %1 en %2 va en %3</translation>
    </message>
    <message>
        <source>Hint: the %1 on %2</source>
        <translation>Indice : %1 en %2</translation>
    </message>
</context>
<context>
    <name>BoardWidget</name>
    <message>
        <source>Chess board</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>Chess board: %1</source>
        <translation>Échiquier : %1</translation>
    </message>
</context>
<context>
    <name>BookChecker</name>
    <message>
        <source>more than %1 records (this is record %2): the trainer cannot load the file</source>
        <translation>plus de %1 enregistrements (celui-ci est le n° %2) : l’entraîneur ne peut pas charger le fichier</translation>
    </message>
    <message>
        <source>the target line &quot;%1&quot; holds no number; the trainer reads the target percentage as 0</source>
        <translation>la ligne d’objectif « %1 » ne contient aucun nombre ; l’entraîneur lit le pourcentage visé comme 0</translation>
    </message>
    <message>
        <source>the target percentage %1 is outside 0 to 100</source>
        <translation>le pourcentage visé %1 n’est pas compris entre 0 et 100</translation>
    </message>
    <message>
        <source>the line ends after %1 characters, but a record needs 599 (book 11, puzzle 11, position 64, moves 512, score 1); the trainer reads this record on into the next line</source>
        <translation>la ligne s’arrête après %1 caractères, mais un enregistrement en demande 599 (livre 11, problème 11, position 64, coups 512, score 1) ; l’entraîneur poursuit la lecture de cet enregistrement sur la ligne suivante</translation>
    </message>
    <message>
        <source>book number</source>
        <translation>numéro de livre</translation>
    </message>
    <message>
        <source>puzzle number</source>
        <translation>numéro de problème</translation>
    </message>
    <message>
        <source>the score character &quot;%1&quot; is none of &quot; &quot; (solved), &quot;X&quot; (missed) and &quot;x&quot; (open)</source>
        <translation>le caractère de score &quot;%1&quot; n’est ni &quot; &quot; (résolu), ni &quot;X&quot; (manqué), ni &quot;x&quot; (ouvert)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands after the score character and is lost when the trainer saves the file</source>
        <translation>« %1 » suit le caractère de score et se perd quand l’entraîneur enregistre le fichier</translation>
    </message>
    <message>
        <source>the %1 column &quot;%2&quot; is not a number; the trainer could not save any score of this file</source>
        <translation>la colonne %1 « %2 » n’est pas un nombre ; l’entraîneur ne pourrait enregistrer aucun score de ce fichier</translation>
    </message>
    <message>
        <source>the %1 %2 is not a whole number</source>
        <translation>le %1 %2 n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>the %1 is 0: the trainer never plays this record</source>
        <translation>le %1 vaut 0 : l’entraîneur ne joue jamais cet enregistrement</translation>
    </message>
    <message>
        <source>the %1 %2 is outside 1 to %3</source>
        <translation>le %1 %2 n’est pas compris entre 1 et %3</translation>
    </message>
    <message>
        <source>the position holds &quot;%1&quot; on %2, which is none of the piece letters *cqrbkpCQRBKP</source>
        <translation>la position contient « %1 » en %2, qui n’est aucune des lettres de pièce *cqrbkpCQRBKP</translation>
    </message>
    <message>
        <source>; %1 squares in all hold such characters</source>
        <translation> ; %1 cases en tout contiennent de tels caractères</translation>
    </message>
    <message>
        <source>the line ends in stalemate, not mate</source>
        <translation>la suite se termine par un pat, pas par un mat</translation>
    </message>
    <message>
        <source>the line ends without mate</source>
        <translation>la suite se termine sans mat</translation>
    </message>
    <message>
        <source>entry %1 &quot;%2&quot; is not four digits from 1 to 8</source>
        <translation>l’entrée %1 « %2 » n’est pas formée de quatre chiffres de 1 à 8</translation>
    </message>
    <message>
        <source>the moves column holds no move for white</source>
        <translation>la colonne des coups ne contient aucun coup des Blancs</translation>
    </message>
    <message>
        <source>the line ends after black&apos;s reply; it must end with a move of white&apos;s and then a 0 entry</source>
        <translation>la suite se termine après la réponse des Noirs ; elle doit finir par un coup des Blancs puis une entrée 0</translation>
    </message>
    <message>
        <source>entry %1 lies beyond character 300 of the moves column, which the trainer may not read</source>
        <translation>l’entrée %1 se trouve au-delà du caractère 300 de la colonne des coups, que l’entraîneur risque de ne pas lire</translation>
    </message>
    <message>
        <source>entry %1 (%2) moves from %3, where there is no piece</source>
        <translation>l’entrée %1 (%2) part de %3, où il n’y a aucune pièce</translation>
    </message>
    <message>
        <source>entry %1 (%2) is %3&apos;s move but takes %4&apos;s &quot;%5&quot; on %6</source>
        <translation>l’entrée %1 (%2) est un coup des %3 mais prend « %5 » des %4 en %6</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>entry %1 (%2) moves a piece onto its own square, where the trainer makes it vanish</source>
        <translation>l’entrée %1 (%2) joue une pièce sur sa propre case, où l’entraîneur la fait disparaître</translation>
    </message>
    <message>
        <source>entry %1 (%2) castles, so entry %3 must be the rook&apos;s move %4, which the trainer skips; it is &quot;%5&quot;</source>
        <translation>l’entrée %1 (%2) roque, donc l’entrée %3 doit être le coup de tour %4, que l’entraîneur saute ; elle vaut « %5 »</translation>
    </message>
    <message>
        <source>entry %1 (%2) breaks the rules: %3</source>
        <translation>l’entrée %1 (%2) enfreint les règles : %3</translation>
    </message>
    <message>
        <source>entry %1 (%2) takes en passant, but the trainer leaves the taken pawn on %3</source>
        <translation>l’entrée %1 (%2) prend en passant, mais l’entraîneur laisse le pion pris en %3</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2 is here a second time (first on line %3)</source>
        <translation>le problème %1 du livre %2 apparaît ici une seconde fois (d’abord à la ligne %3)</translation>
    </message>
    <message>
        <source>book %1 began on line %2 and starts again here after book %3; a book&apos;s records must stand together</source>
        <translation>le livre %1 a commencé à la ligne %2 et recommence ici après le livre %3 ; les enregistrements d’un livre doivent se suivre</translation>
    </message>
    <message>
        <source>book %1 comes after book %2; books must be in order</source>
        <translation>le livre %1 vient après le livre %2 ; les livres doivent être dans l’ordre</translation>
    </message>
    <message>
        <source>book %1 is missing before book %2</source>
        <translation>le livre %1 manque avant le livre %2</translation>
    </message>
    <message>
        <source>books %1 to %2 are missing before book %3</source>
        <translation>les livres %1 à %2 manquent avant le livre %3</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2 comes after puzzle %3; puzzles must be in order</source>
        <translation>le problème %1 du livre %2 vient après le problème %3 ; les problèmes doivent être dans l’ordre</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2 is missing</source>
        <translation>le problème %1 du livre %2 manque</translation>
    </message>
    <message>
        <source>puzzles %1 to %2 of book %3 are missing</source>
        <translation>les problèmes %1 à %2 du livre %3 manquent</translation>
    </message>
    <message>
        <source>a line feed without a carriage return does not end a line for the trainer; it reads on as if the line went on</source>
        <translation>un saut de ligne sans retour chariot ne termine pas une ligne pour l’entraîneur ; il poursuit la lecture comme si la ligne continuait</translation>
    </message>
</context>
<context>
    <name>BookError</name>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>%1, line %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>the %1 column &quot;%2&quot; is not a number, so no score can be saved; the file was left as it was</source>
        <translation>la colonne %1 « %2 » n’est pas un nombre, donc aucun score ne peut être enregistré ; le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>the file has more than %1 records</source>
        <translation>le fichier a plus de %1 enregistrements</translation>
    </message>
    <message>
        <source>book number %1 is outside 0 to %2</source>
        <translation>le numéro de livre %1 n’est pas compris entre 0 et %2</translation>
    </message>
    <message>
        <source>puzzle number %1 is outside 0 to %2</source>
        <translation>le numéro de problème %1 n’est pas compris entre 0 et %2</translation>
    </message>
    <message>
        <source>book number</source>
        <translation>numéro de livre</translation>
    </message>
    <message>
        <source>puzzle number</source>
        <translation>numéro de problème</translation>
    </message>
    <message>
        <source>book %1 has more than %2 records</source>
        <translation>le livre %1 a plus de %2 enregistrements</translation>
    </message>
    <message>
        <source>another program has been writing the books in this folder for over %1 seconds (it holds the lock file %2); %3</source>
        <translation>un autre programme écrit les livres de ce dossier depuis plus de %1 secondes (il tient le fichier de verrou %2) ; %3</translation>
    </message>
    <message>
        <source>another program kept changing the file while it was written; %1</source>
        <translation>un autre programme n’a cessé de modifier le fichier pendant son écriture ; %1</translation>
    </message>
    <message>
        <source>the score was not saved</source>
        <translation>le score n’a pas été enregistré</translation>
    </message>
    <message>
        <source>the book was changed while puzzle %1 of book %2 was played, and that puzzle is no longer in it; its score was not saved and the file was left as it was</source>
        <translation>le livre a été modifié pendant que le problème %1 du livre %2 était joué, et ce problème n’y figure plus ; son score n’a pas été enregistré et le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>the scores were not reset</source>
        <translation>les scores n’ont pas été remis à zéro</translation>
    </message>
    <message>
        <source>it was left as it was</source>
        <translation>il est resté tel quel</translation>
    </message>
</context>
<context>
    <name>BookInstaller</name>
    <message>
        <source>the play folder %1 cannot be made</source>
        <translation>le dossier de jeu %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>a trainer plays in %1 (%2); it shows the new book from its next puzzle</source>
        <translation>un entraîneur joue dans %1 (%2) ; il montre le nouveau livre dès son prochain problème</translation>
    </message>
    <message>
        <source>waiting while a trainer or another install writes the books there (lock file %1)</source>
        <translation>attente pendant qu’un entraîneur ou une autre installation écrit les livres à cet endroit (fichier de verrou %1)</translation>
    </message>
    <message>
        <source>the books in %1 are still being written after %2 seconds (lock file %3); nothing was installed</source>
        <translation>les livres de %1 sont encore en cours d’écriture après %2 secondes (fichier de verrou %3) ; rien n’a été installé</translation>
    </message>
    <message>
        <source>; nothing was installed</source>
        <translation> ; rien n’a été installé</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>c’est un lien</translation>
    </message>
    <message>
        <source>%1 is left alone: %2; nothing was written</source>
        <translation>%1 est laissé intact : %2 ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>%1 cannot be kept as %2</source>
        <translation>%1 ne peut pas être conservé sous %2</translation>
    </message>
    <message>
        <source>the old %1 is kept as %2</source>
        <translation>l’ancien %1 est conservé sous %2</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>1 character</source>
        <translation>1 caractère</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caractères</translation>
    </message>
    <message>
        <source>file not found in the folder %1</source>
        <translation>fichier introuvable dans le dossier %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>no such file: the folder %1 does not exist</source>
        <translation>fichier inexistant : le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>this is a folder, not a book file</source>
        <translation>c’est un dossier, pas un fichier de livre</translation>
    </message>
    <message>
        <source>this is not a regular file (a pipe, a device or a socket), so it is not read as a book</source>
        <translation>ce n’est pas un fichier ordinaire (un tube, un périphérique ou un socket), il n’est donc pas lu comme un livre</translation>
    </message>
    <message>
        <source>the file is larger than a full book can be (%1 bytes for 301 records), so it is not read</source>
        <translation>le fichier est plus gros qu’un livre plein ne peut l’être (%1 octets pour 301 enregistrements), il n’est donc pas lu</translation>
    </message>
    <message>
        <source>the file cannot be opened for reading (%1)</source>
        <translation>le fichier ne peut pas être ouvert en lecture (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the file is empty; its first line must hold the target percentage</source>
        <translation>le fichier est vide ; sa première ligne doit contenir le pourcentage visé</translation>
    </message>
    <message>
        <source>the lines end with LF alone (Unix line ends); a book file&apos;s lines must end with CR LF</source>
        <translation>les lignes se terminent par LF seul (fins de ligne Unix) ; les lignes d’un fichier de livre doivent se terminer par CR LF</translation>
    </message>
    <message>
        <source>an empty line follows the last record; the file must end right after the last record&apos;s line end</source>
        <translation>une ligne vide suit le dernier enregistrement ; le fichier doit se terminer juste après la fin de ligne du dernier enregistrement</translation>
    </message>
    <message>
        <source>book number</source>
        <translation>numéro de livre</translation>
    </message>
    <message>
        <source>puzzle number</source>
        <translation>numéro de problème</translation>
    </message>
    <message>
        <source>the file ends inside the %1 column of the record that begins on line %2 (%3 needed, %4 left)</source>
        <translation>le fichier se termine dans la colonne %1 de l’enregistrement qui commence à la ligne %2 (%3 nécessaires, %4 restants)</translation>
    </message>
</context>
<context>
    <name>BookTool</name>
    <message>
        <source>writing to standard output failed</source>
        <translation>l’écriture sur la sortie standard a échoué</translation>
    </message>
    <message>
        <source>a Lichess puzzle CSV</source>
        <translation>un CSV de problèmes Lichess</translation>
    </message>
    <message>
        <source>EPD lines</source>
        <translation>des lignes EPD</translation>
    </message>
    <message>
        <source>FEN lines</source>
        <translation>des lignes FEN</translation>
    </message>
    <message>
        <source>%1 is not a regular file, a pipe or a character device; nothing was written</source>
        <translation>%1 n’est ni un fichier ordinaire, ni un tube, ni un périphérique caractère ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>to play it, start the trainer with &quot;ploverly --play-folder&quot; and choose &quot;%1&quot; in its menu</source>
        <translation>pour y jouer, lancez l’entraîneur avec « ploverly --play-folder » et choisissez « %1 » dans son menu</translation>
    </message>
    <message>
        <source>writing the book failed</source>
        <translation>l’écriture du livre a échoué</translation>
    </message>
    <message>
        <source>--format is lichess, fen or epd</source>
        <translation>--format vaut lichess, fen ou epd</translation>
    </message>
    <message>
        <source>--rating is a range such as 1200-1800</source>
        <translation>--rating est une plage comme 1200-1800</translation>
    </message>
    <message>
        <source>--themes names at least one theme</source>
        <translation>--themes nomme au moins un thème</translation>
    </message>
    <message>
        <source>--count is 1 to %1: what one book file holds</source>
        <translation>--count va de 1 à %1 : ce que contient un fichier de livre</translation>
    </message>
    <message>
        <source>--seed is a whole number of 0 or more</source>
        <translation>--seed est un nombre entier supérieur ou égal à 0</translation>
    </message>
    <message>
        <source>--install is 1 or 2, for pieces1.txt or pieces2.txt</source>
        <translation>--install vaut 1 ou 2, pour pieces1.txt ou pieces2.txt</translation>
    </message>
    <message>
        <source>reading %1: %2%</source>
        <translation>lecture de %1 : %2 %</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles left out: %1</source>
        <translation>
            <numerusform>%n problème écarté : %1</numerusform>
            <numerusform>%n problèmes écartés : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>rien n’a été écrit</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles from %1 written</source>
        <translation>
            <numerusform>%n problème écrit, pris dans %1</numerusform>
            <numerusform>%n problèmes écrits, pris dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles from %1 written to %2</source>
        <translation>
            <numerusform>%n problème écrit dans %2, pris dans %1</numerusform>
            <numerusform>%n problèmes écrits dans %2, pris dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 rows/s</source>
        <translation>%1 lignes/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>encore %1</translation>
    </message>
    <message>
        <source>time left not known yet</source>
        <translation>temps restant encore inconnu</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2% read, %3 rows, %4, %5</source>
        <translation>%1 : %2 % lus, %3 lignes, %4, %5</translation>
    </message>
    <message>
        <source>the play folder %1 cannot be made</source>
        <translation>le dossier de jeu %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>counting the puzzles by theme and rating</source>
        <translation>décompte des problèmes par thème et par classement</translation>
    </message>
    <message>
        <source>make one with &quot;ploverly-book library import lichess_db_puzzle.csv.zst&quot;; the file is the Lichess puzzle database, free to download from https://database.lichess.org/#puzzles</source>
        <translation>créez-en une avec « ploverly-book library import lichess_db_puzzle.csv.zst » ; ce fichier est la base de problèmes de Lichess, téléchargeable librement depuis https://database.lichess.org/#puzzles</translation>
    </message>
    <message>
        <source>--all-themes needs --themes</source>
        <translation>--all-themes demande --themes</translation>
    </message>
    <message>
        <source>--into is 1 or 2, for pieces1.txt or pieces2.txt</source>
        <translation>--into vaut 1 ou 2, pour pieces1.txt ou pieces2.txt</translation>
    </message>
    <message>
        <source>no puzzle of the library matches; nothing written</source>
        <translation>aucun problème de la bibliothèque ne correspond ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>all %1 puzzles that match are in a book file or solved (--seen deals solved ones again); nothing written</source>
        <translation>les %1 problèmes qui correspondent sont tous dans un fichier de livre ou résolus (--seen redistribue les problèmes résolus) ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>%1 puzzles dealt from the %2 that match</source>
        <translation>%1 problèmes distribués parmi les %2 qui correspondent</translation>
    </message>
    <message>
        <source>%1 puzzles dealt from the %2 that match, written to %3</source>
        <translation>%1 problèmes distribués parmi les %2 qui correspondent, écrits dans %3</translation>
    </message>
    <message>
        <source>book %1 holds %2 of ten puzzles; the trainer plays those and skips the missing ones</source>
        <translation>le livre %1 contient %2 problèmes sur dix ; l’entraîneur joue ceux-là et saute les manquants</translation>
    </message>
    <message>
        <source>the depth must be a whole number of 0 or more</source>
        <translation>la profondeur doit être un nombre entier supérieur ou égal à 0</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque : %1</translation>
    </message>
    <message>
        <source>check, import, stats, perft, library, deal, review or rating</source>
        <translation>check, import, stats, perft, library, deal, review ou rating</translation>
    </message>
    <message>
        <source>Write the book file to &lt;file&gt; (import only).</source>
        <translation>Écrire le fichier de livre dans &lt;file&gt; (import seulement).</translation>
    </message>
    <message>
        <source>Read the input as &lt;format&gt;: lichess, fen or epd (import only; found from the content without it).</source>
        <translation>Lire l’entrée comme &lt;format&gt; : lichess, fen ou epd (import seulement ; déduit du contenu sans cette option).</translation>
    </message>
    <message>
        <source>Keep Lichess puzzles rated &lt;min-max&gt;, both included (import and deal).</source>
        <translation>Garder les problèmes Lichess classés entre &lt;min-max&gt;, bornes comprises (import et deal).</translation>
    </message>
    <message>
        <source>Keep Lichess puzzles with one of the themes &lt;a,b,...&gt; (import and deal).</source>
        <translation>Garder les problèmes Lichess ayant l’un des thèmes &lt;a,b,...&gt; (import et deal).</translation>
    </message>
    <message>
        <source>Keep &lt;n&gt; puzzles, 1 to 50 (import only; 50 without it).</source>
        <translation>Garder &lt;n&gt; problèmes, de 1 à 50 (import seulement ; 50 sans cette option).</translation>
    </message>
    <message>
        <source>Pick the puzzles at random from the whole input, the same for the same &lt;n&gt; (import: the first ones without it; deal: a new pick each time without it).</source>
        <translation>Choisir les problèmes au hasard dans toute l’entrée, les mêmes pour le même &lt;n&gt; (import : les premiers sans cette option ; deal : un nouveau tirage à chaque fois sans elle).</translation>
    </message>
    <message>
        <source>Write the book as pieces&lt;n&gt;.txt, n 1 or 2, into the trainer&apos;s play folder, keeping the old one as a backup (import only).</source>
        <translation>Écrire le livre sous pieces&lt;n&gt;.txt, n valant 1 ou 2, dans le dossier de jeu de l’entraîneur, en gardant l’ancien comme copie de sauvegarde (import seulement).</translation>
    </message>
    <message>
        <source>Keep puzzles with every one of the --themes, not any (deal only).</source>
        <translation>Garder les problèmes ayant tous les thèmes de --themes, pas l’un d’eux (deal seulement).</translation>
    </message>
    <message>
        <source>Keep puzzles with the opening tag &lt;tag&gt;, e.g. Sicilian_Defense (deal only).</source>
        <translation>Garder les problèmes portant l’étiquette d’ouverture &lt;tag&gt;, par ex. Sicilian_Defense (deal seulement).</translation>
    </message>
    <message>
        <source>Write the books as pieces&lt;n&gt;.txt, n 1 or 2, into the trainer&apos;s play folder, keeping the old one as a backup (deal only).</source>
        <translation>Écrire les livres sous pieces&lt;n&gt;.txt, n valant 1 ou 2, dans le dossier de jeu de l’entraîneur, en gardant l’ancien comme copie de sauvegarde (deal seulement).</translation>
    </message>
    <message>
        <source>Deal puzzles the practice history shows solved, too (deal only).</source>
        <translation>Distribuer aussi les problèmes que l’historique d’entraînement montre résolus (deal seulement).</translation>
    </message>
    <message>
        <source>Print the count below each first move (perft only).</source>
        <translation>Afficher le total sous chaque premier coup (perft seulement).</translation>
    </message>
    <message>
        <source>The desired retention &lt;r&gt;, 0.70 to 0.97 (review replay only; 0.9 without it).</source>
        <translation>La rétention souhaitée &lt;r&gt;, de 0.70 à 0.97 (review replay seulement ; 0.9 sans cette option).</translation>
    </message>
    <message>
        <source>--%1 belongs to import</source>
        <translation>--%1 va avec import</translation>
    </message>
    <message>
        <source>--%1 belongs to import and deal</source>
        <translation>--%1 va avec import et deal</translation>
    </message>
    <message>
        <source>--%1 belongs to deal</source>
        <translation>--%1 va avec deal</translation>
    </message>
    <message>
        <source>--divide belongs to perft</source>
        <translation>--divide va avec perft</translation>
    </message>
    <message>
        <source>--retention belongs to review replay</source>
        <translation>--retention va avec review replay</translation>
    </message>
    <message>
        <source>%1 replay needs one file</source>
        <translation>%1 replay demande un fichier</translation>
    </message>
    <message>
        <source>--retention is 0.70 to 0.97</source>
        <translation>--retention va de 0.70 à 0.97</translation>
    </message>
    <message>
        <source>perft needs a FEN and a depth</source>
        <translation>perft demande une FEN et une profondeur</translation>
    </message>
    <message>
        <source>check needs at least one file</source>
        <translation>check demande au moins un fichier</translation>
    </message>
    <message>
        <source>import needs one input file</source>
        <translation>import demande un fichier d’entrée</translation>
    </message>
    <message>
        <source>--install and --output exclude each other</source>
        <translation>--install et --output s’excluent mutuellement</translation>
    </message>
    <message>
        <source>library import needs at least one file</source>
        <translation>library import demande au moins un fichier</translation>
    </message>
    <message>
        <source>library %1 takes no file</source>
        <translation>library %1 ne prend aucun fichier</translation>
    </message>
    <message>
        <source>library is followed by import, stats or path</source>
        <translation>library est suivi de import, stats ou path</translation>
    </message>
    <message>
        <source>deal takes no file</source>
        <translation>deal ne prend aucun fichier</translation>
    </message>
    <message>
        <source>stats needs one file</source>
        <translation>stats demande un fichier</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>no puzzle is due for review today</source>
        <translation>aucun problème n’est à revoir aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n puzzle(s) due for review come first; the others are in the other book file, past the fifty places, or neither in the library nor in the book file replaced</source>
        <translation>
            <numerusform>%1 du %n problème à revoir passe en premier ; les autres sont dans l’autre fichier de livres, au-delà des cinquante places, ou ni dans la bibliothèque ni dans le fichier de livres remplacé</numerusform>
            <numerusform>%1 des %n problèmes à revoir passent en premier ; les autres sont dans l’autre fichier de livres, au-delà des cinquante places, ou ni dans la bibliothèque ni dans le fichier de livres remplacé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n puzzle(s) due for review come first</source>
        <translation>
            <numerusform>%1 du %n problème à revoir passe en premier</numerusform>
            <numerusform>%1 des %n problèmes à revoir passent en premier</numerusform>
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
        <translation>Vérifie, construit et résume les fichiers de livres de Ploverly.

  check FICHIER...              signale chaque problème sous la forme
                                FICHIER:LIGNE:COLONNE: message (les lignes finissent
                                par CR LF ou CR ; code de sortie 0 seulement si
                                chaque fichier est sain ; les remarques ne comptent
                                pas)
  import [OPTIONS] ENTRÉE       construit un fichier de livre à partir d’un CSV de
                                problèmes Lichess, de lignes FEN ou d’EPD (sur la
                                sortie standard sans --output ni --install)
  stats FICHIER                 problèmes résolus, manqués et ouverts par livre
  perft [--divide] FEN PROFONDEUR
                                compte les suites de coups de PROFONDEUR demi-coups
                                depuis FEN (le total est la dernière ligne ;
                                --divide le répartit par premier coup)
  library import FICHIER...     lit des problèmes dans la bibliothèque de problèmes
                                du dossier de jeu : un CSV de problèmes Lichess
                                (aussi .zst), des lignes FEN ou de l’EPD ; Ctrl+C
                                l’arrête, et la prochaine lecture du même fichier
                                reprend là
  library stats                 les problèmes de la bibliothèque par tranche de
                                classement et par thème
  library path                  où se trouve le fichier de la bibliothèque
  deal [OPTIONS]                remplit un fichier de livre depuis la bibliothèque :
                                cinq livres de dix, du plus facile au plus
                                difficile, aucun de l’autre fichier de livre ni déjà
                                résolu (sur la sortie standard sans --into) ; --due place d’abord les révisions dues ;
                                sans --rating, là où vous résolvez 85 % (« success »
                                dans les réglages de l’entraîneur)
  review replay [--retention R] FICHIER
                                le calendrier de révision sur des lignes CSV
                                key,unix_seconds,pass|fail (« - » lit l’entrée
                                standard) ; affiche key,stability,difficulty,
                                retrievability,due_unix_seconds après chacune
  rating replay FICHIER         le classement sur des lignes CSV
                                puzzle_rating,puzzle_rd,win|loss ; affiche
                                rating,rd,volatility après chacune</translation>
    </message>
    <message>
        <source>Put the puzzles due for review first, the lowest chance of recall first (deal only).</source>
        <translation>Place d’abord les problèmes à revoir, les plus susceptibles d’être oubliés en premier (deal seulement).</translation>
    </message>
</context>
<context>
    <name>BookWriteLock</name>
    <message>
        <source>the lock file %1 is a link; a lock file must be a regular file</source>
        <translation>le fichier de verrou %1 est un lien ; un fichier de verrou doit être un fichier ordinaire</translation>
    </message>
    <message>
        <source>the lock file %1 is no regular file (a pipe, a device, a socket or a folder); a lock file must be a regular file</source>
        <translation>le fichier de verrou %1 n’est pas un fichier ordinaire (un tube, un périphérique, un socket ou un dossier) ; un fichier de verrou doit être un fichier ordinaire</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made (%2)</source>
        <translation>le fichier de verrou %1 ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 is no regular file</source>
        <translation>le fichier de verrou %1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked (%2)</source>
        <translation>le fichier de verrou %1 ne peut pas être verrouillé (%2)</translation>
    </message>
</context>
<context>
    <name>ClassicWindow</name>
    <message>
        <source>&amp;Tray</source>
        <translation>&amp;Zone</translation>
    </message>
    <message>
        <source>&amp;Send to Tray</source>
        <translation>&amp;Vers la zone</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>This desktop has no system tray: the window is minimized instead</source>
        <translation>Ce bureau n’a pas de zone de notification : la fenêtre est réduite à la place</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the window larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

H gives a hint: the piece, then its square, then the move; the first counts as a miss.

Ctrl+Shift+L shows the board as large as the window.</source>
        <translation>Ctrl+Plus et Ctrl+Moins, ou Ctrl avec la molette de la souris, agrandissent ou réduisent la fenêtre ; Ctrl+0 lui rend sa taille normale.

Sans souris : les flèches déplacent un curseur de case sur l’échiquier, et Entrée ou Espace clique sur la case qu’il désigne.

H donne un indice : la pièce, puis sa case d’arrivée, puis le coup ; le premier compte comme une erreur.

Ctrl+Maj+L affiche l’échiquier aussi grand que la fenêtre.</translation>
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
        <translation>Nouveaux livres de la bibliothèque…</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progression…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Classic Layout</source>
        <translation>Disposition &amp;classique</translation>
    </message>
    <message>
        <source>&amp;Hide to Tray</source>
        <translation>&amp;Masquer dans la zone de notification</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>DISPLAY=%1 names no display</source>
        <translation>DISPLAY=%1 ne désigne aucun affichage</translation>
    </message>
    <message>
        <source>the display %1 does not answer (nothing listens on %2)</source>
        <translation>l’affichage %1 ne répond pas (rien n’écoute sur %2)</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (nothing listens on %2)</source>
        <translation>l’affichage Wayland %1 ne répond pas (rien n’écoute sur %2)</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>. Ploverly plays without it, so a second Ploverly could change the same books. Remove it and start Ploverly again.</source>
        <translation>. Ploverly joue sans lui, si bien qu’un second Ploverly pourrait modifier les mêmes livres. Supprimez-le et relancez Ploverly.</translation>
    </message>
    <message>
        <source>The folder %1 is locked by Ploverly on the computer &quot;%2&quot; (process %3; the lock file is %4). If Ploverly no longer runs there, play here anyway?</source>
        <translation>Le dossier %1 est verrouillé par Ploverly sur l’ordinateur « %2 » (processus %3 ; le fichier de verrou est %4). Si Ploverly n’y tourne plus, jouer ici quand même ?</translation>
    </message>
    <message>
        <source>Ploverly is already running in the folder %1 (process %2). Only one Ploverly can play its books at a time. If none runs, remove its lock file %3.</source>
        <translation>Ploverly tourne déjà dans le dossier %1 (processus %2). Un seul Ploverly à la fois peut jouer ses livres. S’il n’en tourne aucun, supprimez son fichier de verrou %3.</translation>
    </message>
    <message>
        <source>Ploverly is already running in the folder %1. Only one Ploverly can play its books at a time. If none runs, remove its lock file %2.</source>
        <translation>Ploverly tourne déjà dans le dossier %1. Un seul Ploverly à la fois peut jouer ses livres. S’il n’en tourne aucun, supprimez son fichier de verrou %2.</translation>
    </message>
    <message>
        <source>process %1 on this computer</source>
        <translation>processus %1 sur cet ordinateur</translation>
    </message>
    <message>
        <source>process %1 on the computer &quot;%2&quot;</source>
        <translation>processus %1 sur l’ordinateur « %2 »</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>No puzzles. Load a different book</source>
        <translation>Aucun problème. Chargez un autre livre</translation>
    </message>
    <message>
        <source>%1. The next puzzle comes from the book as it is now.</source>
        <translation>%1. Le problème suivant vient du livre tel qu’il est maintenant.</translation>
    </message>
    <message>
        <source>Book %1 of %2 has no puzzle %3.</source>
        <translation>Le livre %1 de %2 n’a pas de problème %3.</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Réinitialiser ?</translation>
    </message>
    <message>
        <source>Reset Cancelled</source>
        <translation>Réinitialisation annulée</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <translation>Réinitialisation de tous les coups. Veuillez patienter…</translation>
    </message>
    <message>
        <source>Setting piece move speed...</source>
        <translation>Réglage de la vitesse des pièces…</translation>
    </message>
    <message>
        <source>That also wins. Find the book&apos;s move.</source>
        <translation>Ce coup gagne aussi. Trouvez le coup du livre.</translation>
    </message>
    <message>
        <source>Also mate: solved.</source>
        <translation>Mat aussi : résolu.</translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message>
        <source>New Books from Library</source>
        <translation>Nouveaux livres de la bibliothèque</translation>
    </message>
    <message>
        <source>&lt;p&gt;There is no puzzle library yet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il n’y a pas encore de bibliothèque de problèmes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Make one from the public Lichess puzzle database: download &lt;b&gt;lichess_db_puzzle.csv.zst&lt;/b&gt; from &lt;a href=&quot;https://database.lichess.org/#puzzles&quot;&gt;https://database.lichess.org/#puzzles&lt;/a&gt;, then run&lt;/p&gt;&lt;p&gt;&lt;code&gt;ploverly-book library import lichess_db_puzzle.csv.zst&lt;/code&gt;&lt;/p&gt;&lt;p&gt;and open this window again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Créez-en une à partir de la base publique de problèmes de Lichess : téléchargez &lt;b&gt;lichess_db_puzzle.csv.zst&lt;/b&gt; depuis &lt;a href=&quot;https://database.lichess.org/#puzzles&quot;&gt;https://database.lichess.org/#puzzles&lt;/a&gt;, puis lancez&lt;/p&gt;&lt;p&gt;&lt;code&gt;ploverly-book library import lichess_db_puzzle.csv.zst&lt;/code&gt;&lt;/p&gt;&lt;p&gt;et rouvrez cette fenêtre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Search themes</source>
        <translation>Chercher des thèmes</translation>
    </message>
    <message>
        <source>Every checked theme, not any</source>
        <translation>Tous les thèmes cochés, pas l’un d’eux</translation>
    </message>
    <message>
        <source>Any opening</source>
        <translation>Toute ouverture</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Book file</source>
        <translation>Fichier de livres</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Distribuer</translation>
    </message>
    <message numerus="yes">
        <source>%1 puzzles match</source>
        <translation>
            <numerusform>%1 problème correspond</numerusform>
            <numerusform>%1 problèmes correspondent</numerusform>
        </translation>
    </message>
    <message>
        <source>Every puzzle that matches is in the other book file or solved already.</source>
        <translation>Chaque problème qui correspond est déjà dans l’autre fichier de livres ou déjà résolu.</translation>
    </message>
    <message>
        <source>Reviews due today: %1</source>
        <translation>Révisions dues aujourd’hui : %1</translation>
    </message>
    <message>
        <source>Due Reviews</source>
        <translation>Révisions dues</translation>
    </message>
    <message>
        <source>The puzzles due for review first, the ones you are likeliest to have forgotten first; then new ones as chosen above</source>
        <translation>D’abord les problèmes à réviser, ceux que vous avez le plus probablement oubliés en premier ; puis de nouveaux, comme choisi ci-dessus</translation>
    </message>
</context>
<context>
    <name>MarkGridWidget</name>
    <message>
        <source>Puzzles</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Livre %1</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation>Livre %1, problème %2 : %3</translation>
    </message>
    <message>
        <source>Book %1: %2</source>
        <translation>Livre %1 : %2</translation>
    </message>
    <message>
        <source>no puzzles</source>
        <translation>aucun problème</translation>
    </message>
</context>
<context>
    <name>ModernOptionsDialog</name>
    <message>
        <source>Board Color</source>
        <translation>Couleur de l’échiquier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Score Bar</source>
        <translation>Barre de score</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Board color:</source>
        <translation>Couleur de l’échiquier :</translation>
    </message>
    <message>
        <source>&amp;Change Board Color…</source>
        <translation>&amp;Changer la couleur de l’échiquier…</translation>
    </message>
    <message>
        <source>&amp;Default Color</source>
        <translation>Couleur par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Pause between the steps of a move:</source>
        <translation>&amp;Pause entre les étapes d’un coup :</translation>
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
        <translation>Plus court est plus rapide. « Mesurer à nouveau » trouve la pause qui fait durer un coup une demi-seconde ici.</translation>
    </message>
    <message>
        <source>&amp;Measure Again</source>
        <translation>&amp;Mesurer à nouveau</translation>
    </message>
    <message>
        <source>&amp;Hide the score bar</source>
        <translation>&amp;Masquer la barre de score</translation>
    </message>
    <message>
        <source>Judging</source>
        <translation>Jugement</translation>
    </message>
    <message>
        <source>&amp;Accept other winning moves</source>
        <translation>&amp;Accepter les autres coups gagnants</translation>
    </message>
    <message>
        <source>A move that mates at once solves the puzzle; one that mates as fast as the book&apos;s line is no miss.</source>
        <translation>Un coup qui fait échec et mat aussitôt résout le problème ; un coup qui mate aussi vite que la ligne du livre n’est pas une erreur.</translation>
    </message>
</context>
<context>
    <name>ModernPanel</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Réussites</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Hit rate</source>
        <translation>Taux de réussite</translation>
    </message>
    <message>
        <source>Reviews due today: %1</source>
        <translation>Révisions dues aujourd’hui : %1</translation>
    </message>
</context>
<context>
    <name>ModernWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation>&amp;Réinitialiser…</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Afficha&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the panel&apos;s text larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

Play → Hint (H) gives a hint: the piece, then its square, then the move; the first counts as a miss.

View → Classic Layout (Ctrl+Shift+L) shows the classic window.</source>
        <translation>Ctrl+Plus et Ctrl+Moins, ou Ctrl avec la molette de la souris, agrandissent ou réduisent le texte du panneau ; Ctrl+0 lui rend sa taille normale.

Sans souris : les flèches déplacent un curseur de case sur l’échiquier, et Entrée ou Espace clique sur la case qu’il désigne.

Jeu → Indice (H) donne un indice : la pièce, puis sa case d’arrivée, puis le coup ; le premier compte comme une erreur.

Affichage → Disposition classique (Ctrl+Maj+L) affiche la fenêtre classique.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>Type mismatch: &quot;%1&quot; is not a number</source>
        <translation>Incompatibilité de type : « %1 » n’est pas un nombre</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Hinter</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Board Color</source>
        <translation>Couleur de l’échiquier</translation>
    </message>
    <message>
        <source>&amp;Change Board Color</source>
        <translation>&amp;Changer la couleur</translation>
    </message>
    <message>
        <source>&amp;Set to Default Color</source>
        <translation>Couleur par &amp;défaut</translation>
    </message>
    <message>
        <source>Piece Drag Speed</source>
        <translation>Vitesse des pièces</translation>
    </message>
    <message>
        <source>Seconds to wait</source>
        <translation>Secondes d’attente</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Plus &amp;vite</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>Plus &amp;lent</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Défaut</translation>
    </message>
    <message>
        <source>Hint Square</source>
        <translation>Case d’indice</translation>
    </message>
    <message>
        <source>&amp;Hide Scoring Bar</source>
        <translation>&amp;Masquer la barre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The time to wait must be a number of seconds, such as 0.0025.</source>
        <translation>Le temps d’attente doit être un nombre de secondes, par exemple 0.0025.</translation>
    </message>
    <message>
        <source>%1 seconds is too long a time to wait.</source>
        <translation>%1 secondes, c’est une attente trop longue.</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>c’est %1</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>c’est un lien vers %1, qui n’existe pas</translation>
    </message>
    <message>
        <source>it is a link to %1, which is %2</source>
        <translation>c’est un lien vers %1, qui est %2</translation>
    </message>
    <message>
        <source>it is a link to %1, outside %2</source>
        <translation>c’est un lien vers %1, hors de %2</translation>
    </message>
    <message>
        <source>it is not a regular file, a pipe or a character device</source>
        <translation>ce n’est ni un fichier ordinaire, ni un tube, ni un périphérique caractère</translation>
    </message>
</context>
<context>
    <name>PlayFolder</name>
    <message>
        <source>Cannot create the play folder %1</source>
        <translation>Impossible de créer le dossier de jeu %1</translation>
    </message>
    <message>
        <source>Cannot copy %1 into %2</source>
        <translation>Impossible de copier %1 dans %2</translation>
    </message>
</context>
<context>
    <name>PlaySummary</name>
    <message>
        <source>Book %1</source>
        <translation>Livre %1</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2</source>
        <translation>Problème %1 sur %2</translation>
    </message>
    <message>
        <source>Line over. Click the board or press Enter for the next puzzle.</source>
        <translation>Variante terminée. Cliquez sur l’échiquier ou appuyez sur Entrée pour le problème suivant.</translation>
    </message>
    <message>
        <source>Solved. Click the board or press Enter for the next puzzle.</source>
        <translation>Résolu. Cliquez sur l’échiquier ou appuyez sur Entrée pour le problème suivant.</translation>
    </message>
    <message>
        <source>Miss. The right move is shown: play on.</source>
        <translation>Raté. Le bon coup est montré : continuez.</translation>
    </message>
    <message>
        <source>White to move: click the square white moves to, or the piece that moves.</source>
        <translation>Les blancs jouent : cliquez sur la case d’arrivée du coup blanc, ou sur la pièce qui joue.</translation>
    </message>
    <message>
        <source>target %1 %</source>
        <translation>objectif %1 %</translation>
    </message>
    <message>
        <source>Every puzzle in %1 is solved. They start again, all open.</source>
        <translation>Tous les problèmes de %1 sont résolus. Ils recommencent, tous ouverts.</translation>
    </message>
    <message>
        <source>%1 Click the board or press Enter for the next puzzle.</source>
        <translation>%1 Cliquez sur l’échiquier ou appuyez sur Entrée pour le problème suivant.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Overflow: the saved piece drag speed &quot;%1&quot; is out of range and was not used.</source>
        <translation>Dépassement de capacité : la vitesse de glissement des pièces enregistrée « %1 » est hors limites et n’a pas été utilisée.</translation>
    </message>
</context>
<context>
    <name>ProgressModule</name>
    <message>
        <source>The Progress window cannot be opened: %1</source>
        <translation>La fenêtre Progression ne peut pas s’ouvrir : %1</translation>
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
            <numerusform>%n échec</numerusform>
            <numerusform>%n échecs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation>
            <numerusform>%n essai</numerusform>
            <numerusform>%n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Per session</source>
        <translation>Par séance</translation>
    </message>
    <message>
        <source>Export plots…</source>
        <translation>Exporter les graphiques…</translation>
    </message>
    <message>
        <source>Export attempts…</source>
        <translation>Exporter les essais…</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>&amp;Hits:</source>
        <translation>&amp;Réussites :</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;Reviews and rating</source>
        <translation>Ré&amp;visions et classement</translation>
    </message>
    <message>
        <source>hits (%)</source>
        <translation>réussites (%)</translation>
    </message>
    <message>
        <source>target</source>
        <translation>objectif</translation>
    </message>
    <message>
        <source>Median time to the first click per day (seconds)</source>
        <translation>Temps médian jusqu’au premier clic par jour (secondes)</translation>
    </message>
    <message>
        <source>median</source>
        <translation>médiane</translation>
    </message>
    <message>
        <source>Misses by book and puzzle</source>
        <translation>Échecs par livre et par problème</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Livre %1</translation>
    </message>
    <message>
        <source>Most missed (double-click one to play it)</source>
        <translation>Les plus ratés (double-cliquez pour en jouer un)</translation>
    </message>
    <message>
        <source>The practice history is not available, so there is nothing to show.</source>
        <translation>L’historique d’entraînement n’est pas disponible : il n’y a rien à montrer.</translation>
    </message>
    <message>
        <source>The practice history could not be read: %1</source>
        <translation>L’historique d’entraînement n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>No attempts at %1 in this period yet.</source>
        <translation>Encore aucun essai sur %1 pendant cette période.</translation>
    </message>
    <message>
        <source>Hits per session (%)</source>
        <translation>Réussites par séance (%)</translation>
    </message>
    <message>
        <source>Hits per day (%)</source>
        <translation>Réussites par jour (%)</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation>Livre %1, problème %2 : %3</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2</source>
        <translation>Livre %1, problème %2</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2 (no longer in the book)</source>
        <translation>Livre %1, problème %2 (plus dans le livre)</translation>
    </message>
    <message>
        <source>the practice history is not available</source>
        <translation>l’historique d’entraînement n’est pas disponible</translation>
    </message>
    <message>
        <source>Exporting the attempts…</source>
        <translation>Exportation des essais…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>the export failed</source>
        <translation>l’exportation a échoué</translation>
    </message>
    <message>
        <source>The attempts could not be saved to %1: %2</source>
        <translation>Les essais n’ont pas pu être enregistrés dans %1 : %2</translation>
    </message>
    <message>
        <source>Export plots</source>
        <translation>Exporter les graphiques</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The plots could not be saved to %1: %2</source>
        <translation>Les graphiques n’ont pas pu être enregistrés dans %1 : %2</translation>
    </message>
    <message>
        <source>Export attempts</source>
        <translation>Exporter les essais</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Most missed puzzles</source>
        <translation>Problèmes les plus ratés</translation>
    </message>
</context>
<context>
    <name>PuzzleImporter</name>
    <message>
        <source>a line longer than %1 characters</source>
        <translation>une ligne de plus de %1 caractères</translation>
    </message>
    <message>
        <source>the line has %1 characters: %2</source>
        <translation>la ligne compte %1 caractères : %2</translation>
    </message>
    <message>
        <source>ratings and themes are read from a Lichess puzzle CSV, and this input is %1</source>
        <translation>les classements et les thèmes se lisent dans un CSV de problèmes Lichess, et cette entrée est faite de %1</translation>
    </message>
    <message>
        <source>puzzle %1: %2</source>
        <translation>problème %1 : %2</translation>
    </message>
    <message>
        <source>the input holds no puzzle that can be stored</source>
        <translation>l’entrée ne contient aucun problème qui puisse être enregistré</translation>
    </message>
    <message>
        <source>the first %1 puzzles are kept and the rest of the input is not read; --seed picks at random from all</source>
        <translation>les %1 premiers problèmes sont gardés et le reste de l’entrée n’est pas lu ; --seed choisit au hasard parmi tous</translation>
    </message>
    <message>
        <source>%1 puzzles picked at random from %2 rows</source>
        <translation>%1 problèmes choisis au hasard parmi %2 lignes</translation>
    </message>
    <message>
        <source>book %1 holds %2 of ten puzzles; the trainer plays those and skips the missing ones</source>
        <translation>le livre %1 contient %2 problèmes sur dix ; l’entraîneur joue ceux-là et saute les manquants</translation>
    </message>
</context>
<context>
    <name>PuzzleMarks</name>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Raté</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Aucun problème</translation>
    </message>
</context>
<context>
    <name>RatingRangeSlider</name>
    <message>
        <source>Rating range</source>
        <translation>Plage de classement</translation>
    </message>
</context>
<context>
    <name>ReviewPanel</name>
    <message>
        <source>Reviews due in the next %1 days</source>
        <translation>Révisions dues dans les %1 prochains jours</translation>
    </message>
    <message>
        <source>due</source>
        <translation>dues</translation>
    </message>
    <message>
        <source>Your rating, with its deviation as a band</source>
        <translation>Votre classement, avec son écart en bande</translation>
    </message>
    <message>
        <source>± deviation</source>
        <translation>± écart</translation>
    </message>
    <message>
        <source>rating</source>
        <translation>classement</translation>
    </message>
    <message>
        <source>Predicted against actual recall</source>
        <translation>Rappel prévu contre rappel réel</translation>
    </message>
    <message>
        <source>as predicted</source>
        <translation>comme prévu</translation>
    </message>
    <message>
        <source>reviews, in ten bins</source>
        <translation>révisions, en dix classes</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>prévu</translation>
    </message>
    <message>
        <source>actual</source>
        <translation>réel</translation>
    </message>
    <message>
        <source>&amp;Fit the schedule to my reviews</source>
        <translation>&amp;Ajuster le calendrier à mes révisions</translation>
    </message>
    <message>
        <source>The schedule can be fitted to your own reviews once there are %1 (%2 so far).</source>
        <translation>Le calendrier peut être ajusté à vos révisions dès qu’il y en a %1 (%2 jusqu’ici).</translation>
    </message>
    <message>
        <source>The schedule can be fitted</source>
        <translation>Le calendrier peut être ajusté</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>Your rating: no rated games yet</source>
        <translation>Votre classement : encore aucun problème classé</translation>
    </message>
    <message>
        <source>Your rating, %1 ± %2</source>
        <translation>Votre classement, %1 ± %2</translation>
    </message>
    <message>
        <source>Over %1 predicted reviews, the schedule&apos;s log loss is %2; always predicting the average recall would give %3. Lower is better.</source>
        <translation>Sur %1 révisions prévues, la perte logarithmique du calendrier est de %2 ; prévoir toujours le rappel moyen donnerait %3. Plus bas est meilleur.</translation>
    </message>
    <message>
        <source>How well the schedule predicts shows once %1 reviews were predicted (%2 so far).</source>
        <translation>La qualité des prévisions du calendrier apparaît dès que %1 révisions ont été prévues (%2 jusqu’ici).</translation>
    </message>
    <message>
        <source>Fitting the schedule to your %1 reviews…</source>
        <translation>Ajustement du calendrier à vos %1 révisions…</translation>
    </message>
    <message>
        <source>Fitted: the log loss over your reviews is %1, against %2 with the default parameters. The schedule uses the fit from now on.</source>
        <translation>Ajusté : la perte logarithmique sur vos révisions est de %1, contre %2 avec les paramètres par défaut. Le calendrier utilise désormais l’ajustement.</translation>
    </message>
    <message>
        <source>The fit (log loss %1) does not predict your reviews better than the default parameters (%2), so they stay.</source>
        <translation>L’ajustement (perte logarithmique %1) ne prévoit pas mieux vos révisions que les paramètres par défaut (%2), qui restent donc en place.</translation>
    </message>
</context>
<context>
    <name>ReviewReplay</name>
    <message>
        <source>%1 fields where %2 has 3</source>
        <translation>%1 champs là où %2 en a 3</translation>
    </message>
    <message>
        <source>the key is empty</source>
        <translation>la clé est vide</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a whole number of seconds</source>
        <translation>l’heure « %1 » n’est pas un nombre entier de secondes</translation>
    </message>
    <message>
        <source>the result &quot;%1&quot; is neither pass nor fail</source>
        <translation>le résultat « %1 » n’est ni pass ni fail</translation>
    </message>
    <message>
        <source>the time %1 is before this puzzle&apos;s review on line %2</source>
        <translation>l’heure %1 précède la révision de ce problème à la ligne %2</translation>
    </message>
    <message>
        <source>the puzzle rating &quot;%1&quot; is not a number</source>
        <translation>le classement du problème « %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>the puzzle deviation &quot;%1&quot; is not a number above 0</source>
        <translation>l’écart du problème « %1 » n’est pas un nombre supérieur à 0</translation>
    </message>
    <message>
        <source>the result &quot;%1&quot; is neither win nor loss</source>
        <translation>le résultat « %1 » n’est ni win ni loss</translation>
    </message>
</context>
<context>
    <name>ScoreGridWidget</name>
    <message>
        <source>click to change</source>
        <translation>cliquer pour changer</translation>
    </message>
</context>
<context>
    <name>ScorePanel</name>
    <message>
        <source>Go</source>
        <translation>Allez</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fait</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Raté</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is not used: %2.
Ploverly plays on with the settings it has and does not save them.</source>
        <translation>Le fichier de réglages %1 n’est pas utilisé : %2.
Ploverly continue avec les réglages qu’il a et ne les enregistre pas.</translation>
    </message>
    <message>
        <source>The settings file %1 holds lines that are not settings; they are left out, and dropped when a setting is saved next.</source>
        <translation>Le fichier de réglages %1 contient des lignes qui ne sont pas des réglages ; elles sont ignorées, et supprimées au prochain enregistrement d’un réglage.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; could not be saved: %2 cannot be written.</source>
        <translation>Le réglage « %1 » n’a pas pu être enregistré : %2 ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>SystemInfoViewer</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>TallyBarWidget</name>
    <message>
        <source>%1 missed, %2 open, %3 solved</source>
        <translation>%1 ratés, %2 ouverts, %3 résolus</translation>
    </message>
    <message>
        <source>Score bar: %1</source>
        <translation>Barre de score : %1</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Click on the square where white should move.

</source>
        <translation>Cliquez sur la case où les blancs doivent jouer.

</translation>
    </message>
    <message>
        <source>The puzzle pictured is no longer in %1, so it cannot be played.</source>
        <translation>Le problème affiché n’est plus dans %1 et ne peut donc pas être joué.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Chess-puzzle trainer</source>
        <translation>Entraîneur de problèmes d’échecs</translation>
    </message>
    <message>
        <source>Play in the per-user folder, seeded with the bundled books, instead of the current directory.</source>
        <translation>Jouer dans le dossier de l’utilisateur, garni des livres fournis, au lieu du répertoire courant.</translation>
    </message>
    <message>
        <source>Show the classic layout for this run, without storing that choice.</source>
        <translation>Afficher la disposition classique pour cette exécution, sans enregistrer ce choix.</translation>
    </message>
    <message>
        <source>%1; start it from a desktop session, or under X forwarding with ssh -X</source>
        <translation>%1 ; lancez-le depuis une session de bureau, ou avec le renvoi X par ssh -X</translation>
    </message>
    <message>
        <source>no book file (pieces1.txt, pieces2.txt) in %1; playing in %2</source>
        <translation>aucun fichier de livre (pieces1.txt, pieces2.txt) dans %1 ; la partie se joue dans %2</translation>
    </message>
</context>
<context>
    <name>plv::PracticeHistory</name>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>Le pilote SQLite de Qt n’est pas installé</translation>
    </message>
    <message>
        <source>it was written by a newer version of Ploverly (schema %1); it is left as it is</source>
        <translation>il a été écrit par une version plus récente de Ploverly (schéma %1) ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>The practice history %1 is not used: %2.
Ploverly goes on without recording your practice.</source>
        <translation>L’historique d’entraînement %1 n’est pas utilisé : %2.
Ploverly continue sans enregistrer votre entraînement.</translation>
    </message>
    <message>
        <source>The practice history cannot be kept in %1: %2.
Ploverly goes on without recording your practice.</source>
        <translation>L’historique d’entraînement ne peut pas être tenu dans %1 : %2.
Ploverly continue sans enregistrer votre entraînement.</translation>
    </message>
    <message>
        <source>the file is damaged and could not be renamed to keep it</source>
        <translation>le fichier est endommagé et n’a pas pu être renommé pour le conserver</translation>
    </message>
    <message>
        <source>The practice history %1 was damaged. It is kept as %2, and a new history begins.</source>
        <translation>L’historique d’entraînement %1 était endommagé. Il est conservé sous %2, et un nouvel historique commence.</translation>
    </message>
    <message>
        <source>The practice history cannot be kept in %1: %2.
Ploverly plays on, keeps the attempts it could not record and tries again with the next one.</source>
        <translation>L’historique d’entraînement ne peut pas être tenu dans %1 : %2.
Ploverly continue à jouer, garde les essais non enregistrés et réessaie au suivant.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is nearly full. Ploverly stops recording your practice so that your books can still be saved, and records it again when there is room.</source>
        <translation>Le disque qui contient %1 est presque plein. Ploverly cesse d’enregistrer votre entraînement pour que vos livres puissent encore être enregistrés, et reprend dès qu’il y a de la place.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Ploverly stops recording your practice so that your books can still be saved, and records it again when there is room.</source>
        <translation>Le disque qui contient %1 est plein. Ploverly cesse d’enregistrer votre entraînement pour que vos livres puissent encore être enregistrés, et reprend dès qu’il y a de la place.</translation>
    </message>
    <message>
        <source>%1 attempts wait to be written to the practice history %2; later ones are not recorded until it can be written again.</source>
        <translation>%1 essais attendent d’être écrits dans l’historique d’entraînement %2 ; les suivants ne sont enregistrés que lorsqu’il peut de nouveau être écrit.</translation>
    </message>
</context>
</TS>
