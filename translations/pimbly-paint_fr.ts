<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Colours</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Turquoise foncé</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A paint program for beginners and children.</source>
        <translation>Un logiciel de dessin pour les débutants et les enfants.</translation>
    </message>
    <message>
        <source>Show the program in this language (de, en, es, fr) instead of the desktop&apos;s.</source>
        <translation>Afficher le logiciel dans cette langue (de, en, es, fr) au lieu de celle du bureau.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Une image à ouvrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
</context>
<context>
    <name>Edit menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refaire</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>Reca&amp;drer</translation>
    </message>
</context>
<context>
    <name>Effect menu</name>
    <message>
        <source>Re&amp;size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>&amp;Flip</source>
        <translation>&amp;Retourner</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Pivoter</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Tout &amp;effacer</translation>
    </message>
</context>
<context>
    <name>File menu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>All Picture Files|*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.wmf;*.emf;*.ico;*.cur;*.png|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg)|*.jpg;*.jpeg;*.jpe|MetaFiles (*.wmf;*.emf)|*.wmf;*.emf|Icons (*.ico;*.cur)|*.ico;*.cur|PNG Images (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>Toutes les images|*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.jpe;*.wmf;*.emf;*.ico;*.cur;*.png|Images bitmap (*.bmp;*.dib)|*.bmp;*.dib|Images GIF (*.gif)|*.gif|Images JPEG (*.jpg)|*.jpg;*.jpeg;*.jpe|Métafichiers (*.wmf;*.emf)|*.wmf;*.emf|Icônes (*.ico;*.cur)|*.ico;*.cur|Images PNG (*.png)|*.png|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)|*.bmp|PNG Images (*.png)|*.png</source>
        <translation>Images bitmap (*.bmp)|*.bmp|Images PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1
You do not have permission to save in this place.</source>
        <translation>%1
Tu n&apos;as pas le droit d&apos;enregistrer à cet endroit.</translation>
    </message>
</context>
<context>
    <name>Fill styles</name>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Plein</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Transparent</translation>
    </message>
    <message>
        <source>&amp;Horizontal Line</source>
        <translation>Lignes &amp;horizontales</translation>
    </message>
    <message>
        <source>&amp;Vertical Line</source>
        <translation>Lignes &amp;verticales</translation>
    </message>
    <message>
        <source>&amp;Downward Diagonal</source>
        <translation>&amp;Diagonales descendantes</translation>
    </message>
    <message>
        <source>&amp;Upward Diagonal</source>
        <translation>Diagonales &amp;montantes</translation>
    </message>
    <message>
        <source>&amp;Cross</source>
        <translation>&amp;Quadrillage</translation>
    </message>
    <message>
        <source>Diagona&amp;l Cross</source>
        <translation>Quadrillage en &amp;biais</translation>
    </message>
</context>
<context>
    <name>Filter menu</name>
    <message>
        <source>&amp;Black &amp;&amp; White</source>
        <translation>Noir et &amp;blanc</translation>
    </message>
    <message>
        <source>B&amp;lur</source>
        <translation>&amp;Flou</translation>
    </message>
    <message>
        <source>B&amp;rightness</source>
        <translation>&amp;Luminosité</translation>
    </message>
    <message>
        <source>&amp;Crease</source>
        <translation>Fr&amp;oisser</translation>
    </message>
    <message>
        <source>&amp;Darkness</source>
        <translation>&amp;Assombrir</translation>
    </message>
    <message>
        <source>Di&amp;ffuse</source>
        <translation>&amp;Diffuser</translation>
    </message>
    <message>
        <source>&amp;Emboss</source>
        <translation>&amp;Relief</translation>
    </message>
    <message>
        <source>Gra&amp;y Black &amp;&amp; White</source>
        <translation>&amp;Gris noir et blanc</translation>
    </message>
    <message>
        <source>&amp;Grayscale</source>
        <translation>&amp;Niveaux de gris</translation>
    </message>
    <message>
        <source>&amp;Invert Colors</source>
        <translation>&amp;Inverser les couleurs</translation>
    </message>
    <message>
        <source>&amp;Replace Colors</source>
        <translation>Re&amp;mplacer les couleurs</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>Ne&amp;tteté</translation>
    </message>
    <message>
        <source>S&amp;now</source>
        <translation>N&amp;eige</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Vagues</translation>
    </message>
</context>
<context>
    <name>Flip menu</name>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Horizontalement</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Verticalement</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Couleur...</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Style and effects</source>
        <translation>Style et effets</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>Format menu</name>
    <message>
        <source>&amp;Border Style</source>
        <translation>Style de &amp;bordure</translation>
    </message>
    <message>
        <source>Fi&amp;ll Style</source>
        <translation>Style de &amp;remplissage</translation>
    </message>
    <message>
        <source>F&amp;oreground Color...</source>
        <translation>Couleur du &amp;dessin...</translation>
    </message>
    <message>
        <source>Fi&amp;ll Color...</source>
        <translation>&amp;Couleur de remplissage...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
</context>
<context>
    <name>Help menu</name>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
</context>
<context>
    <name>Line styles</name>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Plein</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>&amp;Dash</source>
        <translation>&amp;Tirets</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>D&amp;ot</source>
        <translation>P&amp;ointillés</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>D&amp;ashDot</source>
        <translation>T&amp;iret-point</translation>
    </message>
    <message>
        <source>Dash-Dot</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Da&amp;shDotDot</source>
        <translation>Tir&amp;et-point-point</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot</source>
        <translation>Tiret-point-point</translation>
    </message>
    <message>
        <source>&amp;Transparent</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>Menu bar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Effec&amp;t</source>
        <translation>&amp;Effets</translation>
    </message>
    <message>
        <source>&amp;Filte&amp;r</source>
        <translation>Filt&amp;res</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The picture could not be saved for the desktop background; check that the disk is not full and that you may write to your home folder.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée pour le fond d&apos;écran. Vérifie que le disque n&apos;est pas plein et que tu peux écrire dans ton dossier personnel.</translation>
    </message>
    <message>
        <source>No desktop service answered, so choose %1 as the background in your desktop&apos;s settings.</source>
        <translation>Le bureau n&apos;a pas répondu. Choisis %1 comme fond d&apos;écran dans les réglages du bureau.</translation>
    </message>
    <message>
        <source>Cannot write to the disk.</source>
        <translation>Impossible d&apos;écrire sur le disque.</translation>
    </message>
    <message>
        <source>Make sure the disk is not full or write-protected.</source>
        <translation>Vérifie que le disque n&apos;est pas plein ou protégé en écriture.</translation>
    </message>
    <message>
        <source>Cannot print the file.</source>
        <translation>Impossible d&apos;imprimer l&apos;image.</translation>
    </message>
    <message>
        <source>Make sure the print is ready.</source>
        <translation>Vérifie que l&apos;imprimante est prête.</translation>
    </message>
    <message>
        <source>Cannot open the file.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>The file may be corrupt or not a valid picture file.</source>
        <translation>Le fichier est peut-être abîmé, ou ce n&apos;est pas une image.</translation>
    </message>
    <message>
        <source>Cannot drawing using the selected tool.</source>
        <translation>Impossible de dessiner avec cet outil.</translation>
    </message>
    <message>
        <source>The needed file may be missing.</source>
        <translation>Il manque peut-être un fichier.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Veux-tu enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Sorry, this help page cannot be read just now.</source>
        <translation>Désolé, cette page d&apos;aide ne peut pas être lue pour l&apos;instant.</translation>
    </message>
    <message>
        <source>The command could not be completed.</source>
        <translation>Cela n&apos;a pas marché.</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>The printer cannot start a page.</source>
        <translation>L&apos;imprimante ne peut pas commencer une page.</translation>
    </message>
    <message>
        <source>The printer did not take the page.</source>
        <translation>L&apos;imprimante n&apos;a pas pris la page.</translation>
    </message>
    <message>
        <source>No printer has been chosen.</source>
        <translation>Aucune imprimante n&apos;a été choisie.</translation>
    </message>
    <message>
        <source>The undo steps could not be read back from the disk.</source>
        <translation>Les étapes d&apos;annulation n&apos;ont pas pu être relues sur le disque.</translation>
    </message>
    <message>
        <source>Sorry, the help pages cannot be read just now.</source>
        <translation>Désolé, les pages d&apos;aide ne peuvent pas être lues pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide des options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide avec les options propres à Qt.</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Opening the picture... %1 s</source>
        <translation>Ouverture de l&apos;image… %1 s</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Pimbly Paint was closed before your picture was saved. Do you want to get it back?</source>
        <translation>Pimbly Paint a été fermé avant que ton image soit enregistrée. Veux-tu la récupérer ?</translation>
    </message>
    <message>
        <source>Your picture cannot be kept safe until it is saved.</source>
        <translation>Ton image ne peut pas être mise à l&apos;abri tant qu&apos;elle n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Sorry, that picture cannot be got back: its copy is damaged.</source>
        <translation>Désolé, cette image ne peut pas être récupérée : sa copie est abîmée.</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>La jeter</translation>
    </message>
</context>
<context>
    <name>Resize menu</name>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Les deux</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>L&amp;argeur</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Hauteur</translation>
    </message>
</context>
<context>
    <name>Rotate menu</name>
    <message>
        <source>By %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>&amp;Clockwise</source>
        <translation>Dans le &amp;sens des aiguilles d&apos;une montre</translation>
    </message>
    <message>
        <source>&amp;Anti-Clockwise</source>
        <translation>Dans le sens &amp;inverse</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Click to set the foreground color; Right-click to set the background color</source>
        <translation>Clic : couleur du dessin ; clic droit : couleur du fond</translation>
    </message>
    <message>
        <source>Double-click to set the foreground color with custom color</source>
        <translation>Double-clic pour choisir ta propre couleur du dessin</translation>
    </message>
    <message>
        <source>Double-click to set the background color with custom color</source>
        <translation>Double-clic pour choisir ta propre couleur du fond</translation>
    </message>
    <message>
        <source>Filtering... (%1% complete)</source>
        <translation>Filtre en cours... (%1 % fait)</translation>
    </message>
    <message>
        <source>Retrieving color information... (%1% complete)</source>
        <translation>Lecture des couleurs... (%1 % fait)</translation>
    </message>
</context>
<context>
    <name>Stickers</name>
    <message>
        <source>-Background</source>
        <translation>-Fond</translation>
    </message>
    <message>
        <source>-Sticker</source>
        <translation>-Autocollant</translation>
    </message>
    <message>
        <source>-Stamp</source>
        <translation>-Tampon</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Oiseaux</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Plantes</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>SmallSprite</source>
        <translation>Frimousses</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Paysages</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Set Desktop</source>
        <translation>Mettre en fond d&apos;écran</translation>
    </message>
    <message>
        <source>Clear Screen</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vagues</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Press and hold down CTRL before moving the selection to copy it</source>
        <translation>Garde CTRL appuyé avant de déplacer la sélection pour la copier</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select tool</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Selects a rectangular part of the picture to move or delete</source>
        <translation>Choisit un rectangle de l&apos;image à déplacer ou à supprimer</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to select a square part</source>
        <translation>Garde MAJ appuyé pour choisir un carré</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Color Picker tool</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Picks up a foreground color (click) or background color (right-click) from the picture for drawing</source>
        <translation>Prend une couleur dans l&apos;image : clic pour le dessin, clic droit pour le fond</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Draws using a pencil with the selected dot size</source>
        <translation>Dessine comme un crayon, avec l&apos;épaisseur choisie</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Bombe de peinture</translation>
    </message>
    <message>
        <source>Color Spray tool</source>
        <translation>Bombe de peinture</translation>
    </message>
    <message>
        <source>Draws using an airbrush with the selected airbrush size</source>
        <translation>Vaporise de la peinture, avec la taille choisie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Line tool</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Draws a straight line with the selected line width</source>
        <translation>Trace une ligne droite avec l&apos;épaisseur choisie</translation>
    </message>
    <message>
        <source>Press and hold down CTRL to draw a horizontal or vertical line; SHIFT to draw a 45-degree line</source>
        <translation>Garde CTRL appuyé pour une ligne bien droite (couchée ou debout), MAJ pour une ligne en biais</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Draws a rectangle with the selected outline width and fill style</source>
        <translation>Dessine un rectangle avec le bord et le remplissage choisis</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to draw a square</source>
        <translation>Garde MAJ appuyé pour dessiner un carré</translation>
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
        <translation>Dessine un ovale avec le bord et le remplissage choisis</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to draw a circle</source>
        <translation>Garde MAJ appuyé pour dessiner un cercle</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text tool</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Insert text into the picture</source>
        <translation>Écrit du texte dans l&apos;image</translation>
    </message>
    <message>
        <source>Press ENTER or double-click to finish inserting the text</source>
        <translation>Appuie sur ENTRÉE ou double-clique quand le texte est fini</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Draws using a brush with the selected shape</source>
        <translation>Peint avec un pinceau de la forme choisie</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Magnifier tool</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Zoom in or zoom out the image 1.25x (press and hold down CTRL to zoom out)</source>
        <translation>Agrandit l&apos;image (garde CTRL appuyé pour la rapetisser)</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Pot de peinture</translation>
    </message>
    <message>
        <source>Fills an area</source>
        <translation>Remplit une zone de couleur</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Erases a portion of the picture using the selected eraser width</source>
        <translation>Efface une partie de l&apos;image, avec la taille choisie</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Stamp tool</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Stamps the selected sticker onto the picture (+ and - change its size)</source>
        <translation>Tamponne l&apos;autocollant choisi sur l&apos;image (+ et - changent sa taille)</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Arrow tool</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Draws an arrow with the selected arrow width</source>
        <translation>Dessine une flèche avec l&apos;épaisseur choisie</translation>
    </message>
    <message>
        <source>Press and hold down CTRL to draw a horizontal or vertical arrow; SHIFT to draw a 45-degree arrow</source>
        <translation>Garde CTRL appuyé pour une flèche bien droite (couchée ou debout), MAJ pour une flèche en biais</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Rounded Rectangle tool</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Draws a rounded rectangle with the selected outline width and fill style</source>
        <translation>Dessine un rectangle aux coins ronds avec le bord et le remplissage choisis</translation>
    </message>
    <message>
        <source>Press and hold down SHIFT to draw a rounded-square</source>
        <translation>Garde MAJ appuyé pour un carré aux coins ronds</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Polygon tool</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Draws a polygon with the selected outline width and fill area</source>
        <translation>Dessine un polygone avec le bord et le remplissage choisis</translation>
    </message>
    <message>
        <source>Press ENTER or double-click to finish drawing the polygon</source>
        <translation>Appuie sur ENTRÉE ou double-clique quand le polygone est fini</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Curve tool</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Draws a bezier curve with the selected curve width</source>
        <translation>Dessine une courbe avec l&apos;épaisseur choisie</translation>
    </message>
    <message>
        <source>Press ENTER or double-click to finish drawing the curve</source>
        <translation>Appuie sur ENTRÉE ou double-clique quand la courbe est finie</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Background tool</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Selected Background tool, to set background image</source>
        <translation>Outil Fond choisi : choisis une image de fond</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Picture, %1 by %2 pixels</source>
        <translation>Image, %1 sur %2 pixels</translation>
    </message>
    <message>
        <source>Foreground colour: %1</source>
        <translation>Couleur du dessin : %1</translation>
    </message>
    <message>
        <source>Fill colour: %1</source>
        <translation>Couleur de remplissage : %1</translation>
    </message>
    <message>
        <source>Set as Background</source>
        <translation>Mettre en fond d&apos;écran</translation>
    </message>
    <message>
        <source>Draw Width</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Style de trait</translation>
    </message>
    <message>
        <source>Line style: %1</source>
        <translation>Style de trait : %1</translation>
    </message>
    <message>
        <source>Fill Style</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Pinceaux</translation>
    </message>
    <message>
        <source>Sprite</source>
        <translation>Autocollants</translation>
    </message>
    <message>
        <source>Sticker category</source>
        <translation>Groupe d&apos;autocollants</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Sujets d&apos;aide</translation>
    </message>
    <message>
        <source>Close the help</source>
        <translation>Fermer l&apos;aide</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Fill style: %1</source>
        <translation>Remplissage : %1</translation>
    </message>
    <message>
        <source>Draw Width (%1)</source>
        <translation>Épaisseur (%1)</translation>
    </message>
    <message>
        <source>Sprites</source>
        <translation>Autocollants</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Paysages</translation>
    </message>
    <message>
        <source>Untitled - %1</source>
        <translation>Sans titre - %1</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Zone de dessin</translation>
    </message>
    <message>
        <source>Scroll the picture sideways</source>
        <translation>Faire défiler le dessin sur le côté</translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation>Faire défiler le dessin en haut et en bas</translation>
    </message>
    <message>
        <source>Picture width handle</source>
        <translation>Poignée de la largeur du dessin</translation>
    </message>
    <message>
        <source>Picture height handle</source>
        <translation>Poignée de la hauteur du dessin</translation>
    </message>
    <message>
        <source>Picture size handle</source>
        <translation>Poignée de la taille du dessin</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Colours and styles</source>
        <translation>Couleurs et styles</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Scroll the colours and styles</source>
        <translation>Faire défiler les couleurs et les styles</translation>
    </message>
    <message>
        <source>Line styles</source>
        <translation>Styles de trait</translation>
    </message>
    <message>
        <source>Fill styles</source>
        <translation>Styles de remplissage</translation>
    </message>
    <message>
        <source>Brush %1</source>
        <translation>Pinceau %1</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Autocollants</translation>
    </message>
    <message>
        <source>Sticker list</source>
        <translation>Liste des autocollants</translation>
    </message>
    <message>
        <source>Scroll the stickers</source>
        <translation>Faire défiler les autocollants</translation>
    </message>
    <message>
        <source>Magnified picture</source>
        <translation>Dessin agrandi</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Text to print on the picture</source>
        <translation>Texte à écrire sur le dessin</translation>
    </message>
    <message>
        <source>Curve handle %1</source>
        <translation>Poignée de courbe %1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
</context>
</TS>
