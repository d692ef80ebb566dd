<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/launch/Messages.cpp" line="17"/>
        <source>Error in ShortName<byte value="xd"/>
<byte value="xd"/>
Don&apos;t rename romsets during Wlx operations !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="21"/>
        <source>No game is selected.

The list shows the Game Boy images in the folder
%1
that is, the files whose names end in .gb, .cgb or .gbc, in any letter case.

Select a game in the list, then press Play. To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="31"/>
        <source>Tebrix cannot find its own folder, so it lists and starts no games.

It finds the folder through /proc, which must be mounted. Where the folder&apos;s path is very long, start Tebrix by its own file, not through a link to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="38"/>
        <source>Nothing was started: the command after &quot;Use other:&quot; is empty.

Type the command of your emulator there, or untick &quot;Use other:&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="43"/>
        <source>Nothing was started: the command after &quot;Use other:&quot; leaves a quote open, so it cannot be split into words.

Close the quote, then press Play again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="50"/>
        <source>Nothing was started: the end of the command after &quot;Use other:&quot; would take in the game and the switches that follow it.

A word that starts with # starts a comment, which runs to the end of the line, and a \ at the end joins the next word to the last. Put the # or the \ in quotes, or leave it out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="61"/>
        <source>Install it, or correct the command after &quot;Use other:&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="62"/>
        <source>Install ZAMP, or tick &quot;Use other:&quot; and type the command of your emulator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="64"/>
        <source>Could not start &quot;%1&quot;: no program of that name is on the PATH.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="70"/>
        <source>Could not start &quot;%1&quot;: that is not an executable file.

Correct the path in the command after &quot;Use other:&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/launch/Messages.cpp" line="76"/>
        <source>Could not start &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::FrmAboutvex</name>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="44"/>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="50"/>
        <source>Send e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="53"/>
        <source>© 2026 vexwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="55"/>
        <source>Doc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="56"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="68"/>
        <source>vexwerk homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FrmAboutvex.cpp" line="106"/>
        <source>The user guide cannot be opened: Tebrix cannot name the folder it is in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::GameListModel</name>
    <message>
        <location filename="../src/ui/GameListModel.cpp" line="26"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::MainForm</name>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="49"/>
        <source>vexwerk&apos;s Tebrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="61"/>
        <location filename="../src/ui/MainForm.cpp" line="64"/>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="65"/>
        <source>Double-click a game, or press Return, to play it.
Right-click, or press F5, to read the folder again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="69"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="70"/>
        <source>Disable crc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="72"/>
        <source>Enable Color GameBoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="74"/>
        <source>Use CGB only where applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="77"/>
        <source>Not available: Tebrix passes nothing to the emulator for this option.
&quot;Enable Color GameBoy&quot; starts every game in Color mode (-cgb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="79"/>
        <source>Use other:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="80"/>
        <source>Text1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="81"/>
        <source>Other command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="84"/>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="85"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="86"/>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="87"/>
        <source>Left button: start the selected game.
Right or middle button: show the command line without starting it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainForm.cpp" line="127"/>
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
