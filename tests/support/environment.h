#pragma once

#include <cstdlib>
#include <string>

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

// Sets an environment variable for as long as the object lives, then puts the old value back
// (an unset variable stays unset).
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value)
        : m_name(name) {
        const char* old = std::getenv(name);
        m_old = old == nullptr ? "" : old;
        setEnvironment(name, value.c_str());
    }
    ~ScopedEnvironment() { setEnvironment(m_name, m_old.c_str()); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::string m_old;
};

} // namespace velmorax::test
