// The floor of a process start: an empty main linked with the C++ runtime and SQLite,
// which the game's every command needs. It touches SQLite so that the link keeps it.

#include <sqlite3.h>

#include <iostream>

int main() {
  std::ios_base::sync_with_stdio(true);
  return sqlite3_libversion_number() > 0 ? 0 : 1;
}
