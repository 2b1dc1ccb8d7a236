/*
 * Runs setupProgram as Setup.sub, the name that prefixes its error lines.
 */
#include "helper_programs.h"

int main(int argc, char** argv) {
    return velmorax::helpers::helperMain("Setup.sub", velmorax::helpers::setupProgram, argc, argv);
}
