<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Add a menu entry &quot;Tebrix (FOLDER&apos;s name)&quot; that opens FOLDER, for you alone.</source>
        <translation>Legt einen Menüeintrag „Tebrix (Name von ORDNER)“ an, der ORDNER öffnet, nur für Sie.</translation>
    </message>
    <message>
        <source>Remove FOLDER&apos;s menu entry again.</source>
        <translation>Entfernt den Menüeintrag von ORDNER wieder.</translation>
    </message>
    <message>
        <source>FOLDER | IMAGE</source>
        <translation>ORDNER | ROM-DATEI</translation>
    </message>
    <message>
        <source>The folder of images to list, or an image to select in its folder.</source>
        <translation>Der Ordner, dessen ROM-Dateien aufgelistet werden, oder eine ROM-Datei, die in ihrem Ordner ausgewählt wird.</translation>
    </message>
    <message>
        <source>[FOLDER | IMAGE]</source>
        <translation>[ORDNER | ROM-DATEI]</translation>
    </message>
    <message>
        <source>Give one folder or image at most.</source>
        <translation>Geben Sie höchstens einen Ordner oder eine ROM-Datei an.</translation>
    </message>
    <message>
        <source>Give --add-to-menu or --remove-from-menu, not both.</source>
        <translation>Geben Sie --add-to-menu oder --remove-from-menu an, nicht beides.</translation>
    </message>
    <message>
        <source>Name the folder whose menu entry to change.</source>
        <translation>Nennen Sie den Ordner, dessen Menüeintrag geändert werden soll.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>The path is empty: name a folder or a Game Boy image.</source>
        <translation>Der Pfad ist leer: Geben Sie einen Ordner oder eine Game-Boy-ROM-Datei an.</translation>
    </message>
    <message>
        <source>Lists the Game Boy cartridge images (.gb, .cgb, .gbc) of a folder by their titles and plays them in ZAMP.
Without FOLDER or IMAGE, an installed Tebrix opens the folder it showed last, or asks for one; a copy of the program in a folder of images lists that folder.</source>
        <translation>Listet die Game-Boy-ROM-Dateien (.gb, .cgb, .gbc) eines Ordners nach ihren Titeln auf und startet sie in ZAMP.
Ohne ORDNER oder ROM-DATEI öffnet ein installiertes Tebrix den zuletzt gezeigten Ordner oder fragt nach einem; eine Kopie des Programms in einem Ordner mit ROM-Dateien listet diesen Ordner auf.</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Open a Folder of Game Boy Images</source>
        <translation>Ordner mit Game-Boy-ROM-Dateien öffnen</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Cannot write the answer to standard output: %1</source>
        <translation>Die Antwort kann nicht in die Standardausgabe geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Cannot add a menu entry for %1: %2</source>
        <translation>Für %1 kann kein Menüeintrag angelegt werden: %2</translation>
    </message>
    <message>
        <source>Rename the folder, or start tebrix on it by hand.</source>
        <translation>Benennen Sie den Ordner um, oder starten Sie tebrix von Hand mit diesem Ordner.</translation>
    </message>
    <message>
        <source>its name is not UTF-8 text.</source>
        <translation>sein Name ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>its name holds control characters.</source>
        <translation>sein Name enthält Steuerzeichen.</translation>
    </message>
    <message>
        <source>Cannot add a menu entry that starts %1: its path cannot be written in a menu entry.</source>
        <translation>Ein Menüeintrag, der %1 startet, kann nicht angelegt werden: Sein Pfad lässt sich in keinem Menüeintrag schreiben.</translation>
    </message>
    <message>
        <source>Tebrix (%1)</source>
        <translation>Tebrix (%1)</translation>
    </message>
    <message>
        <source>Cannot tell where the menu entries go: neither XDG_DATA_HOME nor HOME is set to an absolute path.</source>
        <translation>Unklar, wohin die Menüeinträge gehören: Weder XDG_DATA_HOME noch HOME ist auf einen absoluten Pfad gesetzt.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write the menu entry %1: %2</source>
        <translation>Der Menüeintrag %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No such folder: %1</source>
        <translation>Ordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Not a folder: %1</source>
        <translation>Kein Ordner: %1</translation>
    </message>
    <message>
        <source>The menu has &quot;Tebrix (%1)&quot; now: %2</source>
        <translation>Das Menü enthält jetzt „Tebrix (%1)“: %2</translation>
    </message>
    <message>
        <source>The menu holds no entry for %1.</source>
        <translation>Das Menü hat keinen Eintrag für %1.</translation>
    </message>
    <message>
        <source>Cannot remove the menu entry %1.</source>
        <translation>Der Menüeintrag %1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The menu entry for %1 is gone.</source>
        <translation>Der Menüeintrag für %1 wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in ShortName<byte value="xd"/>
<byte value="xd"/>
Don&apos;t rename romsets during Wlx operations !</source>
        <translation>Fehler in ShortName<byte value="xd"/>
<byte value="xd"/>
Benennen Sie während Wlx-Vorgängen keine ROM-Sets um!</translation>
    </message>
    <message>
        <source>No game is selected.

The list shows the Game Boy images in the folder
%1
that is, the files whose names end in .gb, .cgb or .gbc, in any letter case.

Select a game in the list, then press Play. To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation>Es ist kein Spiel ausgewählt.

Die Liste zeigt die Game-Boy-ROM-Dateien im Ordner
%1
also die Dateien, deren Namen auf .gb, .cgb oder .gbc enden, gleich in welcher Schreibweise.

Wählen Sie ein Spiel in der Liste aus und drücken Sie dann „Spielen“. Um den Ordner neu einzulesen, klicken Sie mit der rechten Maustaste in die Liste oder drücken Sie F5.</translation>
    </message>
    <message>
        <source>The folder
%1
holds no Game Boy images: files whose names end in .gb, .cgb or .gbc, in any letter case.

Put images there, then press the right mouse button in the list, or F5, to read the folder again.</source>
        <translation>Der Ordner
%1
enthält keine Game-Boy-ROM-Dateien: Dateien, deren Namen auf .gb, .cgb oder .gbc enden, gleich in welcher Schreibweise.

Legen Sie ROM-Dateien hinein und klicken Sie dann mit der rechten Maustaste in die Liste oder drücken Sie F5, um den Ordner neu einzulesen.</translation>
    </message>
    <message>
        <source>Tebrix cannot find its own folder, so it lists and starts no games.

It finds the folder through /proc, which must be mounted. Where the folder&apos;s path is very long, start Tebrix by its own file, not through a link to it.</source>
        <translation>Tebrix findet seinen eigenen Ordner nicht und kann daher keine Spiele auflisten oder starten.

Es findet den Ordner über /proc, das eingehängt sein muss. Ist der Pfad des Ordners sehr lang, starten Sie Tebrix über seine eigene Datei, nicht über eine Verknüpfung darauf.</translation>
    </message>
    <message>
        <source>Tebrix cannot open the folder %1, so it lists and starts no games.</source>
        <translation>Tebrix kann den Ordner %1 nicht öffnen und daher keine Spiele auflisten oder starten.</translation>
    </message>
    <message>
        <source>Nothing was started: the command after &quot;Use other:&quot; is empty.

Type the command of your emulator there, or untick &quot;Use other:&quot;.</source>
        <translation>Es wurde nichts gestartet: Der Befehl nach „Befehl:“ ist leer.

Geben Sie dort den Befehl Ihres Emulators ein, oder entfernen Sie das Häkchen bei „Befehl:“.</translation>
    </message>
    <message>
        <source>Nothing was started: the command after &quot;Use other:&quot; leaves a quote open, so it cannot be split into words.

Close the quote, then press Play again.</source>
        <translation>Es wurde nichts gestartet: Der Befehl nach „Befehl:“ lässt ein Anführungszeichen offen und kann daher nicht in Wörter zerlegt werden.

Schließen Sie das Anführungszeichen und drücken Sie dann erneut „Spielen“.</translation>
    </message>
    <message>
        <source>Nothing was started: the end of the command after &quot;Use other:&quot; would take in the game and the switches that follow it.

A word that starts with # starts a comment, which runs to the end of the line, and a \ at the end joins the next word to the last. Put the # or the \ in quotes, or leave it out.</source>
        <translation>Es wurde nichts gestartet: Das Ende des Befehls nach „Befehl:“ würde das Spiel und die folgenden Schalter mitverschlucken.

Ein Wort, das mit # beginnt, leitet einen Kommentar ein, der bis zum Zeilenende reicht, und ein \ am Ende hängt das nächste Wort an das letzte an. Setzen Sie das # oder den \ in Anführungszeichen, oder lassen Sie das Zeichen weg.</translation>
    </message>
    <message>
        <source>There is a program of that name at %1: type that path in place of &quot;%2&quot; after &quot;Use other:&quot;.</source>
        <translation>Unter %1 gibt es ein Programm dieses Namens: Geben Sie diesen Pfad anstelle von „%2“ nach „Befehl:“ ein.</translation>
    </message>
    <message>
        <source>There is a program of that name at %1: tick &quot;Use other:&quot; and type that path there.</source>
        <translation>Unter %1 gibt es ein Programm dieses Namens: Setzen Sie das Häkchen bei „Befehl:“ und geben Sie dort diesen Pfad ein.</translation>
    </message>
    <message>
        <source>Install it, or correct the command after &quot;Use other:&quot;.</source>
        <translation>Installieren Sie es, oder berichtigen Sie den Befehl nach „Befehl:“.</translation>
    </message>
    <message>
        <source>Install ZAMP, or tick &quot;Use other:&quot; and type the command of your emulator.</source>
        <translation>Installieren Sie ZAMP, oder setzen Sie das Häkchen bei „Befehl:“ und geben Sie den Befehl Ihres Emulators ein.</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;: no program of that name is on the PATH.

</source>
        <translation>„%1“ konnte nicht gestartet werden: Im PATH gibt es kein Programm dieses Namens.

</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;: that is not an executable file.

Correct the path in the command after &quot;Use other:&quot;.</source>
        <translation>„%1“ konnte nicht gestartet werden: Das ist keine ausführbare Datei.

Berichtigen Sie den Pfad im Befehl nach „Befehl:“.</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ended at once: it was ended by signal %2.</source>
        <translation>„%1“ endete sofort: Es wurde durch das Signal %2 beendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ended at once, with exit status %2.</source>
        <translation>„%1“ endete sofort, mit dem Exit-Status %2.</translation>
    </message>
    <message>
        <source>It wrote nothing to its error output, nor to its standard output.</source>
        <translation>Es hat nichts in seine Fehlerausgabe geschrieben und nichts in seine Standardausgabe.</translation>
    </message>
    <message>
        <source>The last lines of its standard and error output:
%1</source>
        <translation>Die letzten Zeilen seiner Standard- und Fehlerausgabe:
%1</translation>
    </message>
    <message>
        <source>The folder
%1
is not answering: Play waits for it, and starts nothing more until then.

A card, a stick or a network share may be slow or gone.</source>
        <translation>Der Ordner
%1
antwortet nicht: „Spielen“ wartet auf ihn und startet bis dahin nichts weiter.

Eine Speicherkarte, ein USB-Stick oder eine Netzwerkfreigabe ist vielleicht langsam oder nicht mehr da.</translation>
    </message>
</context>
<context>
    <name>OpeningWait</name>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Opening the folder you had open last…</source>
        <translation>Der zuletzt geöffnete Ordner wird geöffnet …</translation>
    </message>
</context>
<context>
    <name>StartTarget</name>
    <message>
        <source>No such folder or file: %1</source>
        <translation>Ordner oder Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Not a folder or a Game Boy image (.gb, .cgb or .gbc): %1</source>
        <translation>Weder ein Ordner noch eine Game-Boy-ROM-Datei (.gb, .cgb oder .gbc): %1</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>er existiert nicht mehr</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>The folder
%1
cannot be read: %2.</source>
        <translation>Der Ordner
%1
kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>ui::ElidedTextView</name>
    <message>
        <source>[… %L1 characters not shown: a copy holds the whole text …]</source>
        <translation>[… %L1 Zeichen nicht angezeigt: Eine Kopie enthält den ganzen Text …]</translation>
    </message>
</context>
<context>
    <name>ui::FindField</name>
    <message>
        <source>Type a part of a game&apos;s title or file name: the next game that holds it is selected.
Return or F3: the next one. Shift+F3: the one before. Escape: close.</source>
        <translation>Geben Sie einen Teil des Titels oder Dateinamens eines Spiels ein: Das nächste Spiel, das ihn enthält, wird ausgewählt.
Eingabetaste oder F3: das nächste. Umschalt+F3: das vorige. Esc: schließen.</translation>
    </message>
    <message>
        <source>Find a game</source>
        <translation>Spiel suchen</translation>
    </message>
    <message>
        <source>No game&apos;s title or file name holds this text.</source>
        <translation>Kein Titel und kein Dateiname eines Spiels enthält diesen Text.</translation>
    </message>
</context>
<context>
    <name>ui::FrmAboutvex</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Send e-mail</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>© 2026 vexwerk</source>
        <translation>© 2026 vexwerk</translation>
    </message>
    <message>
        <source>Doc</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>vexwerk homepage</source>
        <translation>vexwerk-Homepage</translation>
    </message>
    <message>
        <source>The user guide cannot be opened: Tebrix cannot name the folder it is in.</source>
        <translation>Die Hilfe lässt sich nicht öffnen: Tebrix kann den Ordner, in dem es liegt, nicht benennen.</translation>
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
        <translation>vexwerks Tebrix</translation>
    </message>
    <message>
        <source>vexwerk&apos;s Tebrix — %1</source>
        <translation>vexwerks Tebrix – %1</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Disable crc</source>
        <translation>CRC abschalten</translation>
    </message>
    <message>
        <source>Enable Color GameBoy</source>
        <translation>Color-GameBoy-Modus</translation>
    </message>
    <message>
        <source>Use CGB only where applicable</source>
        <translation>CGB nur bei CGB-Spielen</translation>
    </message>
    <message>
        <source>Not available: Tebrix passes nothing to the emulator for this option.
&quot;Enable Color GameBoy&quot; starts every game in Color mode (-cgb).</source>
        <translation>Nicht verfügbar: Für diese Option gibt Tebrix dem Emulator nichts mit.
„Color-GameBoy-Modus“ startet jedes Spiel im Color-Modus (-cgb).</translation>
    </message>
    <message>
        <source>Use other:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Text1</source>
        <translation>Text1</translation>
    </message>
    <message>
        <source>Other command</source>
        <translation>Anderer Befehl</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tebrix</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Left button: start the selected game.
Right or middle button: show the command line without starting it.</source>
        <translation>Linke Maustaste: das ausgewählte Spiel starten.
Rechte oder mittlere Maustaste: die Befehlszeile zeigen, ohne sie auszuführen.</translation>
    </message>
    <message>
        <source>Starts the command in the box below in place of ZAMP; the image&apos;s path and the switches follow it.</source>
        <translation>Startet statt ZAMP den Befehl im Feld darunter; der Pfad der ROM-Datei und die Schalter folgen ihm.</translation>
    </message>
    <message>
        <source>The command that takes ZAMP&apos;s place when &quot;Use other:&quot; is ticked. It is split into words as a shell splits them; nothing in it is expanded.</source>
        <translation>Der Befehl, der ZAMP ersetzt, wenn „Befehl:“ angehakt ist. Er wird in Wörter zerlegt, wie eine Shell es tut; nichts darin wird expandiert.</translation>
    </message>
    <message>
        <source>About Tebrix: the version, the home page, e-mail and the guide.</source>
        <translation>Über Tebrix: die Version, die Homepage, E-Mail und die Hilfe.</translation>
    </message>
    <message>
        <source>No GB roms :)</source>
        <translation>Keine GB-ROMs :)</translation>
    </message>
    <message>
        <source>The folder could not be read in full: some images did not answer or could not be read, and are not in the list.

To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation>Der Ordner konnte nicht vollständig gelesen werden: Einige ROM-Dateien haben nicht geantwortet oder ließen sich nicht lesen und fehlen in der Liste.

Um den Ordner neu einzulesen, klicken Sie mit der rechten Maustaste in die Liste oder drücken Sie F5.</translation>
    </message>
    <message>
        <source>No game was started: the folder is still being read.

Wait until the list of games is shown, then try again.</source>
        <translation>Es wurde kein Spiel gestartet: Der Ordner wird noch gelesen.

Warten Sie, bis die Liste der Spiele erscheint, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The image %1 is not in the list, so no game is selected.

The list leaves out images whose names are not valid text and images that could not be read.</source>
        <translation>Die ROM-Datei %1 steht nicht in der Liste, daher ist kein Spiel ausgewählt.

Die Liste lässt ROM-Dateien aus, deren Namen kein gültiger Text sind, und ROM-Dateien, die sich nicht lesen ließen.</translation>
    </message>
    <message>
        <source>%1

To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation>%1

Um den Ordner neu einzulesen, klicken Sie mit der rechten Maustaste in die Liste oder drücken Sie F5.</translation>
    </message>
    <message>
        <source>Adds -nocrc to the command line: ZAMP then skips its CRC check. With &quot;Use other:&quot;, another emulator may read the switch otherwise.</source>
        <translation>Fügt der Befehlszeile -nocrc hinzu: ZAMP überspringt dann seine CRC-Prüfung. Mit „Befehl:“ kann ein anderer Emulator den Schalter anders lesen.</translation>
    </message>
    <message>
        <source>Adds -cgb to the command line: ZAMP then starts the game in Color GameBoy mode. With &quot;Use other:&quot;, another emulator may read the switch otherwise.</source>
        <translation>Fügt der Befehlszeile -cgb hinzu: ZAMP startet das Spiel dann im Color-GameBoy-Modus. Mit „Befehl:“ kann ein anderer Emulator den Schalter anders lesen.</translation>
    </message>
    <message>
        <source>Double-click a game, or press Return, to play it.
Right-click, or press F5, to read the folder again.
The Menu key, or Shift+F10, shows the command line.
Ctrl+O, or a folder dropped here, opens another folder.
Ctrl+F finds a game by a part of its title or file name.</source>
        <translation>Doppelklicken Sie auf ein Spiel oder drücken Sie die Eingabetaste, um es zu spielen.
Mit einem Rechtsklick oder F5 lesen Sie den Ordner neu ein.
Die Menütaste oder Umschalt+F10 zeigt die Befehlszeile.
Strg+O oder ein hierher gezogener Ordner öffnet einen anderen Ordner.
Strg+F sucht ein Spiel nach einem Teil seines Titels oder Dateinamens.</translation>
    </message>
</context>
<context>
    <name>ui::ReadingPage</name>
    <message>
        <source>Reading the folder</source>
        <translation>Ordner wird gelesen</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Ordner wird gelesen …</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 von %L2</translation>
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
        <translation>Ob das ausgewählte Spiel den Super Game Boy unterstützt</translation>
    </message>
    <message>
        <source>Whether the selected game supports the Game Boy Color</source>
        <translation>Ob das ausgewählte Spiel den Game Boy Color unterstützt</translation>
    </message>
    <message>
        <source>The selected game supports the Game Boy Color.</source>
        <translation>Das ausgewählte Spiel unterstützt den Game Boy Color.</translation>
    </message>
    <message>
        <source>The selected game does not support the Game Boy Color.</source>
        <translation>Das ausgewählte Spiel unterstützt den Game Boy Color nicht.</translation>
    </message>
    <message>
        <source>The selected game supports the Super Game Boy.</source>
        <translation>Das ausgewählte Spiel unterstützt den Super Game Boy.</translation>
    </message>
    <message>
        <source>The selected game does not support the Super Game Boy.</source>
        <translation>Das ausgewählte Spiel unterstützt den Super Game Boy nicht.</translation>
    </message>
    <message>
        <source>%1: supported</source>
        <translation>%1: unterstützt</translation>
    </message>
    <message>
        <source>%1: not supported</source>
        <translation>%1: nicht unterstützt</translation>
    </message>
    <message>
        <source>The file name of the selected game</source>
        <translation>Der Dateiname des ausgewählten Spiels</translation>
    </message>
</context>
</TS>
