#pragma once

// How a preferences store file is opened, and how the opening went.

namespace Engine {

enum class PrefsAccess {
  Create,  // read and write, creating the file when it does not exist (the game)
  Edit,    // read and write an existing file only
  Read,    // read an existing file only; nothing on disk changes, not even the folder
};

enum class PrefsOpenStatus {
  Opened,
  Missing,      // there is no file (Edit and Read)
  Damaged,      // not a database, fails the integrity check, or not laid out as a store
  Newer,        // written by a newer version of the store's format; left untouched
  Unavailable,  // busy, unwritable or an I/O error: the file may be fine, so it is left alone
};

}  // namespace Engine
