<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Add a menu entry &quot;Tebrix (FOLDER&apos;s name)&quot; that opens FOLDER, for you alone.</source>
        <translation>Añade una entrada de menú «Tebrix (nombre de CARPETA)» que abre CARPETA, solo para usted.</translation>
    </message>
    <message>
        <source>Remove FOLDER&apos;s menu entry again.</source>
        <translation>Quita de nuevo la entrada de menú de CARPETA.</translation>
    </message>
    <message>
        <source>FOLDER | IMAGE</source>
        <translation>CARPETA | IMAGEN</translation>
    </message>
    <message>
        <source>The folder of images to list, or an image to select in its folder.</source>
        <translation>La carpeta de imágenes que mostrar, o una imagen que seleccionar en su carpeta.</translation>
    </message>
    <message>
        <source>[FOLDER | IMAGE]</source>
        <translation>[CARPETA | IMAGEN]</translation>
    </message>
    <message>
        <source>Give one folder or image at most.</source>
        <translation>Indique como mucho una carpeta o una imagen.</translation>
    </message>
    <message>
        <source>Give --add-to-menu or --remove-from-menu, not both.</source>
        <translation>Indique --add-to-menu o --remove-from-menu, no ambos.</translation>
    </message>
    <message>
        <source>Name the folder whose menu entry to change.</source>
        <translation>Indique la carpeta cuya entrada de menú hay que cambiar.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>The path is empty: name a folder or a Game Boy image.</source>
        <translation>La ruta está vacía: indique una carpeta o una imagen de Game Boy.</translation>
    </message>
    <message>
        <source>Lists the Game Boy cartridge images (.gb, .cgb, .gbc) of a folder by their titles and plays them in ZAMP.
Without FOLDER or IMAGE, an installed Tebrix opens the folder it showed last, or asks for one; a copy of the program in a folder of images lists that folder.</source>
        <translation>Muestra las imágenes de cartucho de Game Boy (.gb, .cgb, .gbc) de una carpeta por sus títulos y las inicia en ZAMP.
Sin CARPETA ni IMAGEN, un Tebrix instalado abre la última carpeta que mostró, o pide una; una copia del programa en una carpeta de imágenes muestra esa carpeta.</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Open a Folder of Game Boy Images</source>
        <translation>Abrir una carpeta de imágenes de Game Boy</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Cannot write the answer to standard output: %1</source>
        <translation>No se puede escribir la respuesta en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Cannot add a menu entry for %1: %2</source>
        <translation>No se puede añadir una entrada de menú para %1: %2</translation>
    </message>
    <message>
        <source>Rename the folder, or start tebrix on it by hand.</source>
        <translation>Cambie el nombre de la carpeta o inicie tebrix en ella a mano.</translation>
    </message>
    <message>
        <source>its name is not UTF-8 text.</source>
        <translation>su nombre no es texto UTF-8.</translation>
    </message>
    <message>
        <source>its name holds control characters.</source>
        <translation>su nombre contiene caracteres de control.</translation>
    </message>
    <message>
        <source>Cannot add a menu entry that starts %1: its path cannot be written in a menu entry.</source>
        <translation>No se puede añadir una entrada de menú que inicie %1: su ruta no se puede escribir en una entrada de menú.</translation>
    </message>
    <message>
        <source>Tebrix (%1)</source>
        <translation>Tebrix (%1)</translation>
    </message>
    <message>
        <source>Cannot tell where the menu entries go: neither XDG_DATA_HOME nor HOME is set to an absolute path.</source>
        <translation>No se sabe dónde van las entradas de menú: ni XDG_DATA_HOME ni HOME indican una ruta absoluta.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot write the menu entry %1: %2</source>
        <translation>No se puede escribir la entrada de menú %1: %2</translation>
    </message>
    <message>
        <source>No such folder: %1</source>
        <translation>No existe la carpeta: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Not a folder: %1</source>
        <translation>No es una carpeta: %1</translation>
    </message>
    <message>
        <source>The menu has &quot;Tebrix (%1)&quot; now: %2</source>
        <translation>El menú tiene ahora «Tebrix (%1)»: %2</translation>
    </message>
    <message>
        <source>The menu holds no entry for %1.</source>
        <translation>El menú no tiene ninguna entrada para %1.</translation>
    </message>
    <message>
        <source>Cannot remove the menu entry %1.</source>
        <translation>No se puede quitar la entrada de menú %1.</translation>
    </message>
    <message>
        <source>The menu entry for %1 is gone.</source>
        <translation>La entrada de menú de %1 se ha quitado.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in ShortName<byte value="xd"/>
<byte value="xd"/>
Don&apos;t rename romsets during Wlx operations !</source>
        <translation>Error en ShortName<byte value="xd"/>
<byte value="xd"/>
¡No cambie el nombre de los juegos de ROM durante las operaciones Wlx!</translation>
    </message>
    <message>
        <source>No game is selected.

The list shows the Game Boy images in the folder
%1
that is, the files whose names end in .gb, .cgb or .gbc, in any letter case.

Select a game in the list, then press Play. To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation>No hay ningún juego seleccionado.

La lista muestra las imágenes de Game Boy de la carpeta
%1
es decir, los archivos cuyo nombre termina en .gb, .cgb o .gbc, en mayúsculas o minúsculas.

Seleccione un juego de la lista y pulse «Jugar». Para volver a leer la carpeta, haga clic con el botón derecho en la lista o pulse F5.</translation>
    </message>
    <message>
        <source>The folder
%1
holds no Game Boy images: files whose names end in .gb, .cgb or .gbc, in any letter case.

Put images there, then press the right mouse button in the list, or F5, to read the folder again.</source>
        <translation>La carpeta
%1
no contiene imágenes de Game Boy: archivos cuyo nombre termina en .gb, .cgb o .gbc, en mayúsculas o minúsculas.

Ponga imágenes en ella y después haga clic con el botón derecho en la lista, o pulse F5, para volver a leer la carpeta.</translation>
    </message>
    <message>
        <source>Tebrix cannot find its own folder, so it lists and starts no games.

It finds the folder through /proc, which must be mounted. Where the folder&apos;s path is very long, start Tebrix by its own file, not through a link to it.</source>
        <translation>Tebrix no encuentra su propia carpeta, así que no muestra ni inicia ningún juego.

Encuentra la carpeta a través de /proc, que debe estar montado. Si la ruta de la carpeta es muy larga, inicie Tebrix desde su propio archivo, no a través de un enlace a él.</translation>
    </message>
    <message>
        <source>Tebrix cannot open the folder %1, so it lists and starts no games.</source>
        <translation>Tebrix no puede abrir la carpeta %1, así que no muestra ni inicia ningún juego.</translation>
    </message>
    <message>
        <source>Nothing was started: the command after &quot;Use other:&quot; is empty.

Type the command of your emulator there, or untick &quot;Use other:&quot;.</source>
        <translation>No se ha iniciado nada: el comando tras «Otro:» está vacío.

Escriba allí el comando de su emulador o desmarque «Otro:».</translation>
    </message>
    <message>
        <source>Nothing was started: the command after &quot;Use other:&quot; leaves a quote open, so it cannot be split into words.

Close the quote, then press Play again.</source>
        <translation>No se ha iniciado nada: el comando tras «Otro:» deja unas comillas abiertas, así que no se puede dividir en palabras.

Cierre las comillas y pulse «Jugar» de nuevo.</translation>
    </message>
    <message>
        <source>Nothing was started: the end of the command after &quot;Use other:&quot; would take in the game and the switches that follow it.

A word that starts with # starts a comment, which runs to the end of the line, and a \ at the end joins the next word to the last. Put the # or the \ in quotes, or leave it out.</source>
        <translation>No se ha iniciado nada: el final del comando tras «Otro:» se tragaría el juego y las opciones que lo siguen.

Una palabra que empieza por # inicia un comentario, que llega hasta el final de la línea, y una \ al final une la palabra siguiente a la última. Ponga el # o la \ entre comillas, o quite el carácter.</translation>
    </message>
    <message>
        <source>There is a program of that name at %1: type that path in place of &quot;%2&quot; after &quot;Use other:&quot;.</source>
        <translation>Hay un programa con ese nombre en %1: escriba esa ruta en lugar de «%2» tras «Otro:».</translation>
    </message>
    <message>
        <source>There is a program of that name at %1: tick &quot;Use other:&quot; and type that path there.</source>
        <translation>Hay un programa con ese nombre en %1: marque «Otro:» y escriba allí esa ruta.</translation>
    </message>
    <message>
        <source>Install it, or correct the command after &quot;Use other:&quot;.</source>
        <translation>Instálelo o corrija el comando tras «Otro:».</translation>
    </message>
    <message>
        <source>Install ZAMP, or tick &quot;Use other:&quot; and type the command of your emulator.</source>
        <translation>Instale ZAMP, o marque «Otro:» y escriba el comando de su emulador.</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;: no program of that name is on the PATH.

</source>
        <translation>No se pudo iniciar «%1»: no hay ningún programa con ese nombre en el PATH.

</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;: that is not an executable file.

Correct the path in the command after &quot;Use other:&quot;.</source>
        <translation>No se pudo iniciar «%1»: no es un archivo ejecutable.

Corrija la ruta en el comando tras «Otro:».</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;.</source>
        <translation>No se pudo iniciar «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ended at once: it was ended by signal %2.</source>
        <translation>«%1» terminó enseguida: lo terminó la señal %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ended at once, with exit status %2.</source>
        <translation>«%1» terminó enseguida, con el código de salida %2.</translation>
    </message>
    <message>
        <source>It wrote nothing to its error output, nor to its standard output.</source>
        <translation>No escribió nada en su salida de errores, ni en su salida estándar.</translation>
    </message>
    <message>
        <source>The last lines of its standard and error output:
%1</source>
        <translation>Las últimas líneas de su salida estándar y de errores:
%1</translation>
    </message>
    <message>
        <source>The folder
%1
is not answering: Play waits for it, and starts nothing more until then.

A card, a stick or a network share may be slow or gone.</source>
        <translation>La carpeta
%1
no responde: «Jugar» la espera y no inicia nada más hasta entonces.

Puede que una tarjeta, una memoria USB o un recurso de red vaya lento o ya no esté.</translation>
    </message>
</context>
<context>
    <name>OpeningWait</name>
    <message>
        <source>Opening %1…</source>
        <translation>Abriendo %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Opening the folder you had open last…</source>
        <translation>Abriendo la última carpeta que tenía abierta…</translation>
    </message>
</context>
<context>
    <name>StartTarget</name>
    <message>
        <source>No such folder or file: %1</source>
        <translation>No existe la carpeta o el archivo: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Not a folder or a Game Boy image (.gb, .cgb or .gbc): %1</source>
        <translation>No es una carpeta ni una imagen de Game Boy (.gb, .cgb o .gbc): %1</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>ya no existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>The folder
%1
cannot be read: %2.</source>
        <translation>La carpeta
%1
no se puede leer: %2.</translation>
    </message>
</context>
<context>
    <name>ui::ElidedTextView</name>
    <message>
        <source>[… %L1 characters not shown: a copy holds the whole text …]</source>
        <translation>[… %L1 caracteres no mostrados: una copia contiene el texto completo …]</translation>
    </message>
</context>
<context>
    <name>ui::FindField</name>
    <message>
        <source>Type a part of a game&apos;s title or file name: the next game that holds it is selected.
Return or F3: the next one. Shift+F3: the one before. Escape: close.</source>
        <translation>Escriba una parte del título o del nombre de archivo de un juego: se selecciona el siguiente juego que la contiene.
Intro o F3: el siguiente. Mayús+F3: el anterior. Esc: cerrar.</translation>
    </message>
    <message>
        <source>Find a game</source>
        <translation>Buscar un juego</translation>
    </message>
    <message>
        <source>No game&apos;s title or file name holds this text.</source>
        <translation>Ningún título ni nombre de archivo de juego contiene este texto.</translation>
    </message>
</context>
<context>
    <name>ui::FrmAboutvex</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Send e-mail</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>© 2026 vexwerk</source>
        <translation>© 2026 vexwerk</translation>
    </message>
    <message>
        <source>Doc</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>vexwerk homepage</source>
        <translation>Web de vexwerk</translation>
    </message>
    <message>
        <source>The user guide cannot be opened: Tebrix cannot name the folder it is in.</source>
        <translation>No se puede abrir la guía: Tebrix no sabe nombrar la carpeta en la que está.</translation>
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
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Disable crc</source>
        <translation>Desactivar CRC</translation>
    </message>
    <message>
        <source>Enable Color GameBoy</source>
        <translation>Activar Color GameBoy</translation>
    </message>
    <message>
        <source>Use CGB only where applicable</source>
        <translation>Usar CGB solo donde se pueda</translation>
    </message>
    <message>
        <source>Not available: Tebrix passes nothing to the emulator for this option.
&quot;Enable Color GameBoy&quot; starts every game in Color mode (-cgb).</source>
        <translation>No disponible: Tebrix no pasa nada al emulador para esta opción.
«Activar Color GameBoy» inicia todos los juegos en modo Color (-cgb).</translation>
    </message>
    <message>
        <source>Use other:</source>
        <translation>Otro:</translation>
    </message>
    <message>
        <source>Text1</source>
        <translation>Text1</translation>
    </message>
    <message>
        <source>Other command</source>
        <translation>Otro comando</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Left button: start the selected game.
Right or middle button: show the command line without starting it.</source>
        <translation>Botón izquierdo: iniciar el juego seleccionado.
Botón derecho o central: mostrar la línea de comandos sin ejecutarla.</translation>
    </message>
    <message>
        <source>Starts the command in the box below in place of ZAMP; the image&apos;s path and the switches follow it.</source>
        <translation>Inicia el comando del cuadro de abajo en lugar de ZAMP; la ruta de la imagen y las opciones van detrás.</translation>
    </message>
    <message>
        <source>The command that takes ZAMP&apos;s place when &quot;Use other:&quot; is ticked. It is split into words as a shell splits them; nothing in it is expanded.</source>
        <translation>El comando que sustituye a ZAMP cuando «Otro:» está marcado. Se divide en palabras como lo hace un shell; no se expande nada en él.</translation>
    </message>
    <message>
        <source>About Tebrix: the version, the home page, e-mail and the guide.</source>
        <translation>Acerca de Tebrix: la versión, la página web, el correo y la guía.</translation>
    </message>
    <message>
        <source>No GB roms :)</source>
        <translation>Sin ROMs de GB :)</translation>
    </message>
    <message>
        <source>The folder could not be read in full: some images did not answer or could not be read, and are not in the list.

To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation>La carpeta no se pudo leer entera: algunas imágenes no respondieron o no se pudieron leer, y no están en la lista.

Para volver a leer la carpeta, haga clic con el botón derecho en la lista o pulse F5.</translation>
    </message>
    <message>
        <source>No game was started: the folder is still being read.

Wait until the list of games is shown, then try again.</source>
        <translation>No se ha iniciado ningún juego: la carpeta todavía se está leyendo.

Espere a que aparezca la lista de juegos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The image %1 is not in the list, so no game is selected.

The list leaves out images whose names are not valid text and images that could not be read.</source>
        <translation>La imagen %1 no está en la lista, así que no hay ningún juego seleccionado.

La lista omite las imágenes cuyo nombre no es un texto válido y las que no se pudieron leer.</translation>
    </message>
    <message>
        <source>%1

To read the folder again, press the right mouse button in the list, or F5.</source>
        <translation>%1

Para volver a leer la carpeta, haga clic con el botón derecho en la lista o pulse F5.</translation>
    </message>
    <message>
        <source>Adds -nocrc to the command line: ZAMP then skips its CRC check. With &quot;Use other:&quot;, another emulator may read the switch otherwise.</source>
        <translation>Añade -nocrc a la línea de comandos: ZAMP omite entonces su comprobación CRC. Con «Otro:», otro emulador puede leer esta opción de otra manera.</translation>
    </message>
    <message>
        <source>Adds -cgb to the command line: ZAMP then starts the game in Color GameBoy mode. With &quot;Use other:&quot;, another emulator may read the switch otherwise.</source>
        <translation>Añade -cgb a la línea de comandos: ZAMP inicia entonces el juego en modo Color GameBoy. Con «Otro:», otro emulador puede leer esta opción de otra manera.</translation>
    </message>
    <message>
        <source>Double-click a game, or press Return, to play it.
Right-click, or press F5, to read the folder again.
The Menu key, or Shift+F10, shows the command line.
Ctrl+O, or a folder dropped here, opens another folder.
Ctrl+F finds a game by a part of its title or file name.</source>
        <translation>Haga doble clic en un juego, o pulse Intro, para jugarlo.
Clic derecho, o F5, para volver a leer la carpeta.
La tecla Menú, o Mayús+F10, muestra la línea de comandos.
Ctrl+O, o una carpeta soltada aquí, abre otra carpeta.
Ctrl+F busca un juego por una parte de su título o de su nombre de archivo.</translation>
    </message>
</context>
<context>
    <name>ui::ReadingPage</name>
    <message>
        <source>Reading the folder</source>
        <translation>Leyendo la carpeta</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Leyendo la carpeta…</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 de %L2</translation>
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
        <translation>Si el juego seleccionado admite el Super Game Boy</translation>
    </message>
    <message>
        <source>Whether the selected game supports the Game Boy Color</source>
        <translation>Si el juego seleccionado admite la Game Boy Color</translation>
    </message>
    <message>
        <source>The selected game supports the Game Boy Color.</source>
        <translation>El juego seleccionado admite la Game Boy Color.</translation>
    </message>
    <message>
        <source>The selected game does not support the Game Boy Color.</source>
        <translation>El juego seleccionado no admite la Game Boy Color.</translation>
    </message>
    <message>
        <source>The selected game supports the Super Game Boy.</source>
        <translation>El juego seleccionado admite el Super Game Boy.</translation>
    </message>
    <message>
        <source>The selected game does not support the Super Game Boy.</source>
        <translation>El juego seleccionado no admite el Super Game Boy.</translation>
    </message>
    <message>
        <source>%1: supported</source>
        <translation>%1: compatible</translation>
    </message>
    <message>
        <source>%1: not supported</source>
        <translation>%1: no compatible</translation>
    </message>
    <message>
        <source>The file name of the selected game</source>
        <translation>El nombre del archivo del juego seleccionado</translation>
    </message>
</context>
</TS>
