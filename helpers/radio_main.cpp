/*
 * Runs radioProgram as Radioscript.sub, the name that prefixes its error lines.
 */
#include "helper_programs.h"

int main(int argc, char** argv) {
    return velmorax::helpers::helperMain("Radioscript.sub", velmorax::helpers::radioProgram, argc,
                                         argv);
}
