<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Colours</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Turquesa oscuro</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rojo %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A paint program for beginners and children.</source>
        <translation>Un programa de dibujo para principiantes y niños.</translation>
    </message>
    <message>
        <source>Show the program in this language (de, en, es, fr) instead of the desktop&apos;s.</source>
        <translation>Mostrar el programa en este idioma (de, en, es, fr) en lugar del del escritorio.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Un dibujo para abrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
</context>
<context>
    <name>Edit menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>Rec&amp;ortar</translation>
    </message>
</context>
<context>
    <name>Effect menu</name>
    <message>
        <source>Re&amp;size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Voltear</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar todo</translation>
    </message>
</context>
<context>
    <name>File menu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>All Picture Files|*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.wmf;*.emf;*.ico;*.cur;*.png|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg)|*.jpg;*.jpeg;*.jpe|MetaFiles (*.wmf;*.emf)|*.wmf;*.emf|Icons (*.ico;*.cur)|*.ico;*.cur|PNG Images (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>Todas las imágenes|*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.wmf;*.emf;*.ico;*.cur;*.png|Mapas de bits (*.bmp;*.dib)|*.bmp;*.dib|Imágenes GIF (*.gif)|*.gif|Imágenes JPEG (*.jpg)|*.jpg;*.jpeg;*.jpe|Metaarchivos (*.wmf;*.emf)|*.wmf;*.emf|Iconos (*.ico;*.cur)|*.ico;*.cur|Imágenes PNG (*.png)|*.png|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)|*.bmp|PNG Images (*.png)|*.png</source>
        <translation>Mapas de bits (*.bmp)|*.bmp|Imágenes PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1
You do not have permission to save in this place.</source>
        <translation>%1
No tienes permiso para guardar en este lugar.</translation>
    </message>
</context>
<context>
    <name>Fill styles</name>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Sólido</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Transparente</translation>
    </message>
    <message>
        <source>&amp;Horizontal Line</source>
        <translation>Líneas &amp;horizontales</translation>
    </message>
    <message>
        <source>&amp;Vertical Line</source>
        <translation>Líneas &amp;verticales</translation>
    </message>
    <message>
        <source>&amp;Downward Diagonal</source>
        <translation>Diagonal &amp;descendente</translation>
    </message>
    <message>
        <source>&amp;Upward Diagonal</source>
        <translation>Diagonal &amp;ascendente</translation>
    </message>
    <message>
        <source>&amp;Cross</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>Diagona&amp;l Cross</source>
        <translation>Cuadrícula &amp;inclinada</translation>
    </message>
</context>
<context>
    <name>Filter menu</name>
    <message>
        <source>&amp;Black &amp;&amp; White</source>
        <translation>&amp;Blanco y negro</translation>
    </message>
    <message>
        <source>B&amp;lur</source>
        <translation>&amp;Desenfocar</translation>
    </message>
    <message>
        <source>B&amp;rightness</source>
        <translation>&amp;Aclarar</translation>
    </message>
    <message>
        <source>&amp;Crease</source>
        <translation>A&amp;rrugar</translation>
    </message>
    <message>
        <source>&amp;Darkness</source>
        <translation>Os&amp;curecer</translation>
    </message>
    <message>
        <source>Di&amp;ffuse</source>
        <translation>Di&amp;fuminar</translation>
    </message>
    <message>
        <source>&amp;Emboss</source>
        <translation>Reli&amp;eve</translation>
    </message>
    <message>
        <source>Gra&amp;y Black &amp;&amp; White</source>
        <translation>&amp;Gris, blanco y negro</translation>
    </message>
    <message>
        <source>&amp;Grayscale</source>
        <translation>Escala de gri&amp;ses</translation>
    </message>
    <message>
        <source>&amp;Invert Colors</source>
        <translation>In&amp;vertir colores</translation>
    </message>
    <message>
        <source>&amp;Replace Colors</source>
        <translation>Reem&amp;plazar colores</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>&amp;Nitidez</translation>
    </message>
    <message>
        <source>S&amp;now</source>
        <translation>N&amp;ieve</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Ondas</translation>
    </message>
</context>
<context>
    <name>Flip menu</name>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>V&amp;ertical</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>C&amp;olor...</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Letra:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>T&amp;amaño:</translation>
    </message>
    <message>
        <source>Style and effects</source>
        <translation>Estilo y efectos</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Format menu</name>
    <message>
        <source>&amp;Border Style</source>
        <translation>Estilo de &amp;borde</translation>
    </message>
    <message>
        <source>Fi&amp;ll Style</source>
        <translation>Estilo de &amp;relleno</translation>
    </message>
    <message>
        <source>F&amp;oreground Color...</source>
        <translation>Color de &amp;dibujo...</translation>
    </message>
    <message>
        <source>Fi&amp;ll Color...</source>
        <translation>&amp;Color de relleno...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Letra...</translation>
    </message>
</context>
<context>
    <name>Help menu</name>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
</context>
<context>
    <name>Line styles</name>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>&amp;Dash</source>
        <translation>&amp;Guiones</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Guiones</translation>
    </message>
    <message>
        <source>D&amp;ot</source>
        <translation>&amp;Puntos</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>D&amp;ashDot</source>
        <translation>G&amp;uion-punto</translation>
    </message>
    <message>
        <source>Dash-Dot</source>
        <translation>Guion-punto</translation>
    </message>
    <message>
        <source>Da&amp;shDotDot</source>
        <translation>Guion-punto-pun&amp;to</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot</source>
        <translation>Guion-punto-punto</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>Menu bar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormato</translation>
    </message>
    <message>
        <source>Effec&amp;t</source>
        <translation>Efec&amp;tos</translation>
    </message>
    <message>
        <source>&amp;Filte&amp;r</source>
        <translation>&amp;Filtros</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The picture could not be saved for the desktop background; check that the disk is not full and that you may write to your home folder.</source>
        <translation>No se pudo guardar el dibujo como fondo de escritorio. Comprueba que el disco no está lleno y que puedes escribir en tu carpeta personal.</translation>
    </message>
    <message>
        <source>No desktop service answered, so choose %1 as the background in your desktop&apos;s settings.</source>
        <translation>El escritorio no ha respondido. Elige %1 como fondo en la configuración del escritorio.</translation>
    </message>
    <message>
        <source>Cannot write to the disk.</source>
        <translation>No se puede escribir en el disco.</translation>
    </message>
    <message>
        <source>Make sure the disk is not full or write-protected.</source>
        <translation>Comprueba que el disco no está lleno ni protegido contra escritura.</translation>
    </message>
    <message>
        <source>Cannot print the file.</source>
        <translation>No se puede imprimir el dibujo.</translation>
    </message>
    <message>
        <source>Make sure the print is ready.</source>
        <translation>Comprueba que la impresora está lista.</translation>
    </message>
    <message>
        <source>Cannot open the file.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>The file may be corrupt or not a valid picture file.</source>
        <translation>Puede que el archivo esté dañado o que no sea una imagen.</translation>
    </message>
    <message>
        <source>Cannot drawing using the selected tool.</source>
        <translation>No se puede dibujar con esta herramienta.</translation>
    </message>
    <message>
        <source>The needed file may be missing.</source>
        <translation>Puede que falte un archivo necesario.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>¿Quieres guardar los cambios?</translation>
    </message>
    <message>
        <source>Sorry, this help page cannot be read just now.</source>
        <translation>Lo siento, ahora no se puede leer esta página de ayuda.</translation>
    </message>
    <message>
        <source>The command could not be completed.</source>
        <translation>No ha funcionado.</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fuera del intervalo</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>No hay ninguna impresora.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>The printer cannot start a page.</source>
        <translation>La impresora no puede empezar una página.</translation>
    </message>
    <message>
        <source>The printer did not take the page.</source>
        <translation>La impresora no ha aceptado la página.</translation>
    </message>
    <message>
        <source>No printer has been chosen.</source>
        <translation>No se ha elegido ninguna impresora.</translation>
    </message>
    <message>
        <source>The undo steps could not be read back from the disk.</source>
        <translation>No se pudieron volver a leer del disco los pasos para deshacer.</translation>
    </message>
    <message>
        <source>Sorry, the help pages cannot be read just now.</source>
        <translation>Lo siento, ahora no se pueden leer las páginas de ayuda.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda con las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Opening the picture... %1 s</source>
        <translation>Abriendo el dibujo… %1 s</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Pimbly Paint was closed before your picture was saved. Do you want to get it back?</source>
        <translation>Pimbly Paint se cerró antes de guardar tu dibujo. ¿Quieres recuperarlo?</translation>
    </message>
    <message>
        <source>Your picture cannot be kept safe until it is saved.</source>
        <translation>Tu dibujo no estará a salvo hasta que lo guardes.</translation>
    </message>
    <message>
        <source>Sorry, that picture cannot be got back: its copy is damaged.</source>
        <translation>Lo siento, ese dibujo no se puede recuperar: su copia está dañada.</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>Tirarla</translation>
    </message>
</context>
<context>
    <name>Resize menu</name>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Ambos</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>A&amp;ncho</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>Al&amp;to</translation>
    </message>
</context>
<context>
    <name>Rotate menu</name>
    <message>
        <source>By %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>&amp;Clockwise</source>
        <translation>Como las agujas del &amp;reloj</translation>
    </message>
    <message>
        <source>&amp;Anti-Clockwise</source>
        <translation>Al re&amp;vés</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Click to set the foreground color; Right-click to set the background color</source>
        <translation>Clic: color de dibujo; clic derecho: color de fondo</translation>
    </message>
    <message>
        <source>Double-click to set the foreground color with custom color</source>
        <translation>Doble clic para mezclar tu propio color de dibujo</translation>
    </message>
    <message>
        <source>Double-click to set the background color with custom color</source>
        <translation>Doble clic para mezclar tu propio color de fondo</translation>
    </message>
    <message>
        <source>Filtering... (%1% complete)</source>
        <translation>Aplicando el filtro... (%1 % hecho)</translation>
    </message>
    <message>
        <source>Retrieving color information... (%1% complete)</source>
        <translation>Leyendo los colores... (%1 % hecho)</translation>
    </message>
</context>
<context>
    <name>Stickers</name>
    <message>
        <source>-Background</source>
        <translation>-Fondo</translation>
    </message>
    <message>
        <source>-Sticker</source>
        <translation>-Pegatina</translation>
    </message>
    <message>
        <source>-Stamp</source>
        <translation>-Sello</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Pájaros</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>SmallSprite</source>
        <translation>Caritas</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Paisajes</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Set Desktop</source>
        <translation>Poner de fondo de escritorio</translation>
    </message>
    <message>
        <source>Clear Screen</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear en horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear en vertical</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Ondas</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Press and hold down CTRL before moving the selection to copy it</source>
        <translation>Mantén pulsado CTRL antes de mover la selección para copiarla</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select tool</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Selects a rectangular part of the picture to move or delete</source>
        <translation>Elige un rectángulo del dibujo para moverlo o borrarlo</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to select a square part</source>
        <translation>Mantén pulsado MAYÚS para elegir un cuadrado</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Color Picker tool</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Picks up a foreground color (click) or background color (right-click) from the picture for drawing</source>
        <translation>Toma un color del dibujo: clic para dibujar, clic derecho para el fondo</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Draws using a pencil with the selected dot size</source>
        <translation>Dibuja como un lápiz con el grosor elegido</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Aerosol</translation>
    </message>
    <message>
        <source>Color Spray tool</source>
        <translation>Aerosol</translation>
    </message>
    <message>
        <source>Draws using an airbrush with the selected airbrush size</source>
        <translation>Pinta con spray del tamaño elegido</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Line tool</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Draws a straight line with the selected line width</source>
        <translation>Dibuja una línea recta con el grosor elegido</translation>
    </message>
    <message>
        <source>Press and hold down CTRL to draw a horizontal or vertical line; SHIFT to draw a 45-degree line</source>
        <translation>Mantén pulsado CTRL para una línea tumbada o de pie; MAYÚS para una inclinada</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Draws a rectangle with the selected outline width and fill style</source>
        <translation>Dibuja un rectángulo con el borde y el relleno elegidos</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to draw a square</source>
        <translation>Mantén pulsado MAYÚS para dibujar un cuadrado</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Draws an ellips with the selected outline width and fill style</source>
        <translation>Dibuja un óvalo con el borde y el relleno elegidos</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to draw a circle</source>
        <translation>Mantén pulsado MAYÚS para dibujar un círculo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text tool</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Insert text into the picture</source>
        <translation>Escribe texto en el dibujo</translation>
    </message>
    <message>
        <source>Press ENTER or double-click to finish inserting the text</source>
        <translation>Pulsa INTRO o haz doble clic cuando acabes el texto</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Draws using a brush with the selected shape</source>
        <translation>Pinta con un pincel de la forma elegida</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Magnifier tool</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Zoom in or zoom out the image 1.25x (press and hold down CTRL to zoom out)</source>
        <translation>Hace el dibujo más grande (con CTRL pulsado, más pequeño)</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Bote de pintura</translation>
    </message>
    <message>
        <source>Fills an area</source>
        <translation>Rellena una zona de color</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Erases a portion of the picture using the selected eraser width</source>
        <translation>Borra una parte del dibujo con el tamaño elegido</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Stamp tool</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Stamps the selected sticker onto the picture (+ and - change its size)</source>
        <translation>Pone la pegatina elegida en el dibujo (+ y - cambian su tamaño)</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Draws an arrow with the selected arrow width</source>
        <translation>Dibuja una flecha con el grosor elegido</translation>
    </message>
    <message>
        <source>Press and hold down CTRL to draw a horizontal or vertical arrow; SHIFT to draw a 45-degree arrow</source>
        <translation>Mantén pulsado CTRL para una flecha tumbada o de pie; MAYÚS para una inclinada</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Rounded Rectangle tool</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Draws a rounded rectangle with the selected outline width and fill style</source>
        <translation>Dibuja un rectángulo con esquinas redondas, con el borde y el relleno elegidos</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to draw a rounded-square</source>
        <translation>Mantén pulsado MAYÚS para un cuadrado con esquinas redondas</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Polygon tool</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Draws a polygon with the selected outline width and fill area</source>
        <translation>Dibuja un polígono con el borde y el relleno elegidos</translation>
    </message>
    <message>
        <source>Press ENTER or double-click to finish drawing the polygon</source>
        <translation>Pulsa INTRO o haz doble clic cuando acabes el polígono</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve tool</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Draws a bezier curve with the selected curve width</source>
        <translation>Dibuja una curva con el grosor elegido</translation>
    </message>
    <message>
        <source>Press ENTER or double-click to finish drawing the curve</source>
        <translation>Pulsa INTRO o haz doble clic cuando acabes la curva</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Background tool</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Selected Background tool, to set background image</source>
        <translation>Herramienta Fondo: elige una imagen de fondo</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>Dibujo, %1 por %2 píxeles</translation>
    </message>
    <message>
        <source>Foreground colour: %1</source>
        <translation>Color de dibujo: %1</translation>
    </message>
    <message>
        <source>Fill colour: %1</source>
        <translation>Color de relleno: %1</translation>
    </message>
    <message>
        <source>Set as Background</source>
        <translation>Poner de fondo de escritorio</translation>
    </message>
    <message>
        <source>Draw Width</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Line style: %1</source>
        <translation>Estilo de línea: %1</translation>
    </message>
    <message>
        <source>Fill Style</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Pinceles</translation>
    </message>
    <message>
        <source>Sprite</source>
        <translation>Pegatinas</translation>
    </message>
    <message>
        <source>Sticker category</source>
        <translation>Grupo de pegatinas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Close the help</source>
        <translation>Cerrar la ayuda</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Fill style: %1</source>
        <translation>Relleno: %1</translation>
    </message>
    <message>
        <source>Draw Width (%1)</source>
        <translation>Grosor (%1)</translation>
    </message>
    <message>
        <source>Sprites</source>
        <translation>Pegatinas</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Paisajes</translation>
    </message>
    <message>
        <source>Untitled - %1</source>
        <translation>Sin título - %1</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Zona de dibujo</translation>
    </message>
    <message>
        <source>Scroll the picture sideways</source>
        <translation>Mover el dibujo a los lados</translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation>Mover el dibujo arriba y abajo</translation>
    </message>
    <message>
        <source>Picture width handle</source>
        <translation>Asa del ancho del dibujo</translation>
    </message>
    <message>
        <source>Picture height handle</source>
        <translation>Asa del alto del dibujo</translation>
    </message>
    <message>
        <source>Picture size handle</source>
        <translation>Asa del tamaño del dibujo</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Colours and styles</source>
        <translation>Colores y estilos</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Scroll the colours and styles</source>
        <translation>Mover los colores y estilos</translation>
    </message>
    <message>
        <source>Line styles</source>
        <translation>Estilos de línea</translation>
    </message>
    <message>
        <source>Fill styles</source>
        <translation>Estilos de relleno</translation>
    </message>
    <message>
        <source>Brush %1</source>
        <translation>Pincel %1</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Pegatinas</translation>
    </message>
    <message>
        <source>Sticker list</source>
        <translation>Lista de pegatinas</translation>
    </message>
    <message>
        <source>Scroll the stickers</source>
        <translation>Mover las pegatinas</translation>
    </message>
    <message>
        <source>Magnified picture</source>
        <translation>Dibujo ampliado</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Text to print on the picture</source>
        <translation>Texto para escribir en el dibujo</translation>
    </message>
    <message>
        <source>Curve handle %1</source>
        <translation>Asa de la curva %1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
</context>
</TS>
