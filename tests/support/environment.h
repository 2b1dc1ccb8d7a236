#pragma once

#include <cstdlib>

namespace velmorax::test {

// Sets an environment variable of the test process; an empty value removes it.
inline void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    if (*value == '\0') {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
#endif
}

} // namespace velmorax::test
