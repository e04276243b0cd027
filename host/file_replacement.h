// Gives a finished file its final name in one step, replacing a regular
// file of that name, without the cost a plain rename over an existing file
// has on ext4: there a rename that replaces a file starts writing the new
// file's delayed data back before it returns (its guard for programs that
// replace files without syncing), 13 ms for each 11.5 MB band file. The two
// files are swapped instead (renameat2 with RENAME_EXCHANGE, atomic like the
// rename) and the displaced one is left under the finished file's old name
// for the caller to remove, which can run beside other work.
#pragma once

#include <string>

namespace trivo {

// Moves the file at `from` to `to`. When `to` held a file that was swapped
// out, *displaced is `from` (now holding the old file); else empty. False
// with the system's reason in *error (nothing moved).
bool MoveIntoPlace(const std::string& from, const std::string& to, std::string* displaced,
                   std::string* error);

}  // namespace trivo
