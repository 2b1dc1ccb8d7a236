/*
 * Runs buyProgram through helperMain, handing it the name "Kaufscript.sub" and the command line.
 */
#include "helper_programs.h"

int main(int argc, char** argv) {
    return velmorax::helpers::helperMain("Kaufscript.sub", velmorax::helpers::buyProgram, argc,
                                         argv);
}
