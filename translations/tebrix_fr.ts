<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Add a menu entry &quot;Tebrix (FOLDER&apos;s name)&quot; that opens FOLDER, for you alone.</source>
        <translation>Ajoute une entrée de menu «&#x202f;Tebrix (nom de DOSSIER)&#x202f;» qui ouvre DOSSIER, pour vous seul.</translation>
    </message>
    <message>
        <source>Remove FOLDER&apos;s menu entry again.</source>
        <translation>Retire l’entrée de menu de DOSSIER.</translation>
    </message>
    <message>
        <source>FOLDER | IMAGE</source>
        <translation>DOSSIER | IMAGE</translation>
    </message>
    <message>
        <source>The folder of images to list, or an image to select in its folder.</source>
        <translation>Le dossier d’images à lister, ou une image à sélectionner dans son dossier.</translation>
    </message>
    <message>
        <source>[FOLDER | IMAGE]</source>
        <translation>[DOSSIER | IMAGE]</translation>
    </message>
    <message>
        <source>Give one folder or image at most.</source>
        <translation>Indiquez au plus un dossier ou une image.</translation>
    </message>
    <message>
        <source>Give --add-to-menu or --remove-from-menu, not both.</source>
        <translation>Indiquez --add-to-menu ou --remove-from-menu, pas les deux.</translation>
    </message>
    <message>
        <source>Name the folder whose menu entry to change.</source>
        <translation>Nommez le dossier dont l’entrée de menu doit changer.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>The path is empty: name a folder or a Game Boy image.</source>
        <translation>Le chemin est vide&#xa0;: indiquez un dossier ou une image Game Boy.</translation>
    </message>
    <message>
        <source>Lists the Game Boy cartridge images (.gb, .cgb, .gbc) of a folder by their titles and plays them in ZAMP.
Without FOLDER or IMAGE, an installed Tebrix opens the folder it showed last, or asks for one; a copy of the program in a folder of images lists that folder.</source>
        <translation>Liste les images de cartouche Game Boy (.gb, .cgb, .gbc) d’un dossier par leur titre et les lance dans ZAMP.
Sans DOSSIER ni IMAGE, un Tebrix installé ouvre le dossier affiché en dernier, ou en demande un&#x202f;; une copie du programme placée dans un dossier d’images liste ce dossier.</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Open a Folder of Game Boy Images</source>
        <translation>Ouvrir un dossier d’images Game Boy</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Cannot write the answer to standard output: %1</source>
        <translation>Impossible d’écrire la réponse sur la sortie standard&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Cannot add a menu entry for %1: %2</source>
        <translation>Impossible d’ajouter une entrée de menu pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rename the folder, or start tebrix on it by hand.</source>
        <translation>Renommez le dossier, ou lancez tebrix dessus à la main.</translation>
    </message>
    <message>
        <source>its name is not UTF-8 text.</source>
        <translation>son nom n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>its name holds control characters.</source>
        <translation>son nom contient des caractères de contrôle.</translation>
    </message>
    <message>
        <source>Cannot add a menu entry that starts %1: its path cannot be written in a menu entry.</source>
        <translation>Impossible d’ajouter une entrée de menu qui lance %1&#xa0;: son chemin ne peut pas s’écrire dans une entrée de menu.</translation>
    </message>
    <message>
        <source>Tebrix (%1)</source>
        <translation>Tebrix (%1)</translation>
    </message>
    <message>
        <source>Cannot tell where the menu entries go: neither XDG_DATA_HOME nor HOME is set to an absolute path.</source>
        <translation>Impossible de savoir où vont les entrées de menu&#xa0;: ni XDG_DATA_HOME ni HOME n’indique un chemin absolu.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot write the menu entry %1: %2</source>
        <translation>Impossible d’écrire l’entrée de menu %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No such folder: %1</source>
        <translation>Dossier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not a folder: %1</source>
        <translation>Ce n’est pas un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The menu has &quot;Tebrix (%1)&quot; now: %2</source>
        <translation>Le menu contient maintenant «&#x202f;Tebrix (%1)&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The menu holds no entry for %1.</source>
        <translation>Le menu n’a aucune entrée pour %1.</translation>
    </message>
    <message>
        <source>Cannot remove the menu entry %1.</source>
        <translation>Impossible de retirer l’entrée de menu %1.</translation>
    </message>
    <message>
        <source>The menu entry for %1 is gone.</source>
        <translation>L’entrée de menu pour %1 a été retirée.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in ShortName<byte value="xd"/>
<byte value="xd"/>
Don&apos;t rename romsets during Wlx operations !</source>
        <translation>Erreur dans ShortName<byte value="xd"/>
<byte value="xd"/>
Ne renommez pas de jeux de ROM pendant les opérations Wlx&#x202f;!</translation>
    </message>
    <message>
        <source>No game is selected.

The list shows the Game Boy images in the folder
%1
that is, the files whose names end in .gb, .cgb or .gbc, in any letter case.

Select a game in the list, then press Play. To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation>Aucun jeu n’est sélectionné.

La liste montre les images Game Boy du dossier
%1
c’est-à-dire les fichiers dont le nom se termine par .gb, .cgb ou .gbc, en majuscules comme en minuscules.

Sélectionnez un jeu dans la liste, puis appuyez sur «&#x202f;Jouer&#x202f;». Pour relire le dossier, cliquez avec le bouton droit dans la liste, ou appuyez sur F5.</translation>
    </message>
    <message>
        <source>The folder
%1
holds no Game Boy images: files whose names end in .gb, .cgb or .gbc, in any letter case.

Put images there, then press the right mouse button in the list, or F5, to read the folder again.</source>
        <translation>Le dossier
%1
ne contient aucune image Game Boy&#xa0;: des fichiers dont le nom se termine par .gb, .cgb ou .gbc, en majuscules comme en minuscules.

Placez-y des images, puis cliquez avec le bouton droit dans la liste, ou appuyez sur F5, pour relire le dossier.</translation>
    </message>
    <message>
        <source>Tebrix cannot find its own folder, so it lists and starts no games.

It finds the folder through /proc, which must be mounted. Where the folder&apos;s path is very long, start Tebrix by its own file, not through a link to it.</source>
        <translation>Tebrix ne trouve pas son propre dossier&#x202f;; il ne liste ni ne lance donc aucun jeu.

Il trouve ce dossier par /proc, qui doit être monté. Si le chemin du dossier est très long, lancez Tebrix par son propre fichier, et non par un lien vers celui-ci.</translation>
    </message>
    <message>
        <source>Tebrix cannot open the folder %1, so it lists and starts no games.</source>
        <translation>Tebrix ne peut pas ouvrir le dossier %1&#x202f;; il ne liste ni ne lance donc aucun jeu.</translation>
    </message>
    <message>
        <source>Nothing was started: the command after &quot;Use other:&quot; is empty.

Type the command of your emulator there, or untick &quot;Use other:&quot;.</source>
        <translation>Rien n’a été lancé&#xa0;: la commande après «&#x202f;Autre&#xa0;:&#x202f;» est vide.

Tapez-y la commande de votre émulateur, ou décochez «&#x202f;Autre&#xa0;:&#x202f;».</translation>
    </message>
    <message>
        <source>Nothing was started: the command after &quot;Use other:&quot; leaves a quote open, so it cannot be split into words.

Close the quote, then press Play again.</source>
        <translation>Rien n’a été lancé&#xa0;: la commande après «&#x202f;Autre&#xa0;:&#x202f;» laisse un guillemet ouvert et ne peut donc pas être découpée en mots.

Fermez le guillemet, puis appuyez de nouveau sur «&#x202f;Jouer&#x202f;».</translation>
    </message>
    <message>
        <source>Nothing was started: the end of the command after &quot;Use other:&quot; would take in the game and the switches that follow it.

A word that starts with # starts a comment, which runs to the end of the line, and a \ at the end joins the next word to the last. Put the # or the \ in quotes, or leave it out.</source>
        <translation>Rien n’a été lancé&#xa0;: la fin de la commande après «&#x202f;Autre&#xa0;:&#x202f;» engloberait le jeu et les options qui la suivent.

Un mot qui commence par # ouvre un commentaire, qui court jusqu’à la fin de la ligne, et un \ à la fin colle le mot suivant au dernier. Mettez le # ou le \ entre guillemets, ou retirez-le.</translation>
    </message>
    <message>
        <source>There is a program of that name at %1: type that path in place of &quot;%2&quot; after &quot;Use other:&quot;.</source>
        <translation>Un programme de ce nom existe à l’emplacement %1&#xa0;: tapez ce chemin à la place de «&#x202f;%2&#x202f;» après «&#x202f;Autre&#xa0;:&#x202f;».</translation>
    </message>
    <message>
        <source>There is a program of that name at %1: tick &quot;Use other:&quot; and type that path there.</source>
        <translation>Un programme de ce nom existe à l’emplacement %1&#xa0;: cochez «&#x202f;Autre&#xa0;:&#x202f;» et tapez-y ce chemin.</translation>
    </message>
    <message>
        <source>Install it, or correct the command after &quot;Use other:&quot;.</source>
        <translation>Installez-le, ou corrigez la commande après «&#x202f;Autre&#xa0;:&#x202f;».</translation>
    </message>
    <message>
        <source>Install ZAMP, or tick &quot;Use other:&quot; and type the command of your emulator.</source>
        <translation>Installez ZAMP, ou cochez «&#x202f;Autre&#xa0;:&#x202f;» et tapez la commande de votre émulateur.</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;: no program of that name is on the PATH.

</source>
        <translation>Impossible de lancer «&#x202f;%1&#x202f;»&#xa0;: aucun programme de ce nom ne se trouve dans le PATH.

</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;: that is not an executable file.

Correct the path in the command after &quot;Use other:&quot;.</source>
        <translation>Impossible de lancer «&#x202f;%1&#x202f;»&#xa0;: ce n’est pas un fichier exécutable.

Corrigez le chemin dans la commande après «&#x202f;Autre&#xa0;:&#x202f;».</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;.</source>
        <translation>Impossible de lancer «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ended at once: it was ended by signal %2.</source>
        <translation>«&#x202f;%1&#x202f;» s’est arrêté aussitôt&#xa0;: il a été arrêté par le signal %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ended at once, with exit status %2.</source>
        <translation>«&#x202f;%1&#x202f;» s’est arrêté aussitôt, avec le code de sortie %2.</translation>
    </message>
    <message>
        <source>It wrote nothing to its error output, nor to its standard output.</source>
        <translation>Il n’a rien écrit sur sa sortie d’erreur, ni sur sa sortie standard.</translation>
    </message>
    <message>
        <source>The last lines of its standard and error output:
%1</source>
        <translation>Les dernières lignes de sa sortie standard et de sa sortie d’erreur&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The folder
%1
is not answering: Play waits for it, and starts nothing more until then.

A card, a stick or a network share may be slow or gone.</source>
        <translation>Le dossier
%1
ne répond pas&#xa0;: «&#x202f;Jouer&#x202f;» l’attend et ne lance rien d’autre d’ici là.

Une carte, une clé USB ou un partage réseau est peut-être lent ou absent.</translation>
    </message>
</context>
<context>
    <name>OpeningWait</name>
    <message>
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Opening the folder you had open last…</source>
        <translation>Ouverture du dernier dossier ouvert…</translation>
    </message>
</context>
<context>
    <name>StartTarget</name>
    <message>
        <source>No such folder or file: %1</source>
        <translation>Dossier ou fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not a folder or a Game Boy image (.gb, .cgb or .gbc): %1</source>
        <translation>Ni un dossier ni une image Game Boy (.gb, .cgb ou .gbc)&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>il n’existe plus</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>The folder
%1
cannot be read: %2.</source>
        <translation>Le dossier
%1
ne peut pas être lu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ui::ElidedTextView</name>
    <message>
        <source>[… %L1 characters not shown: a copy holds the whole text …]</source>
        <translation>[… %L1 caractères non affichés&#xa0;: une copie contient tout le texte…]</translation>
    </message>
</context>
<context>
    <name>ui::FindField</name>
    <message>
        <source>Type a part of a game&apos;s title or file name: the next game that holds it is selected.
Return or F3: the next one. Shift+F3: the one before. Escape: close.</source>
        <translation>Tapez une partie du titre ou du nom de fichier d’un jeu&#xa0;: le prochain jeu qui la contient est sélectionné.
Entrée ou F3&#xa0;: le suivant. Maj+F3&#xa0;: le précédent. Échap&#xa0;: fermer.</translation>
    </message>
    <message>
        <source>Find a game</source>
        <translation>Rechercher un jeu</translation>
    </message>
    <message>
        <source>No game&apos;s title or file name holds this text.</source>
        <translation>Aucun titre ni nom de fichier de jeu ne contient ce texte.</translation>
    </message>
</context>
<context>
    <name>ui::FrmAboutvex</name>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Send e-mail</source>
        <translation>Envoyer un courriel</translation>
    </message>
    <message>
        <source>© 2026 vexwerk</source>
        <translation>© 2026 vexwerk</translation>
    </message>
    <message>
        <source>Doc</source>
        <translation>Doc</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>vexwerk homepage</source>
        <translation>Site de vexwerk</translation>
    </message>
    <message>
        <source>The user guide cannot be opened: Tebrix cannot name the folder it is in.</source>
        <translation>Impossible d’ouvrir le guide&#xa0;: Tebrix ne parvient pas à nommer le dossier où il se trouve.</translation>
    </message>
</context>
<context>
    <name>ui::GameListModel</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ui::MainForm</name>
    <message>
        <source>vexwerk&apos;s Tebrix</source>
        <translation>Tebrix de vexwerk</translation>
    </message>
    <message>
        <source>vexwerk&apos;s Tebrix — %1</source>
        <translation>Tebrix de vexwerk — %1</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Disable crc</source>
        <translation>Désactiver le CRC</translation>
    </message>
    <message>
        <source>Enable Color GameBoy</source>
        <translation>Mode Color GameBoy</translation>
    </message>
    <message>
        <source>Use CGB only where applicable</source>
        <translation>CGB seulement si possible</translation>
    </message>
    <message>
        <source>Not available: Tebrix passes nothing to the emulator for this option.
&quot;Enable Color GameBoy&quot; starts every game in Color mode (-cgb).</source>
        <translation>Indisponible&#xa0;: Tebrix ne transmet rien à l’émulateur pour cette option.
«&#x202f;Mode Color GameBoy&#x202f;» lance chaque jeu en mode Color (-cgb).</translation>
    </message>
    <message>
        <source>Use other:</source>
        <translation>Autre&#xa0;:</translation>
    </message>
    <message>
        <source>Text1</source>
        <translation>Text1</translation>
    </message>
    <message>
        <source>Other command</source>
        <translation>Autre commande</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Left button: start the selected game.
Right or middle button: show the command line without starting it.</source>
        <translation>Bouton gauche&#xa0;: lancer le jeu sélectionné.
Bouton droit ou du milieu&#xa0;: afficher la ligne de commande sans la lancer.</translation>
    </message>
    <message>
        <source>Starts the command in the box below in place of ZAMP; the image&apos;s path and the switches follow it.</source>
        <translation>Lance la commande de la case ci-dessous à la place de ZAMP&#x202f;; le chemin de l’image et les options la suivent.</translation>
    </message>
    <message>
        <source>The command that takes ZAMP&apos;s place when &quot;Use other:&quot; is ticked. It is split into words as a shell splits them; nothing in it is expanded.</source>
        <translation>La commande qui prend la place de ZAMP quand «&#x202f;Autre&#xa0;:&#x202f;» est coché. Elle est découpée en mots comme le fait un shell&#x202f;; rien n’y est développé.</translation>
    </message>
    <message>
        <source>About Tebrix: the version, the home page, e-mail and the guide.</source>
        <translation>À propos de Tebrix&#xa0;: la version, le site, le courriel et le guide.</translation>
    </message>
    <message>
        <source>No GB roms :)</source>
        <translation>Aucune ROM GB :)</translation>
    </message>
    <message>
        <source>The folder could not be read in full: some images did not answer or could not be read, and are not in the list.

To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation>Le dossier n’a pas pu être lu en entier&#xa0;: certaines images n’ont pas répondu ou n’ont pas pu être lues, et ne sont pas dans la liste.

Pour relire le dossier, cliquez avec le bouton droit dans la liste, ou appuyez sur F5.</translation>
    </message>
    <message>
        <source>No game was started: the folder is still being read.

Wait until the list of games is shown, then try again.</source>
        <translation>Aucun jeu n’a été lancé&#xa0;: le dossier est encore en cours de lecture.

Attendez que la liste des jeux s’affiche, puis réessayez.</translation>
    </message>
    <message>
        <source>The image %1 is not in the list, so no game is selected.

The list leaves out images whose names are not valid text and images that could not be read.</source>
        <translation>L’image %1 n’est pas dans la liste, aucun jeu n’est donc sélectionné.

La liste omet les images dont le nom n’est pas un texte valide et celles qui n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>%1

To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation>%1

Pour relire le dossier, cliquez avec le bouton droit dans la liste, ou appuyez sur F5.</translation>
    </message>
    <message>
        <source>Adds -nocrc to the command line: ZAMP then skips its CRC check. With &quot;Use other:&quot;, another emulator may read the switch otherwise.</source>
        <translation>Ajoute -nocrc à la ligne de commande&#xa0;: ZAMP saute alors sa vérification CRC. Avec «&#x202f;Autre&#xa0;:&#x202f;», un autre émulateur peut lire cette option autrement.</translation>
    </message>
    <message>
        <source>Adds -cgb to the command line: ZAMP then starts the game in Color GameBoy mode. With &quot;Use other:&quot;, another emulator may read the switch otherwise.</source>
        <translation>Ajoute -cgb à la ligne de commande&#xa0;: ZAMP lance alors le jeu en mode Color GameBoy. Avec «&#x202f;Autre&#xa0;:&#x202f;», un autre émulateur peut lire cette option autrement.</translation>
    </message>
    <message>
        <source>Double-click a game, or press Return, to play it.
Right-click, or press F5, to read the folder again.
The Menu key, or Shift+F10, shows the command line.
Ctrl+O, or a folder dropped here, opens another folder.
Ctrl+F finds a game by a part of its title or file name.</source>
        <translation>Double-cliquez sur un jeu, ou appuyez sur Entrée, pour y jouer.
Clic droit, ou F5, pour relire le dossier.
La touche Menu, ou Maj+F10, affiche la ligne de commande.
Ctrl+O, ou un dossier déposé ici, ouvre un autre dossier.
Ctrl+F cherche un jeu par une partie de son titre ou de son nom de fichier.</translation>
    </message>
</context>
<context>
    <name>ui::ReadingPage</name>
    <message>
        <source>Reading the folder</source>
        <translation>Lecture du dossier</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Lecture du dossier…</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 sur %L2</translation>
    </message>
</context>
<context>
    <name>ui::StatusPanels</name>
    <message>
        <source>SGB</source>
        <translation>SGB</translation>
    </message>
    <message>
        <source>CGB</source>
        <translation>CGB</translation>
    </message>
    <message>
        <source>Whether the selected game supports the Super Game Boy</source>
        <translation>Si le jeu sélectionné prend en charge le Super Game Boy</translation>
    </message>
    <message>
        <source>Whether the selected game supports the Game Boy Color</source>
        <translation>Si le jeu sélectionné prend en charge la Game Boy Color</translation>
    </message>
    <message>
        <source>The selected game supports the Game Boy Color.</source>
        <translation>Le jeu sélectionné prend en charge la Game Boy Color.</translation>
    </message>
    <message>
        <source>The selected game does not support the Game Boy Color.</source>
        <translation>Le jeu sélectionné ne prend pas en charge la Game Boy Color.</translation>
    </message>
    <message>
        <source>The selected game supports the Super Game Boy.</source>
        <translation>Le jeu sélectionné prend en charge le Super Game Boy.</translation>
    </message>
    <message>
        <source>The selected game does not support the Super Game Boy.</source>
        <translation>Le jeu sélectionné ne prend pas en charge le Super Game Boy.</translation>
    </message>
    <message>
        <source>%1: supported</source>
        <translation>%1&#xa0;: pris en charge</translation>
    </message>
    <message>
        <source>%1: not supported</source>
        <translation>%1&#xa0;: non pris en charge</translation>
    </message>
    <message>
        <source>The file name of the selected game</source>
        <translation>Le nom du fichier du jeu sélectionné</translation>
    </message>
</context>
</TS>
