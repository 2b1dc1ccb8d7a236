/*
 * Runs chatProgram through helperMain, handing it the name "Chatscript.sub" and the command line.
 */
#include "helper_programs.h"

int main(int argc, char** argv) {
    return velmorax::helpers::helperMain("Chatscript.sub", velmorax::helpers::chatProgram, argc,
                                         argv);
}
