#pragma once
#include <string>
#include <string_view>

#include "pc/machine/dos_api.h"

namespace pc {

class Pc;

namespace dos_error {
inline constexpr int kInvalidEnvironment = 10;
inline constexpr int kInvalidFormat = 11;
}  // namespace dos_error

// The DOS code of a failed program start.
int ExecErrorFromErrno(int err);

// What a child program shares of its parent's screen.
enum class ChildScreen {
  Shared,  // the video block and the terminal's picture: it pops up over ours
  Own,     // neither: it has the terminal, and so has whatever it starts in turn
};

// The host file a program name leads to. A DOS name ("TALLYPAD.EXE",
// "C:\BIN\SH") follows the path rules: a bare name is looked for in the
// current directory only, never along PATH; names are found without regard to
// case and with or without their .EXE. A name that starts with "/" is a host
// path already (COMSPEC and SHELL hold those).
Dos::HostPath FindProgram(const Dos& dos, std::string_view program);

// The host file Exec starts: FindProgram's, except that a bare name (no drive,
// no directory) that the current directory lacks is looked for in the
// system's own program directories too (ProgramSearchDirs), the first that
// holds it. Not found anywhere, the current directory's answer.
Dos::HostPath FindProgramToRun(const Dos& dos, std::string_view program);

// DOS program execution: starts the program FindProgramToRun finds directly
// (no shell between) with an empty command line and the default actions of
// the signals the parent handles or ignores for itself, and waits for it to
// end, the terminal handed to it and taken back; the host knows the child for
// as long as it runs (Host::SetChild). A child that stops is continued, so
// that the wait always ends; stopped at a request to stop, the program stops
// with it first (Host::StopWithChild). Answers 0 when it ran (its own exit
// code is not looked at), else the DOS error code of why it could not start.
[[nodiscard]] int Exec(Pc& pc, std::string_view program, ChildScreen screen);

// Where the command processor's name came from.
enum class ComSpecSource { ComSpec, Shell, Default };

struct ComSpecProgram {
  std::string program;
  ComSpecSource source;
};

// The command processor DOS programs know as COMSPEC: the environment's
// COMSPEC, else SHELL, else /bin/sh.
ComSpecProgram ComSpec(const Dos& dos);

// Makes a process group the foreground group of the terminal on standard
// input, from whichever group asks: SIGTTOU, which a request from outside the
// foreground group raises, is ignored meanwhile.
void SetForegroundGroup(int group);

}  // namespace pc
