/*
 * Builds what the key map shows about one key from the config model, and its hover text. keyInfo
 * by name finds the effective bind and classifies it through describeBind; keyInfo by cap handles
 * keys the game cannot bind and keys with two names. withAliasChain adds the alias lines
 * separately, keySummaryPieces formats everything as translatable pieces, and capOfKey maps a game
 * key name back to its cap in the picture.
 */
#include "core/keymap/key_map.h"

#include "core/keymap/bind_meaning.h"
#include "core/keys/game_key_names.h"

namespace velmorax {

KeyInfo keyInfo(const ConfigModel& model, std::string_view gameName) {
    KeyInfo info;
    info.key = gameKey(gameName);
    // Findings are gathered before the bind check, so a free key still shows them.
    info.findings = model.findingsOf(info.key);
    info.bind = model.bind(info.key);
    if (info.bind == nullptr) {
        info.status = KeyStatus::Free;
        return info;
    }
    const BindMeaning meaning = describeBind(info.bind->command, model);
    info.status = meaning.byVelmorax ? KeyStatus::Velmorax : KeyStatus::Other;
    info.meaning = meaning.text;
    info.meaningPieces = meaning.pieces;
    return info;
}

KeyInfo keyInfo(const ConfigModel& model, const KeyCap& cap) {
    // A cap without a game name is one the game cannot bind; its key stays empty and it has no
    // bind.
    if (cap.gameName.empty()) {
        KeyInfo info;
        info.status = KeyStatus::Unbindable;
        return info;
    }
    KeyInfo info = keyInfo(model, cap.gameName);
    if (!cap.otherName.empty()) {
        KeyInfo other = keyInfo(model, cap.otherName);
        // The second name wins when only it is bound or its bind has a higher place order; on
        // equal order the first name is kept.
        if (other.bind != nullptr &&
            (info.bind == nullptr || other.bind->place.order > info.bind->place.order)) {
            return other;
        }
    }
    return info;
}

KeyInfo withAliasChain(KeyInfo info, const ConfigModel& model) {
    if (info.bind != nullptr) {
        info.aliasChain = aliasChain(info.bind->command, model);
    }
    return info;
}

std::vector<TextPiece> keySummaryPieces(const KeyInfo& info) {
    if (info.status == KeyStatus::Unbindable) {
        return {{VELMORAX_TR_NOOP("Message", "Diese Taste kann das Spiel nicht belegen.")}};
    }
    // Line breaks go in as a filled part, so no translated template carries them.
    const TextPiece lineEnd{"%1", {"\n"}};
    std::vector<TextPiece> pieces{{VELMORAX_TR_NOOP("Message", "Taste: %1"), {info.key}}, lineEnd};
    if (info.bind == nullptr) {
        pieces.push_back({VELMORAX_TR_NOOP("Message", "frei")});
    } else {
        pieces.push_back({VELMORAX_TR_NOOP("Message", "Belegung: %1"), {info.bind->command}});
        pieces.push_back(lineEnd);
        // The meaning line appears only when describeBind recognized the command, that is, its
        // text differs from the command.
        if (info.meaning != info.bind->command) {
            pieces.push_back({VELMORAX_TR_NOOP("Message", "Bedeutung: ")});
            // Without pieces the meaning is shown as written, through a bare "%1".
            if (info.meaningPieces.empty()) {
                pieces.push_back({"%1", {info.meaning}});
            } else {
                pieces.insert(pieces.end(), info.meaningPieces.begin(), info.meaningPieces.end());
            }
            pieces.push_back(lineEnd);
        }
        pieces.push_back({VELMORAX_TR_NOOP("Message", "Datei: %1"), {info.bind->place.text()}});
    }
    for (const Finding* finding : info.findings) {
        // Each finding starts a new line after the file line, led by its own place.
        pieces.push_back({"%1", {"\n" + finding->place.text() + ": "}});
        pieces.push_back(findingPiece(*finding));
    }
    return pieces;
}

std::string keySummary(const KeyInfo& info) {
    return filledText(keySummaryPieces(info));
}

std::vector<std::string> overriddenLines(const KeyInfo& info) {
    std::vector<std::string> lines;
    if (info.bind != nullptr) {
        for (const BindRecord& earlier : info.bind->overridden) {
            lines.push_back(earlier.place.text() + "  " + earlier.command);
        }
    }
    return lines;
}

const KeyCap* capOfKey(std::string_view gameName) {
    const std::string key = gameKey(gameName);
    // Keyboard caps are searched before mouse caps, and the first cap whose either name matches is
    // returned.
    for (const auto caps : {keyboardCaps(), mouseCaps()}) {
        for (const KeyCap& cap : caps) {
            if (!cap.gameName.empty() &&
                (gameKey(cap.gameName) == key ||
                 (!cap.otherName.empty() && gameKey(cap.otherName) == key))) {
                return &cap;
            }
        }
    }
    return nullptr;
}

} // namespace velmorax
