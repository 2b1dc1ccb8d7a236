// Pins every message box text of the program to its exact German wording, title, buttons and
// icon. The other tests import the messages; this table is where a changed word shows up.
#include "core/editor/messages.h"
#include "core/gamedir/messages.h"
#include "core/gamefiles/messages.h"
#include "core/generators/messages.h"
#include "core/history/lost_binds.h"
#include "core/history/messages.h"
#include "core/keymap/messages.h"
#include "core/keys/messages.h"
#include "core/platform/messages.h"
#include "core/scripts/messages.h"
#include "core/startup/messages.h"

#include <gtest/gtest.h>

// Windows names the registry and a version even when it has none; elsewhere the path comes
// from Steam's libraries, which name no version.
#ifdef _WIN32
#define INSTALL_SOURCE "in der Registry"
// On Windows the empty-version title keeps its label and trailing space: installPathQuestion with
// version "" gives "Half-Life-Version: ", as the installPathQuestionWithoutVersion row expects.
// The same row therefore passes on both platforms with a different expected title.
#define NO_VERSION_TITLE "Half-Life-Version: "
#else
// Spliced into the search question by literal concatenation, so the expected text reads "…nicht in
// den Steam-Bibliotheken finden" here and "…nicht in der Registry finden" on Windows. Only this
// clause of the message differs between platforms.
#define INSTALL_SOURCE "in den Steam-Bibliotheken"
// Outside Windows an empty version replaces the whole title with this fixed text, rather than
// leaving a label followed by nothing.
#define NO_VERSION_TITLE "Half-Life gefunden"
#endif

namespace velmorax {
namespace {

// One pinned message: the value the program builds and the value spelled out by hand, compared
// with Message equality.
struct MessageRow {
    // Printed with a failing comparison, so the report names the row rather than only showing two
    // long texts.
    const char* name;
    // Taken from the program's constants or built by its message functions with sample arguments,
    // so parameter filling is checked as well as the fixed wording.
    Message actual;
    // Written as text, title, buttons and icon, plus a default button where one is set
    // (gameRunning uses DefaultButton::No). A built message that carries its template pieces still
    // equals such a written-out Message, as language_test checks.
    Message expected;
};

const MessageRow kRows[] = {
    {"setupNotice",
     messages::kSetupNotice,
     {"Führe Setup aus!", "Aktualisiere velmalias.cfg", Buttons::Ok, Icon::None}},
    {"quitQuestion",
     messages::kQuitQuestion,
     {"Wollen sie das Programm wirklich beenden?", "Achtung", Buttons::YesNo, Icon::Warning}},

    {"installPathQuestion",
     messages::installPathQuestion("C:\\HL\\cstrike\\", "1.1.2.1"),
     {"Ist der Counterstrike-Installationspfad richtig?\rC:\\HL\\cstrike\\\r",
      "Half-Life-Version: 1.1.2.1", Buttons::YesNo, Icon::Question}},
    {"installPathQuestionWithoutVersion",
     messages::installPathQuestion("C:\\HL\\cstrike\\", ""),
     {"Ist der Counterstrike-Installationspfad richtig?\rC:\\HL\\cstrike\\\r", NO_VERSION_TITLE,
      Buttons::YesNo, Icon::Question}},
    {"searchQuestion",
     messages::kSearchQuestion,
     {"Konnte das Installationsverzeichnis nicht " INSTALL_SOURCE " finden\r"
      "Wollen sie das Counterstrikeverzeichnis vom Computer suchen lassen?\r"
      "Das kann eventuel einige Minuten dauern! (Alle Festplatten würden durchsucht)\r"
      "Wenn sie auf [Nein] klicken, müssen sie das Verzeichnis selber raussuchen.",
      "Suche in Festplattenverzeichnissen?", Buttons::YesNo, Icon::Question}},
    {"notFound",
     messages::kNotFound,
     {"Das Programm konnte leider ihr Counterstrikeverzeichnis nicht finden!\r"
      "Bitte suchen sie es von Hand heraus",
      "Konnte Verzeichnis nicht finden...", Buttons::Ok, Icon::Warning}},
    {"noDirectory",
     messages::kNoDirectory,
     {"Sie müssen schon die Datei auswählen, sonst funktioniert das Programm nicht!", "Fehler",
      Buttons::Ok, Icon::Error}},
    {"pathNotStorable",
     messages::pathNotStorableMessage("/a\"b/cstrike/"),
     {"Der Pfad enthält ein Anführungszeichen (\") oder einen Zeilenumbruch und kann nicht "
      "gespeichert werden:\r/a\"b/cstrike/\rBitte wählen sie einen Ordner ohne diese Zeichen.",
      "Ungültiger Pfad", Buttons::Ok, Icon::Warning}},
    {"searchStarts",
     messages::kSearchStarts,
     {"Ich durchsuche jetzt ihre Laufwerke nach dem Cstrike-Verzeichnis!", "", Buttons::Ok,
      Icon::None}},

    {"unlistedCode",
     messages::unlistedCodeWarning(145),
     {"Tastencode 145 nicht bekannt", "Nicht bekannte Taste", Buttons::Ok, Icon::Warning}},
    {"bindOverwrite",
     messages::bindOverwriteQuestion("bind \"f\" \"+duck\""),
     {"Soll folgendes Bind überschrieben werden?: bind \"f\" \"+duck\"", "", Buttons::YesNo,
      Icon::None}},

    {"confirmGenerate",
     messages::kConfirmGenerate,
     {"Wollen sie wirklich das Skript generieren?", "Skript fertigstellen?", Buttons::YesNo,
      Icon::Question}},
    {"generationCancelled",
     messages::kGenerationCancelled,
     {"Generierung wurde abgebrochen!", "Abbruch", Buttons::Ok, Icon::Information}},
    {"keyMissing",
     messages::kKeyMissing,
     {"Sie müssen noch eine Taste belegen, mit der sie das Skript ausführen wollen",
      "Tastenbelegung fehlt", Buttons::Ok, Icon::Warning}},
    {"quoteRefused",
     messages::kQuoteRefused,
     {"Tasten und Namen dürfen keine Anführungszeichen (\") enthalten!", "Ungültige Eingabe",
      Buttons::Ok, Icon::Warning}},
    {"bothVolumeKeysMissing",
     messages::kBothVolumeKeysMissing,
     {"Sie müssen erst beide Tasten belegt haben!", "", Buttons::Ok, Icon::Warning}},
    {"attackKeyMissing",
     messages::kAttackKeyMissing,
     {"Sie müssen erst eine Taste belegt haben!", "", Buttons::Ok, Icon::Warning}},
    {"namesMissing",
     messages::kNamesMissing,
     {"Es sind noch nicht alle Namen eingetragen", "Unvollständig...", Buttons::Ok, Icon::Warning}},
    {"nameKeysMissing",
     messages::kNameKeysMissing,
     {"Es sind noch nicht alle Tasten belegt", "Tastenbelegung fehlerhaft...", Buttons::Ok,
      Icon::Warning}},
    {"keyTooLong",
     messages::kKeyTooLong,
     {"Tastennamen dürfen höchstens 32 Zeichen lang sein!", "Ungültige Eingabe", Buttons::Ok,
      Icon::Warning}},
    {"writeFailed",
     messages::writeFailedMessage("/spiel/cstrike/config.cfg"),
     {"Konnte Datei /spiel/cstrike/config.cfg nicht schreiben!",
      "Fehler beim Schreiben einer Datei", Buttons::Ok, Icon::Error}},
    {"fileTooLarge",
     messages::fileTooLargeMessage("/spiel/cstrike/config.cfg"),
     {"Konnte Datei /spiel/cstrike/config.cfg nicht schreiben: sie wäre zu groß, die Grenze für "
      "Dateigrößen ist erreicht!",
      "Fehler beim Schreiben einer Datei", Buttons::Ok, Icon::Error}},

    {"chatNameMissing",
     messages::kChatNameMissing,
     {"Sie müssen den Skript noch einen Namen geben!", "Name fehlt!", Buttons::Ok, Icon::Warning}},
    {"chatTextMissing",
     messages::kChatTextMissing,
     {"Sie müssen schon eine Nachricht eingeben, die sie den anderen Spielern mitteilen wollen",
      "Text fehlt!", Buttons::Ok, Icon::Warning}},
    {"radioNothingSelected",
     messages::kRadioNothingSelected,
     {"Sie haben noch gar keine Radiomessage ausgewählt", "Error", Buttons::Ok, Icon::Error}},
    {"buyNothingChosen",
     messages::kBuyNothingChosen,
     {"Sie müssen schon etwas auswählen, um etwas kaufen zu können!", "Keine Auswahl getroffen!",
      Buttons::Ok, Icon::Warning}},
    {"helperNotStarted",
     messages::helperNotStartedMessage("Kaufscript.sub"),
     {"Konnte Datei bin\\Kaufscript.sub nicht finden!", "Fehler beim ausführen einer Datei",
      Buttons::Ok, Icon::Error}},

    {"helperFailed",
     messages::helperFailedMessage("Chatscript.sub", "Chatscript.sub: Die Chatzeile ist leer."),
     {"Chatscript.sub: Die Chatzeile ist leer.", "Fehler beim ausführen einer Datei", Buttons::Ok,
      Icon::Error}},
    {"helperFailedWithoutALine",
     messages::helperFailedMessage("Setup.sub", ""),
     {"bin\\Setup.sub wurde mit einem Fehler beendet.", "Fehler beim ausführen einer Datei",
      Buttons::Ok, Icon::Error}},

    {"gameRunning",
     messages::kGameRunning,
     {"Counter-Strike läuft gerade. Das Spiel überschreibt die config.cfg beim Beenden, neue "
      "Einträge gingen dann verloren.\rBitte beenden Sie zuerst das Spiel.\r\rTrotzdem speichern?",
      "Spiel läuft", Buttons::YesNo, Icon::Warning, DefaultButton::No}},

    {"editorSaveQuestion",
     messages::kEditorSaveQuestion,
     {"Sind sie sich sicher, daß sie die angezeigte Konfigurationsdatei speichern wollen?",
      "Wirklich speichern?", Buttons::YesNo, Icon::Question}},
    {"editorNotSaved",
     messages::kEditorNotSaved,
     {"Konfigurationsdatei nicht gespeichert!", "Speicherabbruch", Buttons::Ok, Icon::Warning}},
    {"editorChangedQuestion",
     messages::kEditorChangedQuestion,
     {"Die Datei wurde seit dem Laden verändert (z. B. durch ein Script). Trotzdem speichern "
      "und diese Änderungen überschreiben?",
      "Datei geändert", Buttons::YesNo, Icon::Warning}},
    {"editorSaveFailed",
     messages::kEditorSaveFailed,
     {"Konfigurationsdatei konnte nicht gespeichert werden!", "Fehler beim Speichern", Buttons::Ok,
      Icon::Error}},
    {"removeBind",
     messages::removeBindQuestion("f"),
     {"Die Belegung der Taste „f“ aus config.cfg entfernen?", "Bind entfernen", Buttons::YesNo,
      Icon::Question}},
    {"removeBindLaterFile",
     messages::removeBindQuestion("f", "autoexec.cfg", 3),
     {"Die Taste „f“ wird auch in autoexec.cfg belegt (Zeile 3), und diese Belegung gilt "
      "weiter.\rTrotzdem die Zeilen aus config.cfg entfernen?",
      "Bind entfernen", Buttons::YesNo, Icon::Question}},
    {"noBindToRemove",
     messages::noBindToRemove("MOUSE1"),
     {"In config.cfg steht keine Belegung der Taste „MOUSE1“.", "Bind entfernen", Buttons::Ok,
      Icon::Information}},
    {"editorLineTooLong",
     messages::editorLineTooLong(7),
     {"Zeile 7 ist länger als 1023 Zeichen. Das Spiel würde den Rest der Zeile abschneiden.\r"
      "Bitte kürzen Sie die Zeile. Die Datei wurde nicht gespeichert.",
      "Zeile zu lang", Buttons::Ok, Icon::Warning}},

    {"lostBindsQuestion",
     history::lostBindsQuestion({{"f", "ducking"}, {"KP_ENTER", "+duckjump"}}),
     {"Diese von Velmorax geschriebenen Binds fehlen in der config.cfg (vermutlich hat das Spiel "
      "die Datei beim Beenden überschrieben):\rf → ducking\rKP_ENTER → +duckjump\r"
      "Wieder eintragen?",
      "Binds verloren", Buttons::YesNo, Icon::Question}},
    {"snapshotFailed",
     messages::snapshotFailedMessage("/spiel/cstrike/config.cfg"),
     {"Konnte keine Sicherung von /spiel/cstrike/config.cfg im Ordner velmorax-backup anlegen. "
      "Die Datei wurde nicht verändert.",
      "Fehler beim Schreiben einer Datei", Buttons::Ok, Icon::Error}},
    {"snapshotDiskFull",
     messages::snapshotFailedMessage("/spiel/cstrike/config.cfg", true),
     {"Konnte keine Sicherung von /spiel/cstrike/config.cfg anlegen: Der Datenträger ist voll. "
      "Die Datei wurde nicht verändert.",
      "Fehler beim Schreiben einer Datei", Buttons::Ok, Icon::Error}},
    {"historyOutside",
     messages::historyOutsideMessage("/spiel/cstrike/", "/home/p/.local/share/velmorax/backup-1"),
     {"Im Spielordner /spiel/cstrike/ kann kein Ordner velmorax-backup angelegt werden. Den "
      "Verlauf mit den Sicherungen für „Rückgängig“ führt Velmorax deshalb im Ordner "
      "/home/p/.local/share/velmorax/backup-1.",
      "Verlauf", Buttons::Ok, Icon::Information}},
    {"snapshotMissing",
     messages::snapshotMissingMessage("config.cfg"),
     {"Die Sicherung von config.cfg fehlt im Ordner velmorax-backup. Es wurde nichts verändert.",
      "Rückgängig machen", Buttons::Ok, Icon::Error}},
    {"unrestorable",
     messages::unrestorableMessage("config.cfg"),
     {"Der alte Stand von config.cfg lässt sich nicht wiederherstellen: die Datei wurde seitdem "
      "außerhalb von Velmorax geändert. Es wurde nichts verändert.",
      "Rückgängig machen", Buttons::Ok, Icon::Error}},
    {"journalFailed",
     messages::journalFailedMessage(),
     {"Die Änderung wurde gespeichert, konnte aber nicht in den Verlauf eingetragen werden "
      "(velmorax-backup).",
      "Verlauf", Buttons::Ok, Icon::Warning}},
    {"undoFailed",
     messages::kUndoFailed,
     {"Der alte Stand konnte nicht wiederhergestellt werden.", "Rückgängig machen", Buttons::Ok,
      Icon::Error}},
};

// Each row is checked separately, so one changed text reports its name and the loop goes on to
// show any other mismatches in the same run.
TEST(Messages, everyTextIsExactlyAsThePlayerReadsIt) {
    for (const MessageRow& row : kRows) {
        EXPECT_EQ(row.actual, row.expected) << row.name;
    }
}

} // namespace
} // namespace velmorax
