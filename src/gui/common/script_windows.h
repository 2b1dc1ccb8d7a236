#pragma once

class QString;

namespace velmorax {

// The script windows another window may open for a key ("Script für diese Taste…").
enum class ScriptWindowKind { Chat, Radio, Buy, Movement, Other };

// A script window whose key box another window may fill. The key counts as captured, so that
// the script goes to the key the box shows.
class KeyedScriptWindow {
public:
    virtual void setKey(const QString& key) = 0;

protected:
    ~KeyedScriptWindow() = default;
};

} // namespace velmorax
