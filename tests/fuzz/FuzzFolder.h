// A game folder for the fuzz targets that read files by the names in their
// input: a scratch folder, the current directory from the first input on,
// that holds links to every file and folder of the built game's folder, so
// that names from the bundled content find what they name.
#pragma once

#include <filesystem>

namespace fuzz {

// Turns the relative paths among the fuzzer's arguments (its corpus folders
// and the prefix of what it finds) into absolute ones, so that they still
// name the same places once the current directory has moved. For
// LLVMFuzzerInitialize, which may change the arguments.
void MakeArgumentsAbsolute(int* argc, char*** argv);

// Made, filled and entered on the first call; the same folder afterwards.
const std::filesystem::path& EnterGameFolder();

}  // namespace fuzz
