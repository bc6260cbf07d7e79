/*
 * Hands the command line to `RunProgram` and returns its result.
 */
#include "app/Program.h"

int main(int argc, char** argv) {
    return app::RunProgram({argv, argv + argc});
}
