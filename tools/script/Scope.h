#pragma once

namespace script {

// Where a line is read: a scenario file takes the language; the prompt takes its own words too
// (quit, record), which mean nothing in a file.
enum class Scope { File, Prompt };

}  // namespace script
