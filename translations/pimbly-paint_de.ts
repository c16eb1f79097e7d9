<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Colours</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Dunkeltürkis</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A paint program for beginners and children.</source>
        <translation>Ein Malprogramm für Anfänger und Kinder.</translation>
    </message>
    <message>
        <source>Show the program in this language (de, en, es, fr) instead of the desktop&apos;s.</source>
        <translation>Das Programm in dieser Sprache zeigen (de, en, es, fr) statt in der des Desktops.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Ein Bild zum Öffnen.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
</context>
<context>
    <name>Edit menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Zuschneiden</translation>
    </message>
</context>
<context>
    <name>Effect menu</name>
    <message>
        <source>Re&amp;size</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Spiegeln</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Alles &amp;löschen</translation>
    </message>
</context>
<context>
    <name>File menu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>All Picture Files|*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.wmf;*.emf;*.ico;*.cur;*.png|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg)|*.jpg;*.jpeg;*.jpe|MetaFiles (*.wmf;*.emf)|*.wmf;*.emf|Icons (*.ico;*.cur)|*.ico;*.cur|PNG Images (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>Alle Bilder|*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.wmf;*.emf;*.ico;*.cur;*.png|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib|GIF-Bilder (*.gif)|*.gif|JPEG-Bilder (*.jpg)|*.jpg;*.jpeg;*.jpe|Metadateien (*.wmf;*.emf)|*.wmf;*.emf|Symbole (*.ico;*.cur)|*.ico;*.cur|PNG-Bilder (*.png)|*.png|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)|*.bmp|PNG Images (*.png)|*.png</source>
        <translation>Bitmap-Dateien (*.bmp)|*.bmp|PNG-Bilder (*.png)|*.png</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1
You do not have permission to save in this place.</source>
        <translation>%1
Du darfst an diesem Ort nicht speichern.</translation>
    </message>
</context>
<context>
    <name>Fill styles</name>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Voll</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Durchsichtig</translation>
    </message>
    <message>
        <source>&amp;Horizontal Line</source>
        <translation>&amp;Waagerechte Linien</translation>
    </message>
    <message>
        <source>&amp;Vertical Line</source>
        <translation>&amp;Senkrechte Linien</translation>
    </message>
    <message>
        <source>&amp;Downward Diagonal</source>
        <translation>Schräg &amp;abwärts</translation>
    </message>
    <message>
        <source>&amp;Upward Diagonal</source>
        <translation>Schräg a&amp;ufwärts</translation>
    </message>
    <message>
        <source>&amp;Cross</source>
        <translation>&amp;Kreuz</translation>
    </message>
    <message>
        <source>Diagona&amp;l Cross</source>
        <translation>Sch&amp;räges Kreuz</translation>
    </message>
</context>
<context>
    <name>Filter menu</name>
    <message>
        <source>&amp;Black &amp;&amp; White</source>
        <translation>&amp;Schwarz-Weiß</translation>
    </message>
    <message>
        <source>B&amp;lur</source>
        <translation>&amp;Unscharf</translation>
    </message>
    <message>
        <source>B&amp;rightness</source>
        <translation>&amp;Heller</translation>
    </message>
    <message>
        <source>&amp;Crease</source>
        <translation>&amp;Knittern</translation>
    </message>
    <message>
        <source>&amp;Darkness</source>
        <translation>&amp;Dunkler</translation>
    </message>
    <message>
        <source>Di&amp;ffuse</source>
        <translation>&amp;Verstreuen</translation>
    </message>
    <message>
        <source>&amp;Emboss</source>
        <translation>&amp;Relief</translation>
    </message>
    <message>
        <source>Gra&amp;y Black &amp;&amp; White</source>
        <translation>&amp;Grau-Schwarz-Weiß</translation>
    </message>
    <message>
        <source>&amp;Grayscale</source>
        <translation>Gr&amp;austufen</translation>
    </message>
    <message>
        <source>&amp;Invert Colors</source>
        <translation>&amp;Farben umkehren</translation>
    </message>
    <message>
        <source>&amp;Replace Colors</source>
        <translation>Farben &amp;ersetzen</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>Scharf &amp;zeichnen</translation>
    </message>
    <message>
        <source>S&amp;now</source>
        <translation>Sch&amp;nee</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Wellen</translation>
    </message>
</context>
<context>
    <name>Flip menu</name>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Waagerecht</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Senkrecht</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>F&amp;arbe...</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schrift:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>G&amp;röße:</translation>
    </message>
    <message>
        <source>Style and effects</source>
        <translation>Stil und Effekte</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>Format menu</name>
    <message>
        <source>&amp;Border Style</source>
        <translation>&amp;Linienart</translation>
    </message>
    <message>
        <source>Fi&amp;ll Style</source>
        <translation>Füll&amp;muster</translation>
    </message>
    <message>
        <source>F&amp;oreground Color...</source>
        <translation>&amp;Vordergrundfarbe...</translation>
    </message>
    <message>
        <source>Fi&amp;ll Color...</source>
        <translation>Füll&amp;farbe...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schrift...</translation>
    </message>
</context>
<context>
    <name>Help menu</name>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
</context>
<context>
    <name>Line styles</name>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Durchgezogen</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>&amp;Dash</source>
        <translation>&amp;Gestrichelt</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>D&amp;ot</source>
        <translation>Ge&amp;punktet</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>D&amp;ashDot</source>
        <translation>&amp;Strich-Punkt</translation>
    </message>
    <message>
        <source>Dash-Dot</source>
        <translation>Strich-Punkt</translation>
    </message>
    <message>
        <source>Da&amp;shDotDot</source>
        <translation>S&amp;trich-Punkt-Punkt</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot</source>
        <translation>Strich-Punkt-Punkt</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Unsichtbar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>Menu bar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Effec&amp;t</source>
        <translation>&amp;Effekte</translation>
    </message>
    <message>
        <source>&amp;Filte&amp;r</source>
        <translation>F&amp;ilter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The picture could not be saved for the desktop background; check that the disk is not full and that you may write to your home folder.</source>
        <translation>Das Bild konnte nicht als Hintergrundbild gespeichert werden. Prüfe, ob die Festplatte voll ist und ob du in deinen persönlichen Ordner schreiben darfst.</translation>
    </message>
    <message>
        <source>No desktop service answered, so choose %1 as the background in your desktop&apos;s settings.</source>
        <translation>Der Desktop hat nicht geantwortet. Wähle %1 in den Einstellungen des Desktops als Hintergrundbild.</translation>
    </message>
    <message>
        <source>Cannot write to the disk.</source>
        <translation>Auf die Festplatte kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Make sure the disk is not full or write-protected.</source>
        <translation>Prüfe, ob die Festplatte voll oder schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>Cannot print the file.</source>
        <translation>Das Bild kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Make sure the print is ready.</source>
        <translation>Prüfe, ob der Drucker bereit ist.</translation>
    </message>
    <message>
        <source>Cannot open the file.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file may be corrupt or not a valid picture file.</source>
        <translation>Die Datei ist vielleicht beschädigt oder kein Bild.</translation>
    </message>
    <message>
        <source>Cannot drawing using the selected tool.</source>
        <translation>Mit diesem Werkzeug kann nicht gemalt werden.</translation>
    </message>
    <message>
        <source>The needed file may be missing.</source>
        <translation>Vielleicht fehlt eine Datei, die es braucht.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Möchtest du die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Sorry, this help page cannot be read just now.</source>
        <translation>Diese Hilfeseite kann gerade leider nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The command could not be completed.</source>
        <translation>Das hat leider nicht geklappt.</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Es gibt keinen Drucker zum Drucken.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>The printer cannot start a page.</source>
        <translation>Der Drucker kann keine Seite beginnen.</translation>
    </message>
    <message>
        <source>The printer did not take the page.</source>
        <translation>Der Drucker hat die Seite nicht angenommen.</translation>
    </message>
    <message>
        <source>No printer has been chosen.</source>
        <translation>Es wurde kein Drucker gewählt.</translation>
    </message>
    <message>
        <source>The undo steps could not be read back from the disk.</source>
        <translation>Die Schritte zum Rückgängigmachen konnten nicht von der Festplatte gelesen werden.</translation>
    </message>
    <message>
        <source>Sorry, the help pages cannot be read just now.</source>
        <translation>Die Hilfeseiten können gerade leider nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Opening the picture... %1 s</source>
        <translation>Das Bild wird geöffnet … %1 s</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Pimbly Paint was closed before your picture was saved. Do you want to get it back?</source>
        <translation>Pimbly Paint wurde beendet, bevor dein Bild gespeichert war. Möchtest du es zurückholen?</translation>
    </message>
    <message>
        <source>Your picture cannot be kept safe until it is saved.</source>
        <translation>Dein Bild kann erst sicher aufbewahrt werden, wenn es gespeichert ist.</translation>
    </message>
    <message>
        <source>Sorry, that picture cannot be got back: its copy is damaged.</source>
        <translation>Dieses Bild kann leider nicht zurückgeholt werden: Seine Kopie ist beschädigt.</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>Wegwerfen</translation>
    </message>
</context>
<context>
    <name>Resize menu</name>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Beide</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>B&amp;reite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
</context>
<context>
    <name>Rotate menu</name>
    <message>
        <source>By %1</source>
        <translation>Um %1</translation>
    </message>
    <message>
        <source>&amp;Clockwise</source>
        <translation>&amp;Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>&amp;Anti-Clockwise</source>
        <translation>&amp;Gegen den Uhrzeigersinn</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Click to set the foreground color; Right-click to set the background color</source>
        <translation>Klicken für die Vordergrundfarbe, rechts klicken für die Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Double-click to set the foreground color with custom color</source>
        <translation>Doppelklicken, um eine eigene Vordergrundfarbe zu mischen</translation>
    </message>
    <message>
        <source>Double-click to set the background color with custom color</source>
        <translation>Doppelklicken, um eine eigene Hintergrundfarbe zu mischen</translation>
    </message>
    <message>
        <source>Filtering... (%1% complete)</source>
        <translation>Filter läuft... (%1% fertig)</translation>
    </message>
    <message>
        <source>Retrieving color information... (%1% complete)</source>
        <translation>Farben werden gelesen... (%1% fertig)</translation>
    </message>
</context>
<context>
    <name>Stickers</name>
    <message>
        <source>-Background</source>
        <translation>-Hintergrund</translation>
    </message>
    <message>
        <source>-Sticker</source>
        <translation>-Sticker</translation>
    </message>
    <message>
        <source>-Stamp</source>
        <translation>-Stempel</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Vögel</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Pflanzen</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Anderes</translation>
    </message>
    <message>
        <source>SmallSprite</source>
        <translation>Gesichter</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Landschaften</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Set Desktop</source>
        <translation>Als Hintergrundbild</translation>
    </message>
    <message>
        <source>Clear Screen</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Waagerecht spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Wellen</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Press and hold down CTRL before moving the selection to copy it</source>
        <translation>Halte STRG gedrückt, bevor du die Auswahl verschiebst, dann wird sie kopiert</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select tool</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Selects a rectangular part of the picture to move or delete</source>
        <translation>Wählt ein Rechteck im Bild aus, das du verschieben oder löschen kannst</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to select a square part</source>
        <translation>Halte UMSCHALT gedrückt für ein Quadrat</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbpipette</translation>
    </message>
    <message>
        <source>Color Picker tool</source>
        <translation>Farbpipette</translation>
    </message>
    <message>
        <source>Picks up a foreground color (click) or background color (right-click) from the picture for drawing</source>
        <translation>Nimmt eine Farbe aus dem Bild: Klick für vorne, Rechtsklick für hinten</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Draws using a pencil with the selected dot size</source>
        <translation>Malt wie ein Bleistift in der gewählten Stärke</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Sprühdose</translation>
    </message>
    <message>
        <source>Color Spray tool</source>
        <translation>Sprühdose</translation>
    </message>
    <message>
        <source>Draws using an airbrush with the selected airbrush size</source>
        <translation>Sprüht Farbe in der gewählten Größe</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Line tool</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Draws a straight line with the selected line width</source>
        <translation>Malt eine gerade Linie in der gewählten Stärke</translation>
    </message>
    <message>
        <source>Press and hold down CTRL to draw a horizontal or vertical line; SHIFT to draw a 45-degree line</source>
        <translation>Halte STRG gedrückt für eine waagerechte oder senkrechte Linie, UMSCHALT für eine schräge</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Draws a rectangle with the selected outline width and fill style</source>
        <translation>Malt ein Rechteck mit der gewählten Randstärke und Füllung</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to draw a square</source>
        <translation>Halte UMSCHALT gedrückt für ein Quadrat</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Ellipse tool</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Draws an ellips with the selected outline width and fill style</source>
        <translation>Malt eine Ellipse mit der gewählten Randstärke und Füllung</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to draw a circle</source>
        <translation>Halte UMSCHALT gedrückt für einen Kreis</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text tool</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Insert text into the picture</source>
        <translation>Schreibt Text ins Bild</translation>
    </message>
    <message>
        <source>Press ENTER or double-click to finish inserting the text</source>
        <translation>Drücke ENTER oder doppelklicke, wenn der Text fertig ist</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Draws using a brush with the selected shape</source>
        <translation>Malt mit einem Pinsel in der gewählten Form</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Magnifier tool</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Zoom in or zoom out the image 1.25x (press and hold down CTRL to zoom out)</source>
        <translation>Macht das Bild größer (mit STRG gedrückt wieder kleiner)</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fills an area</source>
        <translation>Füllt eine Fläche mit Farbe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Erases a portion of the picture using the selected eraser width</source>
        <translation>Radiert einen Teil des Bildes in der gewählten Größe weg</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Stamp tool</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Stamps the selected sticker onto the picture (+ and - change its size)</source>
        <translation>Stempelt den gewählten Sticker ins Bild (+ und - ändern die Größe)</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Draws an arrow with the selected arrow width</source>
        <translation>Malt einen Pfeil in der gewählten Stärke</translation>
    </message>
    <message>
        <source>Press and hold down CTRL to draw a horizontal or vertical arrow; SHIFT to draw a 45-degree arrow</source>
        <translation>Halte STRG gedrückt für einen waagerechten oder senkrechten Pfeil, UMSCHALT für einen schrägen</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Rounded Rectangle tool</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Draws a rounded rectangle with the selected outline width and fill style</source>
        <translation>Malt ein Rechteck mit runden Ecken, Randstärke und Füllung wie gewählt</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to draw a rounded-square</source>
        <translation>Halte UMSCHALT gedrückt für ein Quadrat mit runden Ecken</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Vieleck</translation>
    </message>
    <message>
        <source>Polygon tool</source>
        <translation>Vieleck</translation>
    </message>
    <message>
        <source>Draws a polygon with the selected outline width and fill area</source>
        <translation>Malt ein Vieleck mit der gewählten Randstärke und Füllung</translation>
    </message>
    <message>
        <source>Press ENTER or double-click to finish drawing the polygon</source>
        <translation>Drücke ENTER oder doppelklicke, wenn das Vieleck fertig ist</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Curve tool</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Draws a bezier curve with the selected curve width</source>
        <translation>Malt eine Kurve in der gewählten Stärke</translation>
    </message>
    <message>
        <source>Press ENTER or double-click to finish drawing the curve</source>
        <translation>Drücke ENTER oder doppelklicke, wenn die Kurve fertig ist</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Background tool</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Selected Background tool, to set background image</source>
        <translation>Hintergrund gewählt: Such dir ein Hintergrundbild aus</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>Bild, %1 mal %2 Pixel</translation>
    </message>
    <message>
        <source>Foreground colour: %1</source>
        <translation>Vordergrundfarbe: %1</translation>
    </message>
    <message>
        <source>Fill colour: %1</source>
        <translation>Füllfarbe: %1</translation>
    </message>
    <message>
        <source>Set as Background</source>
        <translation>Als Hintergrundbild</translation>
    </message>
    <message>
        <source>Draw Width</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>Line style: %1</source>
        <translation>Linienart: %1</translation>
    </message>
    <message>
        <source>Fill Style</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Sprite</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Sticker category</source>
        <translation>Sticker-Gruppe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Close the help</source>
        <translation>Hilfe schließen</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Fill style: %1</source>
        <translation>Füllmuster: %1</translation>
    </message>
    <message>
        <source>Draw Width (%1)</source>
        <translation>Strichstärke (%1)</translation>
    </message>
    <message>
        <source>Sprites</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Landschaften</translation>
    </message>
    <message>
        <source>Untitled - %1</source>
        <translation>Unbenannt - %1</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Malfläche</translation>
    </message>
    <message>
        <source>Scroll the picture sideways</source>
        <translation>Bild seitwärts schieben</translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation>Bild nach oben und unten schieben</translation>
    </message>
    <message>
        <source>Picture width handle</source>
        <translation>Griff für die Bildbreite</translation>
    </message>
    <message>
        <source>Picture height handle</source>
        <translation>Griff für die Bildhöhe</translation>
    </message>
    <message>
        <source>Picture size handle</source>
        <translation>Griff für die Bildgröße</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Colours and styles</source>
        <translation>Farben und Stile</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Farbkasten</translation>
    </message>
    <message>
        <source>Scroll the colours and styles</source>
        <translation>Farben und Stile schieben</translation>
    </message>
    <message>
        <source>Line styles</source>
        <translation>Linienarten</translation>
    </message>
    <message>
        <source>Fill styles</source>
        <translation>Füllarten</translation>
    </message>
    <message>
        <source>Brush %1</source>
        <translation>Pinsel %1</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Sticker list</source>
        <translation>Stickerliste</translation>
    </message>
    <message>
        <source>Scroll the stickers</source>
        <translation>Sticker schieben</translation>
    </message>
    <message>
        <source>Magnified picture</source>
        <translation>Vergrößertes Bild</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Text to print on the picture</source>
        <translation>Text für das Bild</translation>
    </message>
    <message>
        <source>Curve handle %1</source>
        <translation>Kurvengriff %1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
</context>
</TS>
