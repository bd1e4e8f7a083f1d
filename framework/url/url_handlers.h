#pragma once

// The suite's registry of URL handlers, below SOFTWARE\<company>\<product>\CurrentVersion in
// HKEY_LOCAL_MACHINE: every program writes its commands there at each start (CUrlPatternTable::
// Register), and any program asks which commands accept a word and starts the chosen one.

#include <string>
#include <string_view>
#include <vector>

namespace zl::fw {

// Fills `entries` with the program entry ("ClsID") and `captions` with the "Command" of every
// registered command one of whose filters accepts the whole word (up to its first CR), in
// decreasing priority number, so that the best match comes last. True when that last entry is
// the single best match. Nothing in the registry is created or changed.
bool FindUrlHandlers(std::string_view word, std::vector<std::string>* entries,
                     std::vector<std::string>* captions);

// Starts the program an entry names with the word (up to its first CR) as its one argument: an
// entry in braces is a class id whose registered server (LocalServer32 of the class in
// HKEY_CLASSES_ROOT) is the program, any other entry is the program's path. A word that begins with
// "-" would be read as an option and is refused.
bool LaunchUrlHandler(std::string_view entry, std::string_view word);

// Removes a program's registration: its scheme keys (<typeId> followed by a command number, with
// its class id), the URL types that name the class id, and the class id's entry. Schemes of
// other programs are left alone, also when their names start with the same letters.
void UnregisterUrlHandlers(std::string_view typeId, std::string_view classId);

}  // namespace zl::fw
