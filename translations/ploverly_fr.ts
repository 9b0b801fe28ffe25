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
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the window larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

Ctrl+Shift+L shows the board as large as the window.</source>
        <translation>Ctrl+Plus et Ctrl+Moins, ou Ctrl avec la molette de la souris, agrandissent ou réduisent la fenêtre ; Ctrl+0 lui rend sa taille normale.

Sans souris : les flèches déplacent un curseur de case sur l’échiquier, et Entrée ou Espace clique sur la case dessous.

Ctrl+Maj+L affiche l’échiquier aussi grand que la fenêtre.</translation>
    </message>
    <message>
        <source>This desktop has no system tray: the window is minimized instead</source>
        <translation>Ce bureau n’a pas de zone de notification : la fenêtre est réduite à la place</translation>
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
        <source>Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the panel&apos;s text larger or smaller; Ctrl+0 gives it its normal size.

Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space clicks the square under it.

View → Classic Layout (Ctrl+Shift+L) shows the classic window.</source>
        <translation>Ctrl+Plus et Ctrl+Moins, ou Ctrl avec la molette de la souris, agrandissent ou réduisent le texte du panneau ; Ctrl+0 lui rend sa taille normale.

Sans souris : les flèches déplacent un curseur de case sur l’échiquier, et Entrée ou Espace clique sur la case dessous.

Affichage → Disposition classique (Ctrl+Maj+L) montre la fenêtre classique.</translation>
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
