<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KeyBox</name>
    <message>
        <source>nichts</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Die Sprache konnte nicht gespeichert werden. Sie gilt nur, bis das Programm beendet wird.</source>
        <translation>The language could not be saved. It applies only until the program is closed.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Führe Setup aus!</source>
        <translation>Running setup!</translation>
    </message>
    <message>
        <source>Aktualisiere velmalias.cfg</source>
        <translation>Updating velmalias.cfg</translation>
    </message>
    <message>
        <source>Wollen sie das Programm wirklich beenden?</source>
        <translation>Do you really want to quit the program?</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Sind sie sich sicher, daß sie die angezeigte Konfigurationsdatei speichern wollen?</source>
        <translation>Are you sure you want to save the config file shown?</translation>
    </message>
    <message>
        <source>Wirklich speichern?</source>
        <translation>Really save?</translation>
    </message>
    <message>
        <source>Konfigurationsdatei nicht gespeichert!</source>
        <translation>Config file not saved!</translation>
    </message>
    <message>
        <source>Speicherabbruch</source>
        <translation>Save cancelled</translation>
    </message>
    <message>
        <source>Die Datei wurde seit dem Laden verändert (z. B. durch ein Script). Trotzdem speichern und diese Änderungen überschreiben?</source>
        <translation>The file has changed since it was loaded (by a script, for example). Save anyway and overwrite those changes?</translation>
    </message>
    <message>
        <source>Datei geändert</source>
        <translation>File changed</translation>
    </message>
    <message>
        <source>Konfigurationsdatei konnte nicht gespeichert werden!</source>
        <translation>The config file could not be saved!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern</source>
        <translation>Error while saving</translation>
    </message>
    <message>
        <source>Konnte das Installationsverzeichnis nicht in der Registry finden<byte value="xd"/>Wollen sie das Counterstrikeverzeichnis vom Computer suchen lassen?<byte value="xd"/>Das kann eventuel einige Minuten dauern! (Alle Festplatten würden durchsucht)<byte value="xd"/>Wenn sie auf [Nein] klicken, müssen sie das Verzeichnis selber raussuchen.</source>
        <translation>Could not find the install folder in the registry.<byte value="xd"/>Do you want the computer to search for the Counter-Strike folder?<byte value="xd"/>This can take a few minutes! (All hard disks would be searched)<byte value="xd"/>If you click [No], you have to find the folder yourself.</translation>
    </message>
    <message>
        <source>Suche in Festplattenverzeichnissen?</source>
        <translation>Search the hard disks?</translation>
    </message>
    <message>
        <source>Das Programm konnte leider ihr Counterstrikeverzeichnis nicht finden!<byte value="xd"/>Bitte suchen sie es von Hand heraus</source>
        <translation>Sorry, the program could not find your Counter-Strike folder!<byte value="xd"/>Please find it yourself</translation>
    </message>
    <message>
        <source>Konnte Verzeichnis nicht finden...</source>
        <translation>Folder not found...</translation>
    </message>
    <message>
        <source>Sie müssen schon die Datei auswählen, sonst funktioniert das Programm nicht!</source>
        <translation>You have to choose the file, or the program cannot work!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ist der Counterstrike-Installationspfad richtig?<byte value="xd"/>%1<byte value="xd"/></source>
        <translation>Is this the right Counter-Strike install folder?<byte value="xd"/>%1<byte value="xd"/></translation>
    </message>
    <message>
        <source>Half-Life-Version: %2</source>
        <translation>Half-Life version: %2</translation>
    </message>
    <message>
        <source>Ich durchsuche jetzt ihre Laufwerke nach dem Cstrike-Verzeichnis!</source>
        <translation>Now searching your drives for the cstrike folder!</translation>
    </message>
    <message>
        <source>Sie müssen schon etwas auswählen, um etwas kaufen zu können!</source>
        <translation>You have to choose something to buy!</translation>
    </message>
    <message>
        <source>Keine Auswahl getroffen!</source>
        <translation>Nothing chosen!</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Mac-10 (Terror)</source>
        <translation>MAC-10 (T)</translation>
    </message>
    <message>
        <source>Automat. Kalashni (Terror)</source>
        <translation>AK-47 (T)</translation>
    </message>
    <message>
        <source>SG-552 (Terror)</source>
        <translation>SG-552 (T)</translation>
    </message>
    <message>
        <source>G3/SG1 (Terror)</source>
        <translation>G3/SG-1 (T)</translation>
    </message>
    <message>
        <source>966 Elites (Terror)</source>
        <translation>Dual Elites (T)</translation>
    </message>
    <message>
        <source>Keine Weste</source>
        <translation>No armour</translation>
    </message>
    <message>
        <source>Weste</source>
        <translation>Kevlar</translation>
    </message>
    <message>
        <source>Weste+Helm (ggf. nur Weste)</source>
        <translation>Kevlar + helmet (or just Kevlar)</translation>
    </message>
    <message>
        <source>Defulsal Kit (CT)</source>
        <translation>Defuse kit (CT)</translation>
    </message>
    <message>
        <source>NightVision</source>
        <translation>Night vision</translation>
    </message>
    <message>
        <source>Sie müssen den Skript noch einen Namen geben!</source>
        <translation>You still have to give the script a name!</translation>
    </message>
    <message>
        <source>Name fehlt!</source>
        <translation>Name missing!</translation>
    </message>
    <message>
        <source>Sie müssen schon eine Nachricht eingeben, die sie den anderen Spielern mitteilen wollen</source>
        <translation>You have to enter the message you want to send to the other players</translation>
    </message>
    <message>
        <source>Text fehlt!</source>
        <translation>Text missing!</translation>
    </message>
    <message>
        <source>Konnte Datei bin\%1 nicht finden!</source>
        <translation>Could not find the file bin\%1!</translation>
    </message>
    <message>
        <source>Fehler beim ausführen einer Datei</source>
        <translation>Error running a file</translation>
    </message>
    <message>
        <source>Volle Munition kaufen</source>
        <translation>Buy full ammo</translation>
    </message>
    <message>
        <source>Einrichten einer Taste um volle Munition zu kaufen</source>
        <translation>Set up a key that buys full ammo</translation>
    </message>
    <message>
        <source>Farbe des Zielkreuzes ändern</source>
        <translation>Change crosshair colour</translation>
    </message>
    <message>
        <source>Einrichten einer Taste um die Farbe des Zielkreuzes zu ändern</source>
        <translation>Set up a key that changes the crosshair colour</translation>
    </message>
    <message>
        <source>Flashbang ziehen</source>
        <translation>Draw flashbang</translation>
    </message>
    <message>
        <source>Einrichten einer Taste um die Flashbang zu ziehen</source>
        <translation>Set up a key that draws the flashbang</translation>
    </message>
    <message>
        <source>HE-Grenade ziehen</source>
        <translation>Draw HE grenade</translation>
    </message>
    <message>
        <source>Einrichten einer Taste um die HE-Grenade zu ziehen</source>
        <translation>Set up a key that draws the HE grenade</translation>
    </message>
    <message>
        <source>Smoke-Grenade ziehen</source>
        <translation>Draw smoke grenade</translation>
    </message>
    <message>
        <source>Einrichten einer Taste um die Smoke-Grenade zu ziehen</source>
        <translation>Set up a key that draws the smoke grenade</translation>
    </message>
    <message>
        <source>Messer ziehen</source>
        <translation>Draw knife</translation>
    </message>
    <message>
        <source>Einrichten einer Taste um das Messer zu ziehen</source>
        <translation>Set up a key that draws the knife</translation>
    </message>
    <message>
        <source>Lautstärkeregler</source>
        <translation>Volume control</translation>
    </message>
    <message>
        <source>Script zum Regeln der Lautstärke im Spiel</source>
        <translation>Script that controls the volume in the game</translation>
    </message>
    <message>
        <source>Sie haben noch gar keine Radiomessage ausgewählt</source>
        <translation>You have not chosen a radio message yet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Soll folgendes Bind überschrieben werden?: %1</source>
        <translation>Overwrite this bind?: %1</translation>
    </message>
    <message>
        <source>Taste:%1</source>
        <translation>Key:%1</translation>
    </message>
    <message>
        <source>Tastencode %1 nicht bekannt</source>
        <translation>Key code %1 unknown</translation>
    </message>
    <message>
        <source>Nicht bekannte Taste</source>
        <translation>Unknown key</translation>
    </message>
    <message>
        <source>Es sind noch nicht alle Namen eingetragen</source>
        <translation>Not all names have been entered yet</translation>
    </message>
    <message>
        <source>Unvollständig...</source>
        <translation>Incomplete...</translation>
    </message>
    <message>
        <source>Es sind noch nicht alle Tasten belegt</source>
        <translation>Not all keys have been chosen yet</translation>
    </message>
    <message>
        <source>Tastenbelegung fehlerhaft...</source>
        <translation>Key binding incomplete...</translation>
    </message>
    <message>
        <source>Wollen sie wirklich das Skript generieren?</source>
        <translation>Do you really want to generate the script?</translation>
    </message>
    <message>
        <source>Skript fertigstellen?</source>
        <translation>Finish the script?</translation>
    </message>
    <message>
        <source>Generierung wurde abgebrochen!</source>
        <translation>Generating was cancelled!</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sie müssen noch eine Taste belegen, mit der sie das Skript ausführen wollen</source>
        <translation>You still have to choose the key that runs the script</translation>
    </message>
    <message>
        <source>Tastenbelegung fehlt</source>
        <translation>Key missing</translation>
    </message>
    <message>
        <source>Tasten und Namen dürfen keine Anführungszeichen (&quot;) enthalten!</source>
        <translation>Keys and names must not contain double quotes (&quot;)!</translation>
    </message>
    <message>
        <source>Ungültige Eingabe</source>
        <translation>Invalid entry</translation>
    </message>
    <message>
        <source>Konnte Datei %1 nicht schreiben!</source>
        <translation>Could not write the file %1!</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben einer Datei</source>
        <translation>Error writing a file</translation>
    </message>
    <message>
        <source>Sie müssen erst beide Tasten belegt haben!</source>
        <translation>You have to choose both keys first!</translation>
    </message>
    <message>
        <source>Sie müssen erst eine Taste belegt haben!</source>
        <translation>You have to choose a key first!</translation>
    </message>
    <message>
        <source>Galil (Terror)</source>
        <translation>Galil (T)</translation>
    </message>
    <message>
        <source>Zeile %1 ist länger als 1023 Zeichen. Das Spiel würde den Rest der Zeile abschneiden.<byte value="xd"/>Bitte kürzen Sie die Zeile. Die Datei wurde nicht gespeichert.</source>
        <translation>Line %1 is longer than 1023 characters. The game would cut off the rest of the line.<byte value="xd"/>Please shorten the line. The file was not saved.</translation>
    </message>
    <message>
        <source>Zeile zu lang</source>
        <translation>Line too long</translation>
    </message>
    <message>
        <source>bin\%1 wurde mit einem Fehler beendet.</source>
        <translation>bin\%1 ended with an error.</translation>
    </message>
    <message>
        <source>Counter-Strike läuft gerade. Das Spiel überschreibt die config.cfg beim Beenden, neue Einträge gingen dann verloren.<byte value="xd"/>Bitte beenden Sie zuerst das Spiel.<byte value="xd"/><byte value="xd"/>Trotzdem speichern?</source>
        <translation>Counter-Strike is running. The game overwrites config.cfg when it quits, and new entries would be lost.<byte value="xd"/>Please quit the game first.<byte value="xd"/><byte value="xd"/>Save anyway?</translation>
    </message>
    <message>
        <source>Spiel läuft</source>
        <translation>Game running</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Tastennamen dürfen höchstens 32 Zeichen lang sein!</source>
        <translation>Key names may be at most 32 characters long!</translation>
    </message>
    <message>
        <source>Half-Life gefunden</source>
        <translation>Half-Life found</translation>
    </message>
    <message>
        <source>Konnte das Installationsverzeichnis nicht in den Steam-Bibliotheken finden<byte value="xd"/>Wollen sie das Counterstrikeverzeichnis vom Computer suchen lassen?<byte value="xd"/>Das kann eventuel einige Minuten dauern! (Alle Festplatten würden durchsucht)<byte value="xd"/>Wenn sie auf [Nein] klicken, müssen sie das Verzeichnis selber raussuchen.</source>
        <translation>Could not find the install folder in the Steam libraries.<byte value="xd"/>Do you want the computer to search for the Counter-Strike folder?<byte value="xd"/>This can take a few minutes! (All hard disks would be searched)<byte value="xd"/>If you click [No], you have to find the folder yourself.</translation>
    </message>
    <message>
        <source>Diese von Velmorax geschriebenen Binds fehlen in der config.cfg (vermutlich hat das Spiel die Datei beim Beenden überschrieben):</source>
        <translation>These binds written by Velmorax are missing from config.cfg (the game probably overwrote the file when it quit):</translation>
    </message>
    <message>
        <source><byte value="xd"/>Wieder eintragen?</source>
        <translation><byte value="xd"/>Add them again?</translation>
    </message>
    <message>
        <source>Binds verloren</source>
        <translation>Binds lost</translation>
    </message>
    <message>
        <source>Der alte Stand konnte nicht wiederhergestellt werden.</source>
        <translation>The earlier state could not be restored.</translation>
    </message>
    <message>
        <source>Rückgängig machen</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Konnte keine Sicherung von %1 im Ordner velmorax-backup anlegen. Die Datei wurde nicht verändert.</source>
        <translation>Could not back up %1 in the folder velmorax-backup. The file was not changed.</translation>
    </message>
    <message>
        <source>Die Sicherung von %1 fehlt im Ordner velmorax-backup. Es wurde nichts verändert.</source>
        <translation>The backup of %1 is missing from the folder velmorax-backup. Nothing was changed.</translation>
    </message>
    <message>
        <source>Die Änderung wurde gespeichert, konnte aber nicht in den Verlauf eingetragen werden (velmorax-backup).</source>
        <translation>The change was saved but could not be added to the history (velmorax-backup).</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Chatscript</source>
        <translation>Chat script</translation>
    </message>
    <message>
        <source>Funkscript</source>
        <translation>Radio script</translation>
    </message>
    <message>
        <source>Kaufscript</source>
        <translation>Buy script</translation>
    </message>
    <message>
        <source>Anderes Script</source>
        <translation>Other script</translation>
    </message>
    <message>
        <source>Bewegungsscript</source>
        <translation>Movement script</translation>
    </message>
    <message>
        <source>Lautstärkescript</source>
        <translation>Volume script</translation>
    </message>
    <message>
        <source>Namenswechselscript</source>
        <translation>Name cycle</translation>
    </message>
    <message>
        <source>Binds wieder eingetragen</source>
        <translation>Binds added again</translation>
    </message>
    <message>
        <source>Editor: %1 gespeichert</source>
        <translation>Editor: %1 saved</translation>
    </message>
    <message>
        <source>Rückgängig: %1 und %2 spätere Änderungen</source>
        <translation>Undo: %1 and %2 later changes</translation>
    </message>
    <message>
        <source>Rückgängig: %1 und eine spätere Änderung</source>
        <translation>Undo: %1 and one later change</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Diese Änderung wird rückgängig gemacht:</source>
        <translation>This change will be undone:</translation>
    </message>
    <message>
        <source>Diese Änderungen werden rückgängig gemacht:</source>
        <translation>These changes will be undone:</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 wurde seitdem außerhalb von Velmorax geändert; diese Änderungen gingen verloren.</source>
        <translation><byte value="xd"/>%1 has been changed outside Velmorax since; those changes would be lost.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Zum Stand vor dieser Änderung zurück?</source>
        <translation><byte value="xd"/><byte value="xd"/>Go back to before this change?</translation>
    </message>
    <message>
        <source>volle Munition</source>
        <translation>full ammo</translation>
    </message>
    <message>
        <source>volle Pistolenmunition</source>
        <translation>full pistol ammo</translation>
    </message>
    <message>
        <source>Mac-10</source>
        <translation>MAC-10</translation>
    </message>
    <message>
        <source>Automat. Kalashni</source>
        <translation>AK-47</translation>
    </message>
    <message>
        <source>G3/SG1</source>
        <translation>G3/SG-1</translation>
    </message>
    <message>
        <source>966 Elites</source>
        <translation>Dual Elites</translation>
    </message>
    <message>
        <source>Weste+Helm</source>
        <translation>Kevlar+Helmet</translation>
    </message>
    <message>
        <source>Defulsal Kit</source>
        <translation>Defuse kit</translation>
    </message>
    <message>
        <source>Duckjump</source>
        <translation>Duck jump</translation>
    </message>
    <message>
        <source>Ducken an/aus</source>
        <translation>Duck on/off</translation>
    </message>
    <message>
        <source>Gehen an/aus</source>
        <translation>Walk on/off</translation>
    </message>
    <message>
        <source>Lauter</source>
        <translation>Louder</translation>
    </message>
    <message>
        <source>Leiser</source>
        <translation>Quieter</translation>
    </message>
    <message>
        <source>Angriff mit leiserem Ton</source>
        <translation>Attack with the volume turned down</translation>
    </message>
    <message>
        <source>Namenswechsel: nächster Name</source>
        <translation>Name cycle: next name</translation>
    </message>
    <message>
        <source>Namenswechsel: Namen übernehmen</source>
        <translation>Name cycle: apply name</translation>
    </message>
    <message>
        <source>Kauft: </source>
        <translation>Buys: </translation>
    </message>
    <message>
        <source>Chat (alle): %1</source>
        <translation>Chat (all): %1</translation>
    </message>
    <message>
        <source>Chat (Team): %1</source>
        <translation>Chat (team): %1</translation>
    </message>
    <message>
        <source>Funk: %1</source>
        <translation>Radio: %1</translation>
    </message>
    <message>
        <source>Aufruf: velmorax [OPTION]
Schreibt Tastenbelegungs-Scripte für Counter-Strike 1.x. Ohne Option öffnet sich das
Hauptfenster.

  --binds [SPIELORDNER]  die Tastenbelegungen, die nach dem Start des Spiels gelten:
                         Taste, Befehl und Datei:Zeile, durch Tabulatoren getrennt
  --check [SPIELORDNER]  die Auffälligkeiten der Konfiguration, eine je Zeile;
                         Rückgabewert 1, wenn es welche gibt, sonst 0
  --help                 diese Hilfe
  --version              die Version

Ohne SPIELORDNER gilt der Ordner, den velmorax.cfg im Arbeitsverzeichnis nennt.
Bei falschen Angaben oder einem unbrauchbaren Ordner ist der Rückgabewert 2.
</source>
        <translation>Usage: velmorax [OPTION]
Writes key binding scripts for Counter-Strike 1.x. Without an option, the main window
opens.

  --binds [GAMEDIR]  the binds that hold once the game has started:
                     key, command and file:line, separated by tabs
  --check [GAMEDIR]  the findings in the configuration, one per line;
                     exit code 1 when there are any, else 0
  --help             this help
  --version          the version

Without GAMEDIR, the folder named in velmorax.cfg in the working directory is used.
Bad arguments or an unusable folder give exit code 2.
</translation>
    </message>
    <message>
        <source>„velmorax --help“ zeigt die Optionen.</source>
        <translation>“velmorax --help” lists the options.</translation>
    </message>
    <message>
        <source>Kein Spielordner angegeben, und %1 im Arbeitsverzeichnis nennt keinen.</source>
        <translation>No game folder given, and %1 in the working directory names none.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ existiert nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ ist keine lesbare config.cfg.</source>
        <translation>The folder “%1” holds no readable config.cfg.</translation>
    </message>
    <message>
        <source>Keine Option angegeben.</source>
        <translation>No option given.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>Zu viele Angaben nach „%1“.</source>
        <translation>Too many arguments after “%1”.</translation>
    </message>
    <message>
        <source>Diese Taste kann das Spiel nicht belegen.</source>
        <translation>The game cannot bind this key.</translation>
    </message>
    <message>
        <source>Taste: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Belegung: %1</source>
        <translation>Bind: %1</translation>
    </message>
    <message>
        <source>Bedeutung: </source>
        <translation>Meaning: </translation>
    </message>
    <message>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Taste „%1“ ist in %2 anders belegt; die spätere Belegung gilt</source>
        <translation>Key “%1” is bound differently in %2; the later bind wins</translation>
    </message>
    <message>
        <source>Taste „%1“ ruft „%2“ auf, das nirgends definiert ist</source>
        <translation>Key “%1” calls “%2”, which is defined nowhere</translation>
    </message>
    <message>
        <source>Die Datei „%1“ fehlt</source>
        <translation>The file “%1” is missing</translation>
    </message>
    <message>
        <source>exec „%1“ wird vom Spiel abgelehnt</source>
        <translation>The game refuses exec “%1”</translation>
    </message>
    <message>
        <source>exec „%1“ ruft eine Datei auf, die gerade läuft (Schleife)</source>
        <translation>exec “%1” runs a file that is already running (loop)</translation>
    </message>
    <message>
        <source>exec „%1“ ist zu tief verschachtelt</source>
        <translation>exec “%1” is nested too deep</translation>
    </message>
    <message>
        <source>Zeile länger als 1023 Zeichen; das Spiel schneidet sie ab</source>
        <translation>Line longer than 1023 characters; the game cuts it off</translation>
    </message>
    <message>
        <source>Alias „%1“ ruft sich selbst auf</source>
        <translation>Alias “%1” calls itself</translation>
    </message>
    <message>
        <source>Eine Taste „%1“ kennt das Spiel nicht</source>
        <translation>The game knows no key “%1”</translation>
    </message>
    <message>
        <source>„%1“ ist ein Großbuchstabe und löst nie aus; die Taste heißt „%2“</source>
        <translation>“%1” is a capital letter and never fires; the key is called “%2”</translation>
    </message>
    <message>
        <source>Die Belegung der Taste „%1“ aus config.cfg entfernen?</source>
        <translation>Remove the bind of key “%1” from config.cfg?</translation>
    </message>
    <message>
        <source>Bind entfernen</source>
        <translation>Remove bind</translation>
    </message>
    <message>
        <source>Die Taste „%1“ wird auch in %2 belegt (Zeile %3), und diese Belegung gilt weiter.<byte value="xd"/>Trotzdem die Zeilen aus config.cfg entfernen?</source>
        <translation>Key “%1” is also bound in %2 (line %3), and that bind stays.<byte value="xd"/>Remove the lines from config.cfg anyway?</translation>
    </message>
    <message>
        <source>In config.cfg steht keine Belegung der Taste „%1“.</source>
        <translation>config.cfg holds no bind of key “%1”.</translation>
    </message>
    <message>
        <source>Bind von %1 entfernt</source>
        <translation>Bind of %1 removed</translation>
    </message>
    <message>
        <source>Konnte keine Sicherung von %1 anlegen: Der Datenträger ist voll. Die Datei wurde nicht verändert.</source>
        <translation>Could not back up %1: the disk is full. The file was not changed.</translation>
    </message>
    <message>
        <source>Im Spielordner %1 kann kein Ordner velmorax-backup angelegt werden. Den Verlauf mit den Sicherungen für „Rückgängig“ führt Velmorax deshalb im Ordner %2.</source>
        <translation>No folder velmorax-backup can be made in the game folder %1. Velmorax therefore keeps the history with the backups for “Undo” in the folder %2.</translation>
    </message>
    <message>
        <source>Der alte Stand von %1 lässt sich nicht wiederherstellen: die Datei wurde seitdem außerhalb von Velmorax geändert. Es wurde nichts verändert.</source>
        <translation>The old state of %1 cannot be restored: the file has been changed outside Velmorax since. Nothing was changed.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 wurde seitdem außerhalb von Velmorax geändert; der alte Stand lässt sich nicht wiederherstellen, die Datei bleibt, wie sie ist.</source>
        <translation><byte value="xd"/>%1 has been changed outside Velmorax since; its old state cannot be restored, so the file stays as it is.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden</source>
        <translation>The file “%1” cannot be read</translation>
    </message>
    <message>
        <source>Zu viele exec-Aufrufe; die Auswertung endet hier</source>
        <translation>Too many execs; the evaluation stops here</translation>
    </message>
    <message>
        <source>Der Pfad enthält ein Anführungszeichen (&quot;) oder einen Zeilenumbruch und kann nicht gespeichert werden:<byte value="xd"/>%1<byte value="xd"/>Bitte wählen sie einen Ordner ohne diese Zeichen.</source>
        <translation>The path contains a quotation mark (&quot;) or a line break and cannot be saved:<byte value="xd"/>%1<byte value="xd"/>Please choose a folder without these characters.</translation>
    </message>
    <message>
        <source>Ungültiger Pfad</source>
        <translation>Invalid path</translation>
    </message>
    <message>
        <source>Konnte Datei %1 nicht schreiben: sie wäre zu groß, die Grenze für Dateigrößen ist erreicht!</source>
        <translation>Could not write the file %1: it would be too big, the file size limit is reached!</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WindowParts</name>
    <message>
        <source>aktuell gewählte Taste</source>
        <translation>currently chosen key</translation>
    </message>
    <message>
        <source>Drücken, um Tastenauswahlfenster zu öffnen</source>
        <translation>Click to open the key window</translation>
    </message>
    <message>
        <source>Taste wählen</source>
        <translation>Choose key</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
</context>
<context>
    <name>velmorax::AboutWindow</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>for Windows</source>
        <translation>for Windows</translation>
    </message>
    <message>
        <source>© 2026 Die Velmorax-Entwickler</source>
        <translation>© 2026 The Velmorax developers</translation>
    </message>
</context>
<context>
    <name>velmorax::BuyScriptWindow</name>
    <message>
        <source>Shotgun:</source>
        <translation>Shotgun:</translation>
    </message>
    <message>
        <source>SMG:</source>
        <translation>SMG:</translation>
    </message>
    <message>
        <source>Rifle</source>
        <translation>Rifle</translation>
    </message>
    <message>
        <source>Machinegun</source>
        <translation>Machine gun</translation>
    </message>
    <message>
        <source>Kaufscripte generieren</source>
        <translation>Buy scripts</translation>
    </message>
    <message>
        <source>Primäre Waffen</source>
        <translation>Primary weapons</translation>
    </message>
    <message>
        <source>Pistolen</source>
        <translation>Pistols</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Auch das Gegenstück des anderen Teams kaufen</source>
        <translation>Also buy the other team&apos;s counterpart</translation>
    </message>
    <message>
        <source>Gesamt: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>– mehr als das Höchstgeld (%1)</source>
        <translation>– more than the most money you can have (%1)</translation>
    </message>
    <message>
        <source>– reicht für die Pistolenrunde</source>
        <translation>– enough for the pistol round</translation>
    </message>
</context>
<context>
    <name>velmorax::ChatScriptWindow</name>
    <message>
        <source>Chatscripte generieren</source>
        <translation>Chat scripts</translation>
    </message>
    <message>
        <source>Chatzeile</source>
        <translation>Chat line</translation>
    </message>
    <message>
        <source>Hier ihr Nachricht eingeben, die sie an die anderen Spieler weitergeben wollen.</source>
        <translation>Enter the message you want to send to the other players here.</translation>
    </message>
    <message>
        <source>Name des Textskriptes</source>
        <translation>Name of the chat script</translation>
    </message>
    <message>
        <source>Nachricht geht an</source>
        <translation>Message goes to</translation>
    </message>
    <message>
        <source>Chatzeile an alle Spieler oder nur die ihres Teams (also CT oder Terror) ausgeben?</source>
        <translation>Send the chat line to all players or only to your team (CT or T)?</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
</context>
<context>
    <name>velmorax::DirectoryWindow</name>
    <message>
        <source>CS-Verzeichnis suchen</source>
        <translation>Find the CS folder</translation>
    </message>
    <message>
        <source>Suchen sie ihre config.cfg Datei im Counterstrikeverz. heraus</source>
        <translation>Find the config.cfg file in your Counter-Strike folder</translation>
    </message>
</context>
<context>
    <name>velmorax::EditorWindow</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Config.cfg</source>
        <translation>Config.cfg</translation>
    </message>
    <message>
        <source>Autoexec.cfg</source>
        <translation>Autoexec.cfg</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Beenden (o. Speichern)</source>
        <translation>Close (without saving)</translation>
    </message>
    <message>
        <source>Taste einfügen</source>
        <translation>Insert key</translation>
    </message>
</context>
<context>
    <name>velmorax::FindingsList</name>
    <message>
        <source>Keine Auffälligkeiten.</source>
        <translation>No findings.</translation>
    </message>
</context>
<context>
    <name>velmorax::HistoryMenu</name>
    <message>
        <source>Verlauf…</source>
        <translation>History…</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>velmorax::HistoryWindow</name>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Zum Stand vor dieser Änderung zurück</source>
        <translation>Go back to before this change</translation>
    </message>
    <message>
        <source>Stellt jede Datei, die diese oder eine spätere Änderung berührt hat, so her, wie sie vor dieser Änderung war</source>
        <translation>Restores every file that this or a later change touched to how it was before this change</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Änderung</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Eine beschädigte Zeile des Verlaufs wurde übersprungen.</source>
        <translation>One damaged line of the history was skipped.</translation>
    </message>
    <message>
        <source>%1 beschädigte Zeilen des Verlaufs wurden übersprungen.</source>
        <translation>%1 damaged lines of the history were skipped.</translation>
    </message>
</context>
<context>
    <name>velmorax::InstallChoiceWindow</name>
    <message>
        <source>Mehrere Spielverzeichnisse gefunden</source>
        <translation>Several game folders found</translation>
    </message>
    <message>
        <source>Welches Counterstrikeverzeichnis wollen sie benutzen?</source>
        <translation>Which Counter-Strike folder do you want to use?</translation>
    </message>
    <message>
        <source>Verzeichnis</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>config.cfg zuletzt geändert</source>
        <translation>config.cfg last changed</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>keine config.cfg</source>
        <translation>no config.cfg</translation>
    </message>
</context>
<context>
    <name>velmorax::KeyMapWindow</name>
    <message>
        <source>Tastaturbelegung drucken</source>
        <translation>Print key map</translation>
    </message>
    <message>
        <source>Tastaturbelegung</source>
        <translation>Key map</translation>
    </message>
    <message>
        <source>US-Beschriftung</source>
        <translation>US labels</translation>
    </message>
    <message>
        <source>Die Tasten so beschriften, wie eine US-Tastatur sie beschriftet</source>
        <translation>Label the keys as a US keyboard labels them</translation>
    </message>
    <message>
        <source>Als Bild speichern…</source>
        <translation>Save as image…</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Auffälligkeiten:</source>
        <translation>Findings:</translation>
    </message>
    <message>
        <source>Als Bild speichern</source>
        <translation>Save as image</translation>
    </message>
    <message>
        <source>tastaturbelegung.png</source>
        <translation>key-map.png</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
</context>
<context>
    <name>velmorax::KeySidePanel</name>
    <message>
        <source>Chatscript…</source>
        <translation>Chat script…</translation>
    </message>
    <message>
        <source>Radiomessagescript…</source>
        <translation>Radio message script…</translation>
    </message>
    <message>
        <source>Kaufscript…</source>
        <translation>Buy script…</translation>
    </message>
    <message>
        <source>Bewegungsscript…</source>
        <translation>Movement script…</translation>
    </message>
    <message>
        <source>Anderes Script…</source>
        <translation>Other script…</translation>
    </message>
    <message>
        <source>Bind entfernen</source>
        <translation>Remove bind</translation>
    </message>
    <message>
        <source>Die Zeilen dieser Taste aus config.cfg entfernen</source>
        <translation>Remove this key’s lines from config.cfg</translation>
    </message>
    <message>
        <source>Script für diese Taste…</source>
        <translation>Script for this key…</translation>
    </message>
    <message>
        <source>Keine Taste gewählt</source>
        <translation>No key selected</translation>
    </message>
    <message>
        <source>Klicken Sie auf eine Taste, um ihre Belegung zu sehen.</source>
        <translation>Click a key to see its bind.</translation>
    </message>
    <message>
        <source>Taste %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Belegung</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>Bedeutung</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Aliase</source>
        <translation>Aliases</translation>
    </message>
    <message>
        <source>Überschriebene Belegungen</source>
        <translation>Overridden binds</translation>
    </message>
    <message>
        <source>Auffälligkeiten</source>
        <translation>Findings</translation>
    </message>
</context>
<context>
    <name>velmorax::KeyWindow</name>
    <message>
        <source>Tasteneingabe</source>
        <translation>Press a key</translation>
    </message>
    <message>
        <source>Bitte drücken sie nun die zu belegende Taste! Um die Maustasten zu belegen, klicken sie mit der entsprechenden Taste auf dieses Fenster.</source>
        <translation>Now press the key you want to bind! To bind a mouse button, click this window with that button.</translation>
    </message>
</context>
<context>
    <name>velmorax::KeyboardView</name>
    <message>
        <source>von Velmorax belegt</source>
        <translation>bound by Velmorax</translation>
    </message>
    <message>
        <source>anders belegt</source>
        <translation>bound otherwise</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
    <message>
        <source>im Spiel nicht belegbar</source>
        <translation>cannot be bound in the game</translation>
    </message>
    <message>
        <source>Auffälligkeit</source>
        <translation>finding</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>PrtSc</translation>
    </message>
    <message>
        <source>Rollen</source>
        <translation>ScrLk</translation>
    </message>
    <message>
        <source>Rück</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Feststell</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Einfg</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Bild ↑</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Bild ↓</source>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>Eing.</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
</context>
<context>
    <name>velmorax::MainWindow</name>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Chatscripte</source>
        <translation>Chat scripts</translation>
    </message>
    <message>
        <source>Generieren von Chatscripten</source>
        <translation>Generate chat scripts</translation>
    </message>
    <message>
        <source>Radiomessagescripte</source>
        <translation>Radio messages</translation>
    </message>
    <message>
        <source>Generieren von Radiomessagescripten</source>
        <translation>Generate radio message scripts</translation>
    </message>
    <message>
        <source>Kaufscripte</source>
        <translation>Buy scripts</translation>
    </message>
    <message>
        <source>Generieren von Kaufscripten</source>
        <translation>Generate buy scripts</translation>
    </message>
    <message>
        <source>Namenswechselscript</source>
        <translation>Name cycle</translation>
    </message>
    <message>
        <source>Generieren eines Scripts zum ändern des Namens im Spiel</source>
        <translation>Generate a script that changes your name in the game</translation>
    </message>
    <message>
        <source>Bewegungsscripts</source>
        <translation>Movement scripts</translation>
    </message>
    <message>
        <source>Wechsel gehen - nichtgehen, ducken - nicht ducken; Springen und Ducken hintereinander</source>
        <translation>Toggle walk and duck; jump and duck in one go</translation>
    </message>
    <message>
        <source>Andere Scripte</source>
        <translation>Other scripts</translation>
    </message>
    <message>
        <source>Generieren von diversen anderen nützlichen Scripten</source>
        <translation>Generate various other useful scripts</translation>
    </message>
    <message>
        <source>CFG-Editor</source>
        <translation>CFG editor</translation>
    </message>
    <message>
        <source>Achtung nur für Fortgeschrittene! Direktes Editieren der Config.cfg und Autoexec.cfg</source>
        <translation>Careful, for advanced users only! Edit config.cfg and autoexec.cfg directly</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Programm vollständig beenden</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Tastaturbelegung…</source>
        <translation>Key map…</translation>
    </message>
</context>
<context>
    <name>velmorax::MovementWindow</name>
    <message>
        <source>Bewegungsscripts</source>
        <translation>Movement scripts</translation>
    </message>
    <message>
        <source>Springen, Beineanziehen (duckjump)</source>
        <translation>Jump and pull legs in (duckjump)</translation>
    </message>
    <message>
        <source>Ducken an/aus (toggle duck)</source>
        <translation>Duck on/off (toggle duck)</translation>
    </message>
    <message>
        <source>Gehen an/aus (toggle walk)</source>
        <translation>Walk on/off (toggle walk)</translation>
    </message>
</context>
<context>
    <name>velmorax::NameScriptWindow</name>
    <message>
        <source>Namenswechselscript</source>
        <translation>Name cycle</translation>
    </message>
    <message>
        <source>%1 Namen</source>
        <translation>%1 names</translation>
    </message>
    <message>
        <source>Taste für ...</source>
        <translation>Key for ...</translation>
    </message>
    <message>
        <source>Wechsel</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>ausführen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>velmorax::OtherScriptWindow</name>
    <message>
        <source>Diverse Scripte generieren</source>
        <translation>Other scripts</translation>
    </message>
</context>
<context>
    <name>velmorax::RadioScriptWindow</name>
    <message>
        <source>Radioscripte generieren</source>
        <translation>Radio messages</translation>
    </message>
    <message>
        <source>Radiocommandos</source>
        <translation>Radio commands</translation>
    </message>
</context>
<context>
    <name>velmorax::ScriptWindow</name>
    <message>
        <source>Tastenbelegung</source>
        <translation>Key binding</translation>
    </message>
    <message>
        <source>Taste fangen</source>
        <translation>Bind key</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Script fertigstellen</source>
        <translation>Finish the script</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>velmorax::SearchWindow</name>
    <message>
        <source>Suche nach Cstrike-Verzeichnis...</source>
        <translation>Searching for the cstrike folder...</translation>
    </message>
    <message>
        <source>Suche jetzt auf folgender Festplatte</source>
        <translation>Now searching this drive</translation>
    </message>
</context>
<context>
    <name>velmorax::VolumeWindow</name>
    <message>
        <source>Taste für ...</source>
        <translation>Key for ...</translation>
    </message>
    <message>
        <source>Hier klicken, um Script einzurichten</source>
        <translation>Click here to set up the script</translation>
    </message>
    <message>
        <source>Script nicht erstellen</source>
        <translation>Do not create the script</translation>
    </message>
    <message>
        <source>Lautstärke regeln im Spiel</source>
        <translation>Game volume</translation>
    </message>
    <message>
        <source>Mit diesem Script kann man die Lautstärke während des Spiels herauf- und herabsetzen</source>
        <translation>With this script you turn the volume up and down during the game</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>lauter</source>
        <translation>louder</translation>
    </message>
    <message>
        <source>leiser</source>
        <translation>quieter</translation>
    </message>
    <message>
        <source>Dieses Script sollte an Stelle ihrer normalen Angriffs-Taste belegt werden, da es für die Dauer des Schießens die Lautstärke heruntersetzt.</source>
        <translation>Bind this script in place of your normal attack key: it turns the volume down while you shoot.</translation>
    </message>
    <message>
        <source>Angriffslautstärke herabsetzen</source>
        <translation>Quieter while shooting</translation>
    </message>
</context>
</TS>
