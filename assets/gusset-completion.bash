# SPDX-License-Identifier: MIT
# Bash completion of gusset: subcommands, options, kinds and bracing sections. All of them are
# read from the program's own help, so that they are always the program's.

# Reads the help of `program [subcommand]` into _gusset_names (the subcommands), _gusset_options
# (long options), _gusset_arguments (the names of the subcommand's arguments, in order),
# _gusset_kinds and _gusset_sections.
_gusset_read_help() {
    local program=$1 subcommand=${2-} block= line word
    local -a fields
    _gusset_names=() _gusset_options=() _gusset_arguments=() _gusset_kinds=() _gusset_sections=()
    while IFS= read -r line; do
        case $line in
            'Usage: '*)
                read -ra fields <<<"$line"
                for word in "${fields[@]:3}"; do
                    word=${word#[}
                    word=${word%]}
                    [[ $word == [[:upper:]]* ]] && _gusset_arguments+=("$word")
                done
                block=
                continue
                ;;
            Subcommands:*) block=names; continue ;;
            Options:*) block=options; continue ;;
            KIND*) block=kinds; continue ;;
            SECTION*) block=sections; continue ;;
            ' '*) ;;
            *) block=; continue ;;
        esac
        read -ra fields <<<"$line"
        case $block in
            names) _gusset_names+=("${fields[0]}") ;;
            kinds) _gusset_kinds+=("${fields[0]}") ;;
            sections) _gusset_sections+=("${fields[@]}") ;;
            options)
                for word in "${fields[@]}"; do
                    word=${word%,}
                    [[ $word == -* ]] || break
                    [[ $word == --* ]] && _gusset_options+=("$word")
                done
                ;;
        esac
    done < <("$program" ${subcommand:+"$subcommand"} --help 2>/dev/null)
}

_gusset() {
    local cur=${COMP_WORDS[COMP_CWORD]} program=${COMP_WORDS[0]} word dashes= i
    local -a words=() candidates=()
    # The arguments before the one completed; options may stand anywhere before a "--".
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -z $dashes && $word == -* ]]; then
            [[ $word == -- ]] && dashes=1
            continue
        fi
        words+=("$word")
    done
    COMPREPLY=()

    if ((${#words[@]} == 0)); then
        _gusset_read_help "$program"
        candidates=("${_gusset_names[@]}")
    else
        _gusset_read_help "$program" "${words[0]}"
        case ${_gusset_arguments[${#words[@]} - 1]-} in
            KIND) candidates=("${_gusset_kinds[@]}") ;;
            SECTION) candidates=("${_gusset_sections[@]}") ;;
        esac
    fi
    if [[ -z $dashes && $cur == -* ]]; then
        candidates=("${_gusset_options[@]}")
    fi
    # Sections may be typed in any letter case.
    for word in "${candidates[@]}"; do
        [[ ${word,,} == "${cur,,}"* ]] && COMPREPLY+=("$word")
    done
    return 0
}

complete -F _gusset gusset
