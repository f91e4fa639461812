/*
 * Turns one command tree into three shell scripts, built up as text. The bash script is a single
 * function over lookup tables, the zsh one a function for each command that calls the next one
 * down, and the fish one a list of rules, each guarded by a test of the current command. All three
 * must work out at completion time which command the typed words name, and they do so with keys
 * made here from the same paths. What is offered for a value follows from OptionPage::Kind().
 */
#include "cli_pages/completions.h"

#include <algorithm>
#include <vector>

namespace cli_pages {
namespace {

// A word for the shell in single quotes ('it'\''s').
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The bash script searches such a list for a word with a space on either side, and compgen splits
// it at spaces, so a word must not hold a space itself.
std::string SpaceSeparated(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::vector<std::string> OptionNames(const CommandPage& command) {
  std::vector<std::string> names;
  for (const OptionPage* option : command.AllOptions()) {
    names.insert(names.end(), option->names.begin(), option->names.end());
  }
  return names;
}

bool TakesFiles(const CommandPage& command) {
  // The test for empty is needed because all_of is true of no positionals at all. One positional
  // of another kind turns file completion off for the whole command.
  return !command.positionals.empty() &&
         std::all_of(
             command.positionals.begin(), command.positionals.end(),
             [](const OptionPage& positional) { return positional.Kind() == ValueKind::File; });
}

bool EndsTheRun(const OptionPage& option) {
  return option.Name() == "--help" || option.Name() == "--version";
}

// The program's name and the command's words, "quidqt-cli calc payment".
std::string CommandLine(std::string_view program, const CommandPage& command) {
  // The space is left out for the program itself, so its key is "quidqt-cli" with nothing after
  // it. The bash script starts from that key and adds " calc", " payment", which must give the
  // same keys.
  return std::string(program) + (command.path.empty() ? "" : " ") + command.Words();
}

// ---------------------------------------------------------------------------
// bash

// One entry of a bash associative array, ['key']='value'.
std::string BashEntry(std::string_view key, std::string_view value) {
  return "        [" + Quoted(key) + "]=" + Quoted(value) + "\n";
}

}  // namespace

// The tree goes into tables (a command's subcommands, its options, those that
// take a value, their choices, the ones whose value is a file, how many files
// it takes) that one function reads.
std::string BashCompletion(const CommandPage& program) {
  // Dashes become underscores: "quidqt-cli" gives the function _quidqt_cli.
  std::string function = "_" + program.name;
  std::replace(function.begin(), function.end(), '-', '_');
  const std::vector<const CommandPage*> every = EveryCommand(program);
  std::string commands;
  std::string options;
  std::string valued;
  std::string choices;
  std::string fileValues;
  std::string files;
  for (const CommandPage* command : every) {
    // A command's key in the script's tables.
    const std::string key = CommandLine(program.name, *command);
    // A command without subcommands gets no entry, and the script takes the missing entry to mean
    // that files or options come next.
    if (!command->subcommands.empty()) {
      commands += BashEntry(key, SpaceSeparated(command->SubcommandNames()));
    }
    options += BashEntry(key, SpaceSeparated(OptionNames(*command)));
    std::vector<std::string> takesValue;
    for (const OptionPage* option : command->AllOptions()) {
      // A flag has no value to complete or to skip. A Typed option goes into the valued table but
      // into neither of the others, so the script knows its next word is a value and offers
      // nothing for it.
      if (option->Kind() == ValueKind::None) continue;
      takesValue.insert(takesValue.end(), option->names.begin(), option->names.end());
      for (const std::string& name : option->names) {
        if (option->Kind() == ValueKind::Choice) {
          // The key is the command's key and one name, as the script looks up "$command $prev";
          // each name has its own entry, since either the short or the long one may have been
          // typed.
          choices += BashEntry(key + " " + name, SpaceSeparated(option->Choices()));
        } else if (option->Kind() == ValueKind::File) {
          fileValues += BashEntry(key + " " + name, "1");
        }
      }
    }
    if (!takesValue.empty()) valued += BashEntry(key, SpaceSeparated(takesValue));
    if (TakesFiles(*command)) {
      files += BashEntry(key, std::to_string(command->positionals.size()));
    }
  }
  std::string text = "# bash completion for " + program.name +
                     ", written from its command tree by quidqt-cli-pages.\n";
  text += function + "() {\n";
  text += "    local -A commands=(\n" + commands + "    )\n";
  text += "    local -A options=(\n" + options + "    )\n";
  text += "    local -A valued=(\n" + valued + "    )\n";
  text += "    local -A choices=(\n" + choices + "    )\n";
  text += "    local -A file_values=(\n" + fileValues + "    )\n";
  text += "    local -A files=(\n" + files + "    )\n";
  text += "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n";
  text += "    local command=" + Quoted(program.name) + " word i given=0\n";
  // The loop stops before the word at the cursor. For "quidqt-cli calc payment" and a new word,
  // COMP_CWORD is 3: "calc" and then "payment" lengthen the key, and the rest is looked up under
  // "quidqt-cli calc payment". A subcommand sets given back to 0, and an option's value is stepped
  // over so that it isn't counted as a file. Past the loop a pending value is answered first, then
  // a dash, subcommands, files still to be given, and last the options.
  text += R"(    # The command named before the cursor, and how many of its arguments are given.
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ " ${commands[$command]} " == *" $word "* ]]; then
            command+=" $word"
            given=0
        elif [[ " ${valued[$command]} " == *" $word "* ]]; then
            ((i++))
        elif [[ $word != -* ]]; then
            ((given++))
        fi
    done
    # The value of the option before the cursor.
    if [[ " ${valued[$command]} " == *" $prev "* ]]; then
        if [[ -n ${choices[$command $prev]} ]]; then
            COMPREPLY=($(compgen -W "${choices[$command $prev]}" -- "$cur"))
        elif [[ -n ${file_values[$command $prev]} ]]; then
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
        else
            COMPREPLY=()
        fi
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "${options[$command]}" -- "$cur"))
    elif [[ -n ${commands[$command]} ]]; then
        COMPREPLY=($(compgen -W "${commands[$command]}" -- "$cur"))
    elif ((given < ${files[$command]:-0})); then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
    else
        COMPREPLY=($(compgen -W "${options[$command]}" -- "$cur"))
    fi
}
)";
  text += "complete -F " + function + " " + program.name + "\n";
  return text;
}

namespace {

// ---------------------------------------------------------------------------
// zsh

std::string ZshFunction(const CommandPage& command, std::string_view program) {
  std::string name = "_" + std::string(program);
  // Two underscores part the words, so that a dash within a word, which becomes one underscore,
  // reads differently: _quidqt_cli__calc__payment.
  for (const std::string& word : command.path) name += "__" + word;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// A description in an _arguments form's brackets.
std::string ZshBracketed(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // An unescaped closing bracket would end the description early.
    if (c == '[' || c == ']' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return "[" + escaped + "]";
}

// A message or a name in an _arguments form's colon-separated fields.
std::string ZshField(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // A bare colon would start the next field, so "a:b" is written "a\:b".
    if (c == ':' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::string ZshAction(const OptionPage& option) {
  switch (option.Kind()) {
    case ValueKind::File:
      return "_files";
    case ValueKind::Choice:
      return "(" + SpaceSeparated(option.Choices()) + ")";
    case ValueKind::Typed:
    case ValueKind::None:
      break;
  }
  // A single space is the action that makes _arguments show the value's message without offering
  // matches.
  return " ";
}

// One option's _arguments form: the options it excludes, its names, its description
// and its value's message and action.
std::string ZshOptionForm(const OptionPage& option) {
  std::string excluded;
  if (EndsTheRun(option)) {
    // The dash rules out the other options and the star the rest arguments, as nothing more is of
    // use once help or the version is asked for.
    excluded = "- *";
  } else if (!option.excludes.empty()) {
    // The option's own names are in the list too, so that after "-h" its other name isn't offered.
    // An option with one name and no exclusions needs no list: _arguments offers it once by
    // default.
    excluded = SpaceSeparated(option.names) + " " + SpaceSeparated(option.excludes);
  } else if (option.names.size() > 1) {
    excluded = SpaceSeparated(option.names);
  }
  std::string rest = ZshBracketed(option.description);
  if (option.Kind() != ValueKind::None) {
    // The equals sign lets the value follow either in the same word after "=" or as the next word.
    rest = "=" + rest + ":" + ZshField(option.value) + ":" + ZshAction(option);
  }
  const std::string before = excluded.empty() ? "" : "(" + excluded + ")";
  if (option.names.size() == 1) return Quoted(before + option.names.front() + rest);
  std::string names;
  for (const std::string& name : option.names) names += (names.empty() ? "" : ",") + name;
  // The braces stay outside the quotes for zsh to expand: '(-a --all)'{-a,--all}'[Text]' becomes
  // two forms, one for each name, with the same exclusions and description.
  return (before.empty() ? "" : Quoted(before)) + "{" + names + "}" + Quoted(rest);
}

void AddZshFunction(std::string& text, const CommandPage& command, std::string_view program) {
  for (const CommandPage& sub : command.subcommands) AddZshFunction(text, sub, program);
  text += ZshFunction(command, program) + "() {\n";
  std::vector<std::string> forms;
  for (const OptionPage* option : command.AllOptions()) forms.push_back(ZshOptionForm(*option));
  // A command without subcommands completes its options and its numbered positionals, counted from
  // 1, and is done. With -s single-letter options can be joined, and with -S none are taken after
  // "--".
  if (command.subcommands.empty()) {
    int position = 1;
    for (const OptionPage& positional : command.positionals) {
      forms.push_back(Quoted(std::to_string(position++) + ":" + ZshField(positional.description) +
                             ":" + ZshAction(positional)));
    }
    text += "    _arguments -s -S";
    for (const std::string& form : forms) text += " \\\n        " + form;
    text += "\n}\n\n";
    return;
  }
  // With -C, _arguments may change curcontext for the states below, hence the local copy. ret
  // starts at 1 and becomes 0 as soon as one of the steps adds matches.
  text += "    local curcontext=$curcontext state line ret=1\n";
  text += "    _arguments -C";
  for (const std::string& form : forms) text += " \\\n        " + form;
  // The first argument is the subcommand's name. The two colons of '*::' narrow the words to the
  // rest of the line, so that the subcommand's function can read them by itself.
  text += " \\\n        '1:command:->command' \\\n        '*::argument:->argument' && ret=0\n";
  text += "    case $state in\n";
  text += "    command)\n";
  text += "        local -a commands=(\n";
  for (const CommandPage& sub : command.subcommands) {
    // _describe splits at the first unescaped colon, so the name is escaped and the description is
    // not.
    text += "            " + Quoted(ZshField(sub.name) + ":" + sub.description) + "\n";
  }
  text += "        )\n";
  text += "        _describe -t commands " + Quoted(CommandLine(program, command) + " command") +
          " commands && ret=0 ;;\n";
  text += "    argument)\n";
  text += "        case $line[1] in\n";
  for (const CommandPage& sub : command.subcommands) {
    text += "        " + Quoted(sub.name) + ") " + ZshFunction(sub, program) + " && ret=0 ;;\n";
  }
  text += "        esac ;;\n";
  text += "    esac\n";
  text += "    return ret\n";
  text += "}\n\n";
}

// ---------------------------------------------------------------------------
// fish

// A word in fish's single quotes.
std::string FishQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

}  // namespace

// The #compdef tag has to be the first line for zsh's completion system to find it. The file is
// autoloaded, so its body runs at the first completion: it defines the functions, and the last
// line then calls the program's own with the arguments received.
std::string ZshCompletion(const CommandPage& program) {
  std::string text = "#compdef " + program.name + "\n";
  text += "# zsh completion for " + program.name +
          ", written from its command tree by quidqt-cli-pages.\n\n";
  AddZshFunction(text, program, program.name);
  text += ZshFunction(program, program.name) + " \"$@\"\n";
  return text;
}

std::string FishCompletion(const CommandPage& program) {
  std::string function = "__" + program.name;
  std::replace(function.begin(), function.end(), '-', '_');
  const std::vector<const CommandPage*> every = EveryCommand(program);
  std::string text = "# fish completion for " + program.name +
                     ", written from its command tree by quidqt-cli-pages.\n\n";
  text += "# The command named before the cursor: \"calc payment\".\n";
  text += "function " + function + "_command\n";
  text += "    set -l command ''\n";
  text += "    set -l skip 0\n";
  // These are the words before the cursor without the program's name. Each is matched together
  // with the command so far: "/calc" sets the command to "calc", then "calc/payment" sets it to
  // "calc payment". A word that matches no case leaves the command as it is.
  text += "    for word in (commandline -opc)[2..-1]\n";
  text += "        if test $skip = 1\n";
  text += "            set skip 0\n";
  text += "            continue\n";
  text += "        end\n";
  text += "        switch \"$command/$word\"\n";
  for (const CommandPage* command : every) {
    for (const CommandPage& sub : command->subcommands) {
      text += "            case " + FishQuoted(command->Words() + "/" + sub.name) + "\n";
      text += "                set command " + FishQuoted(sub.Words()) + "\n";
    }
  }
  std::string valued;
  for (const CommandPage* command : every) {
    for (const OptionPage* option : command->AllOptions()) {
      if (option->Kind() == ValueKind::None) continue;
      for (const std::string& name : option->names) {
        // These names make the loop pass over the next word, so a value that happens to be spelt
        // like a subcommand doesn't change the command.
        valued += " " + FishQuoted(command->Words() + "/" + name);
      }
    }
  }
  if (!valued.empty()) text += "            case" + valued + "\n                set skip 1\n";
  text += "        end\n";
  text += "    end\n";
  text += "    echo $command\n";
  text += "end\n\n";
  text += "function " + function + "_at\n";
  text += "    set -l command (" + function + "_command)\n";
  text += "    test \"$command\" = \"$argv[1]\"\n";
  text += "end\n\n";
  const std::string complete = "complete -c " + program.name;
  // Files are turned off for the whole program here; the rules below turn them on again with -F
  // where one is taken.
  text += complete + " -f\n";
  for (const CommandPage* command : every) {
    // The inner double quotes keep "calc payment" a single argument of the test, and for the
    // program they pass an empty one, which matches the empty command.
    const std::string at = " -n " + FishQuoted(function + "_at \"" + command->Words() + "\"");
    for (const CommandPage& sub : command->subcommands) {
      text += complete + at + " -a " + FishQuoted(sub.name) + " -d " + FishQuoted(sub.description) +
              "\n";
    }
    for (const OptionPage* option : command->AllOptions()) {
      text += complete + at;
      for (const std::string& name : option->names) {
        text += name.starts_with("--") ? " -l " + name.substr(2) : " -s " + name.substr(1);
      }
      // -r asks for a value and -F allows files for it; -x asks for a value and allows no files.
      switch (option->Kind()) {
        case ValueKind::File:
          text += " -r -F";
          break;
        case ValueKind::Choice:
          text += " -x -a " + FishQuoted(SpaceSeparated(option->Choices()));
          break;
        case ValueKind::Typed:
          text += " -x";
          break;
        case ValueKind::None:
          break;
      }
      text += " -d " + FishQuoted(option->description) + "\n";
    }
    if (TakesFiles(*command)) text += complete + at + " -F\n";
  }
  return text;
}

}  // namespace cli_pages
