/*
 * Produces the Qt text shown for findings, key meanings and key summaries, handing each German
 * message and its pieces to translatedCoreText.
 */
#include "config/key_map_text.h"

#include "ui/message_text.h"
#include "ui/qt_text.h"

namespace velmorax {

QString findingMessage(const Finding& finding) {
    return translatedCoreText(finding.message, {findingPiece(finding)});
}

QString meaningText(const KeyInfo& info) {
    // A meaning without pieces is shown as it stands.
    return info.meaningPieces.empty() ? toQString(info.meaning)
                                      : translatedCoreText(info.meaning, info.meaningPieces);
}

QString keySummaryText(const KeyInfo& info) {
    return translatedCoreText(keySummary(info), keySummaryPieces(info));
}

} // namespace velmorax
