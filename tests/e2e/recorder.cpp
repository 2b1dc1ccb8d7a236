// Stands in for a helper program: appends its name and arguments, one per line, to
// started.log in its working directory, so that a test can see it was started.
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    std::string name = argv[0];
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos) {
        name = name.substr(slash + 1);
    }
    std::ofstream log("started.log", std::ios::app);
    log << name;
    for (int i = 1; i < argc; ++i) {
        log << '\n' << argv[i];
    }
    log << "\n--\n";
    return log ? 0 : 1;
}
