#pragma once

// "featherstorm save ...": lets a player back up, inspect and repair a save file.
//   save dump FILE [--scramble N]            the list's numbers, then each key and value
//   save set FILE KEY VALUE [--scramble N]   sets one value and writes the file atomically
// argv[0] is the program and argv[1] is "save". Returns the exit code.
int runSaveCommand(int argc, char** argv);
