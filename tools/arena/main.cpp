/*
 * Runs the arena command with the standard kinds, leaving out the program's name.
 */
#include "arena/command_line.h"

int main(int argc, char** argv) {
    return arena::run_command({argv + 1, argv + argc}, arena::standard_seat_kinds());
}
