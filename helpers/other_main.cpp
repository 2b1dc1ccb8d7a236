/*
 * Runs otherProgram as Anderescript.sub, the name that prefixes its error lines.
 */
#include "helper_programs.h"

int main(int argc, char** argv) {
    return velmorax::helpers::helperMain("Anderescript.sub", velmorax::helpers::otherProgram, argc,
                                         argv);
}
