// The game WOOLBIX.
#include "frontend/GameProgram.h"

int main(int argc, char** argv) { return frontend::RunGame(argc, argv); }
