#pragma once

// Standard input, output and error as the process found them may be closed
// (`kivo-game >&- 2>&-`). The next file opened would then take descriptor 1 or 2, and
// every log line would land in it: in the lock file, in the store. Called first in
// main, before anything is opened, this gives each closed one /dev/null instead.
//
//   int main(int argc, char** argv) {
//     App::Cli::KeepStandardDescriptorsOpen();
//     ...

namespace App::Cli {

// False when a closed descriptor could not be given /dev/null.
bool KeepStandardDescriptorsOpen();

}  // namespace App::Cli
