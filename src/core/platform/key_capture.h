#pragma once

#include <string>

namespace velmorax {

// Asks the player for a key until one is accepted, and returns its name (never "nichts").
// Also leaves the name in the run's CapturedKey.
class KeyCapture {
public:
    virtual ~KeyCapture() = default;
    virtual std::string captureKey() = 0;
};

} // namespace velmorax
