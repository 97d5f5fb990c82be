// The bash completion script, from the window's and make's option tables and the operations.
#include "app/cli/completion.h"

#include "app/cli/make_command.h"
#include "app/cli/operation.h"
#include "app/cli/window_options.h"

namespace nerav::cli {
namespace {

// This accepts any range of string-like words and joins them with single spaces, with no leading
// space.
std::string Join(const auto& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + std::string(word);
  return text;
}

// A bash function completing one command's options: the values of the option just typed (also
// within one word, "--opt=VALUE", when '=' does not split words), else option names after '-',
// else file names.
std::string OptionFunction(std::string_view function, const OptionTable& table,
                           std::string_view extraOptions) {
  // The extra options come first, then every row's name. This list is what a word starting with
  // '-' completes against.
  std::string names(extraOptions);
  std::string cases;
  for (const OptionRow& row : table) {
    names += " " + std::string(row.name);
    // A row without a value name takes no value, so it gets no case of its own.
    if (row.valueName.empty()) continue;
    cases += "    " + std::string(row.name) + ") ";
    if (!row.words.empty()) {
      // The "$prefix" keeps "--opt=" on each reply, so completing inside one word "--opt=VAL"
      // replaces the whole word.
      cases += "COMPREPLY=($(compgen -P \"$prefix\" -W \"" + Join(row.words) + "\" -- \"$cur\"))";
    } else if (row.valueName == "DIR") {
      cases += "COMPREPLY=($(compgen -P \"$prefix\" -d -- \"$cur\"))";
    } else {
      // An empty reply with `return 0` stops the fall-through to option or file-name completion
      // for a free-form value.
      cases += "COMPREPLY=()";
    }
    cases += "; return 0 ;;\n";
  }
  // In the script, "--opt=VALUE" typed as one word is split up: prev becomes "--opt" so the case
  // can match the option, prefix becomes "--opt=", and cur becomes what follows the first '='.
  return std::string(function) +
         "() {\n"
         "  local cur=$1 prev=$2 prefix=\n"
         "  if [[ $cur == --*=* ]]; then\n"
         "    prev=${cur%%=*} prefix=${cur%%=*}= cur=${cur#*=}\n"
         "  fi\n"
         "  case $prev in\n" +
         cases +
         "  esac\n"
         "  if [[ $cur == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"" +
         names +
         "\" -- \"$cur\"))\n"
         "  else\n"
         "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
         "  fi\n"
         "}\n\n";
}

// The names come from the same AllOperations table the bitmap parser uses, so the completion lists
// exactly what the command accepts.
std::string OperationNames() {
  std::string names;
  for (const Operation& operation : AllOperations()) {
    names += (names.empty() ? "" : " ") + std::string(operation.name);
  }
  return names;
}

}  // namespace

// The default requests exist only so the option tables can be built. Only the rows' names, value
// names and words are read here; their lambdas, which point into these locals, are never called.
std::string BashCompletion() {
  designer::StartRequest window;
  MakeRequest make;
  // In the bitmap function, position is COMP_CWORD. Word 2 is the input or a help word. Word 3 is
  // the output, or an operation name after a help word. From word 4 on, both operation names and
  // file names are offered.
  return "# bash completion of nerav; written by nerav_completion from the program's own "
         "tables.\n\n" +
         OptionFunction("_nerav_window", WindowOptions(window), "--help -h --version") +
         OptionFunction("_nerav_make", MakeOptions(make), "--help -h") +
         "_nerav_bitmap() {\n"
         "  local cur=$1 position=$2\n"
         "  local operations=\"" +
         OperationNames() +
         "\"\n"
         "  if ((position == 2)); then\n"
         "    COMPREPLY=($(compgen -W \"--help -h\" -- \"$cur\") $(compgen -f -- \"$cur\"))\n"
         "  elif ((position == 3)) && [[ ${COMP_WORDS[2]} == -h || ${COMP_WORDS[2]} == --help ]]; "
         "then\n"
         "    COMPREPLY=($(compgen -W \"$operations\" -- \"$cur\"))\n"
         "  elif ((position == 3)); then\n"
         "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
         "  else\n"
         "    COMPREPLY=($(compgen -W \"$operations\" -- \"$cur\") $(compgen -f -- \"$cur\"))\n"
         "  fi\n"
         "}\n\n"
         "_nerav() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
         "  # Where '=' splits words, --opt=VALUE arrives as \"--opt\" \"=\" \"VALUE\".\n"
         "  if [[ $cur == = ]]; then\n"
         "    cur=\n"
         "  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
         "    prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
         "  fi\n"
         "  if ((COMP_CWORD == 1)) && [[ $cur != -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"make bitmap\" -- \"$cur\") $(compgen -f -- \"$cur\"))\n"
         "    return 0\n"
         "  fi\n"
         "  case ${COMP_WORDS[1]} in\n"
         "    make) _nerav_make \"$cur\" \"$prev\" ;;\n"
         "    bitmap) _nerav_bitmap \"$cur\" \"$COMP_CWORD\" ;;\n"
         "    *) _nerav_window \"$cur\" \"$prev\" ;;\n"
         "  esac\n"
         "}\n"
         "complete -o filenames -F _nerav nerav\n";
}

}  // namespace nerav::cli
