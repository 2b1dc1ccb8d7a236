/*
 * Translates the key map's German core texts by passing each text with its pieces to
 * translatedCoreText. A meaning without pieces is shown as it is.
 */
#include "gui/keymap/key_map_text.h"

#include "gui/common/message_text.h"
#include "gui/common/qt_text.h"

namespace velmorax {

QString findingMessage(const Finding& finding) {
    return translatedCoreText(finding.message, {findingPiece(finding)});
}

QString meaningText(const KeyInfo& info) {
    return info.meaningPieces.empty() ? toQString(info.meaning)
                                      : translatedCoreText(info.meaning, info.meaningPieces);
}

QString keySummaryText(const KeyInfo& info) {
    return translatedCoreText(keySummary(info), keySummaryPieces(info));
}

} // namespace velmorax
