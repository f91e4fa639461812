/*
 * Reads the entry of a terminal type into a TerminalDescription through the terminfo library's
 * current terminal. setupterm makes that terminal and del_curterm frees it, so every lookup has to
 * happen between the two. Strings are copied as they are read, since the library's pointers do not
 * outlive the entry.
 */
#include <unistd.h>

#include <string_view>
#include <utility>

#include "pc/terminal/terminal_terminfo.h"

// terminfo's header defines a macro for every capability name: it is kept to
// this file, and only the functions below are used.
#include <term.h>

namespace pc {
namespace {

// A capability string without its padding ($<5>), or empty.
std::string StringCapability(const char* name) {
  const char* value = tigetstr(name);
  // Null means that the entry lacks the string, -1 that the name is no string capability; both
  // become empty.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (std::string_view s = value; !s.empty();) {
    if (s.starts_with("$<")) {
      const auto end = s.find('>');
      // A $< with no closing > is copied as it stands.
      if (end != std::string_view::npos) {
        s.remove_prefix(end + 1);
        continue;
      }
    }
    out += s.front();
    s.remove_prefix(1);
  }
  return out;
}

// tigetflag answers -1 for a name that is no boolean capability, which must not count as set.
bool Flag(const char* name) { return tigetflag(name) > 0; }

constexpr std::pair<const char*, std::string TerminalDescription::*> kStrings[] = {
    {"cup", &TerminalDescription::cup},     {"hpa", &TerminalDescription::hpa},
    {"el", &TerminalDescription::el},       {"sgr0", &TerminalDescription::sgr0},
    {"smcup", &TerminalDescription::smcup}, {"rmcup", &TerminalDescription::rmcup},
    {"civis", &TerminalDescription::civis}, {"cnorm", &TerminalDescription::cnorm},
    {"clear", &TerminalDescription::clear}, {"bel", &TerminalDescription::bel},
    {"csr", &TerminalDescription::csr},     {"ind", &TerminalDescription::ind},
    {"ri", &TerminalDescription::ri},       {"indn", &TerminalDescription::indn},
    {"rin", &TerminalDescription::rin},     {"il", &TerminalDescription::il},
    {"dl", &TerminalDescription::dl},
};

}  // namespace

std::variant<TerminalDescription, std::string> LoadTerminfo(const std::string& term) {
  int status = 0;
  // Given a status pointer, setupterm returns an error instead of printing a message and exiting.
  if (setupterm(term.c_str(), STDOUT_FILENO, &status) != 0) {
    return status == -1 ? "no terminfo database to describe terminal type '" + term + "'"
                        : "unknown terminal type '" + term + "'";
  }
  TerminalDescription d;
  const int colours = tigetnum("colors");
  // A missing number comes back negative and becomes 0, which CapsOf turns into Mono.
  d.colours = colours > 0 ? colours : 0;
  d.bce = Flag("bce");
  d.autoMargins = Flag("am");
  d.lateWrap = Flag("xenl");
  for (const auto& [name, field] : kStrings) d.*field = StringCapability(name);
  del_curterm(cur_term);
  cur_term = nullptr;
  return d;
}

}  // namespace pc
