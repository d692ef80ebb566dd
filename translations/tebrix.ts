<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="34"/>
        <source>Lists the Game Boy cartridge images (.gb, .cgb, .gbc) of a folder by their titles and plays them in ZAMP.
Without FOLDER or IMAGE it lists the folder the program itself is in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="41"/>
        <source>Add a menu entry &quot;Tebrix (FOLDER&apos;s name)&quot; that opens FOLDER, for you alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="43"/>
        <source>Remove FOLDER&apos;s menu entry again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="46"/>
        <source>FOLDER | IMAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="47"/>
        <source>The folder of images to list, or an image to select in its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="48"/>
        <source>[FOLDER | IMAGE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="61"/>
        <source>Give one folder or image at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="64"/>
        <source>Give --add-to-menu or --remove-from-menu, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="69"/>
        <source>Name the folder whose menu entry to change.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../src/menu/EntryText.cpp" line="46"/>
        <source>Cannot add a menu entry for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/EntryText.cpp" line="47"/>
        <source>Rename the folder, or start tebrix on it by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/EntryText.cpp" line="99"/>
        <source>its name is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/EntryText.cpp" line="103"/>
        <source>its name holds control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/EntryText.cpp" line="107"/>
        <source>Cannot add a menu entry that starts %1: its path cannot be written in a menu entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/EntryText.cpp" line="117"/>
        <source>Tebrix (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/FolderMenu.cpp" line="38"/>
        <source>Cannot tell where the menu entries go: neither XDG_DATA_HOME nor HOME is set to an absolute path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/FolderMenu.cpp" line="44"/>
        <source>Cannot make the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/FolderMenu.cpp" line="49"/>
        <source>Cannot write the menu entry %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/FolderMenu.cpp" line="82"/>
        <source>No such folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/FolderMenu.cpp" line="83"/>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/FolderMenu.cpp" line="86"/>
        <source>Not a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/FolderMenu.cpp" line="98"/>
        <source>The menu has &quot;Tebrix (%1)&quot; now: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/FolderMenu.cpp" line="108"/>
        <source>The menu holds no entry for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/FolderMenu.cpp" line="110"/>
        <source>Cannot remove the menu entry %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/menu/FolderMenu.cpp" line="111"/>
        <source>The menu entry for %1 is gone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/launch/Messages.cpp" line="27"/>
        <source>Error in ShortName<byte value="xd"/>
<byte value="xd"/>
Don&apos;t rename romsets during Wlx operations !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="31"/>
        <source>No game is selected.

The list shows the Game Boy images in the folder
%1
that is, the files whose names end in .gb, .cgb or .gbc, in any letter case.

Select a game in the list, then press Play. To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="41"/>
        <source>The folder
%1
holds no Game Boy images: files whose names end in .gb, .cgb or .gbc, in any letter case.

Put images there, then press the right mouse button in the list, or F5, to read the folder again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="49"/>
        <source>Tebrix cannot find its own folder, so it lists and starts no games.

It finds the folder through /proc, which must be mounted. Where the folder&apos;s path is very long, start Tebrix by its own file, not through a link to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="56"/>
        <source>Tebrix cannot open the folder %1, so it lists and starts no games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="61"/>
        <source>Nothing was started: the command after &quot;Use other:&quot; is empty.

Type the command of your emulator there, or untick &quot;Use other:&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="66"/>
        <source>Nothing was started: the command after &quot;Use other:&quot; leaves a quote open, so it cannot be split into words.

Close the quote, then press Play again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="73"/>
        <source>Nothing was started: the end of the command after &quot;Use other:&quot; would take in the game and the switches that follow it.

A word that starts with # starts a comment, which runs to the end of the line, and a \ at the end joins the next word to the last. Put the # or the \ in quotes, or leave it out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="85"/>
        <source>There is a program of that name at %1: type that path in place of &quot;%2&quot; after &quot;Use other:&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="88"/>
        <source>There is a program of that name at %1: tick &quot;Use other:&quot; and type that path there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="93"/>
        <source>Install it, or correct the command after &quot;Use other:&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="94"/>
        <source>Install ZAMP, or tick &quot;Use other:&quot; and type the command of your emulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="96"/>
        <source>Could not start &quot;%1&quot;: no program of that name is on the PATH.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="102"/>
        <source>Could not start &quot;%1&quot;: that is not an executable file.

Correct the path in the command after &quot;Use other:&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="108"/>
        <source>Could not start &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="115"/>
        <source>&quot;%1&quot; ended at once: it was ended by signal %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="117"/>
        <source>&quot;%1&quot; ended at once, with exit status %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="120"/>
        <source>It wrote nothing to its error output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="121"/>
        <source>The last lines of its error output:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartTarget</name>
    <message>
        <location filename="../src/catalogue/StartTarget.cpp" line="49"/>
        <source>No such folder or file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalogue/StartTarget.cpp" line="50"/>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalogue/StartTarget.cpp" line="61"/>
        <source>Not a folder or a Game Boy image (.gb, .cgb or .gbc): %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::FrmAboutvex</name>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="48"/>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="55"/>
        <source>Send e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="58"/>
        <source>© 2026 vexwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="60"/>
        <source>Doc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="61"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="73"/>
        <source>vexwerk homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="114"/>
        <source>The user guide cannot be opened: Tebrix cannot name the folder it is in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::GameListModel</name>
    <message>
        <location filename="../src/ui/GameListModel.cpp" line="28"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::MainForm</name>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="64"/>
        <location filename="../src/ui/MainForm.cpp" line="65"/>
        <source>vexwerk&apos;s Tebrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="77"/>
        <location filename="../src/ui/MainForm.cpp" line="80"/>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="81"/>
        <source>Double-click a game, or press Return, to play it.
Right-click, or press F5, to read the folder again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="84"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="85"/>
        <source>Disable crc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="87"/>
        <source>Enable Color GameBoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="89"/>
        <source>Use CGB only where applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="92"/>
        <source>Not available: Tebrix passes nothing to the emulator for this option.
&quot;Enable Color GameBoy&quot; starts every game in Color mode (-cgb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="94"/>
        <source>Use other:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="95"/>
        <source>Text1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="96"/>
        <source>Other command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="99"/>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="100"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="101"/>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="102"/>
        <source>Left button: start the selected game.
Right or middle button: show the command line without starting it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="109"/>
        <source>Adds -nocrc to the command line, which turns off the emulator&apos;s CRC check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="111"/>
        <source>Adds -cgb to the command line: the emulator starts the game in Color GameBoy mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="113"/>
        <source>Starts the command in the box below in place of ZAMP; the image&apos;s path and the switches follow it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="115"/>
        <source>The command that takes ZAMP&apos;s place when &quot;Use other:&quot; is ticked. It is split into words as a shell splits them; nothing in it is expanded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="118"/>
        <source>About Tebrix: the version, the home page, e-mail and the guide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="158"/>
        <source>No GB roms :)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::StatusPanels</name>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="27"/>
        <source>SGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="28"/>
        <source>CGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="29"/>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="30"/>
        <source>Whether the selected game supports the Super Game Boy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="31"/>
        <source>Whether the selected game supports the Game Boy Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="61"/>
        <source>The selected game supports the Game Boy Color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="62"/>
        <source>The selected game does not support the Game Boy Color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="64"/>
        <source>The selected game supports the Super Game Boy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="65"/>
        <source>The selected game does not support the Super Game Boy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="71"/>
        <source>%1: supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/StatusPanels.cpp" line="72"/>
        <source>%1: not supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
